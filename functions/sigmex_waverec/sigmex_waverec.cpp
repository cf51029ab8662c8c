// a = sigmex_waverec(c, l, lo, hi, mode, level): the approximation at a level of MATLAB's
// [C, L] layout (level 0: the signal), every level of synthesis in one call. Each level is the
// step of sigmex_upsconv: the synthesis of the approximation so far and the level's detail,
// cut to the length L stores, the full convolution's ends taken from the coefficients padded
// with zeros where L asks for more than the mode-free middle.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "../sigmex_dwt/line_arguments.h"
#include "../sigmex_dwt/mode_names.h"
#include "sigmex/dwt.h"
#include "sigmex/operations.h"
#include "sigmex_gateway.h"

namespace {
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::sigmex_waverec;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kCoefficients = kOp.text("argumentClass");
constexpr const char* kBookkeeping = kOp.text("bookkeeping");
constexpr const char* kLevel = kOp.text("level");
constexpr const char* kFilters = kOp.text("filters");
constexpr const char* kMode = kOp.text("mode");
constexpr const char* kNoChannel = kOp.text("noChannel");
constexpr const char* kChannels = kOp.text("channels");
constexpr const char* kTooShort = kOp.text("tooShort");

// One level: `m` coefficients per channel into `written` kernel outputs (on coefficients with
// `pad` zeros either side when padded), of which `kept` from `first` on are the approximation.
struct Step {
  std::int64_t m = 0;
  std::int64_t pad = 0;
  std::int64_t written = 0;
  std::int64_t first = 0;
  std::int64_t kept = 0;
};

// The level's step from the lengths of its channels and of the approximation L stores after
// it; fails as sigmex_idwt would on the same channels.
Step plan_step(std::int64_t na, std::int64_t nd, std::int64_t stored, int taps,
               sigmex::dwt_mode mode) {
  using sigmex::gateway::fail;
  if (na == 0 && nd == 0) fail(kName, kOp.reason("noChannel"), kNoChannel);
  if (na > 0 && nd > 0 && na != nd) fail(kName, kOp.reason("channels"), kChannels);
  Step s;
  s.m = std::max(na, nd);
  if (mode == sigmex::dwt_mode::periodization) {
    s.written = 2 * s.m;
    s.kept = std::min(stored, s.written);
    return s;
  }
  const std::int64_t full = 2 * s.m + taps - 2, middle = 2 * s.m - taps + 2;
  s.kept = std::min(stored, full);
  if (s.kept <= middle) {
    if (middle < 1) fail(kName, kOp.reason("tooShort"), kTooShort);
    s.written = middle;
    s.first = (middle - s.kept) / 2;
  } else {
    // The padded middle starts taps - 2 - 2 pad values before the full convolution's start.
    s.pad = (taps - 1) / 2;
    s.written = 2 * (s.m + 2 * s.pad) - taps + 2;
    s.first = (full - s.kept) / 2 + (2 * s.pad + 2 - taps);
  }
  return s;
}

// Large buffers the kernel is about to fill for the first time: the huge-page hint, taken in
// doubles whatever T is.
template <class T>
void advise_pages(T* data, std::int64_t count) {
  sigmex::gateway::advise_fresh_pages(reinterpret_cast<double*>(data),
                                      static_cast<std::size_t>(count) * sizeof(T) / sizeof(double));
}

std::int64_t entry(const double* l, std::int64_t i) { return static_cast<std::int64_t>(l[i]); }

// The channel c[0 .. n) with `pad` zeros either side, in `store`; null for an absent channel.
template <class T>
const T* padded(const T* c, std::int64_t n, std::int64_t pad, std::vector<T>& store) {
  if (n == 0) return nullptr;
  if (pad == 0) return c;
  store.assign(static_cast<std::size_t>(n + 2 * pad), T(0));
  std::copy(c, c + n, store.begin() + pad);
  return store.data();
}

template <class T>
void rebuild(mxArray* plhs[], const mxArray* prhs[], int levels, int level, sigmex::dwt_mode mode,
             std::int64_t capacity, mxClassID id) {
  const mxArray* coefficients = prhs[0];
  const double* l = mxGetPr(prhs[1]);
  const std::int64_t total = static_cast<std::int64_t>(mxGetNumberOfElements(coefficients));
  const int taps = static_cast<int>(mxGetNumberOfElements(prhs[2]));
  const bool column = mxGetN(coefficients) == 1 && total > 1;
  const T* c = static_cast<const T*>(mxGetData(coefficients));
  // The last step writes into the output, cut to its kept values afterwards.
  const auto cap = static_cast<mwSize>(capacity);
  plhs[0] = column ? mxCreateUninitNumericMatrix(cap, 1, id, mxREAL)
                   : mxCreateUninitNumericMatrix(1, cap, id, mxREAL);
  T* y = static_cast<T*>(mxGetData(plhs[0]));
  advise_pages(y, capacity);
  const int count = levels - level;
  std::int64_t na = entry(l, 0);
  if (count == 0) {
    std::copy(c, c + na, y);
    return;
  }
  std::vector<Step> steps(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    steps[static_cast<std::size_t>(i)] =
        plan_step(na, entry(l, i + 1), entry(l, i + 2), taps, mode);
    na = steps[static_cast<std::size_t>(i)].kept;
  }
  // Counted back from the last step, the odd steps write into a buffer and the even ones into
  // the output when they fit (else into a second buffer), so no step reads what it writes.
  std::int64_t odd_size = 0, even_size = 0;
  for (int i = 0; i + 1 < count; ++i) {
    std::int64_t& size = (count - 1 - i) % 2 == 1 ? odd_size : even_size;
    size = std::max(size, steps[static_cast<std::size_t>(i)].written);
  }
  const bool even_fit = even_size <= capacity;
  // Left uninitialised: the kernel writes every value a later step reads.
  const std::unique_ptr<T[]> odd(new T[static_cast<std::size_t>(odd_size)]);
  advise_pages(odd.get(), odd_size);
  const std::unique_ptr<T[]> even(even_fit ? nullptr : new T[static_cast<std::size_t>(even_size)]);
  std::vector<T> lo(static_cast<std::size_t>(taps)), hi(static_cast<std::size_t>(taps));
  sigmex::gateway::copy_taps(prhs[2], lo.data());
  sigmex::gateway::copy_taps(prhs[3], hi.data());
  std::vector<T> pad_a, pad_d;
  const T* a = c;
  na = entry(l, 0);
  std::int64_t offset = na;
  for (int i = 0; i < count; ++i) {
    const Step& s = steps[static_cast<std::size_t>(i)];
    const std::int64_t nd = entry(l, i + 1);
    T* out = (count - 1 - i) % 2 == 1 ? odd.get() : (even_fit || i + 1 == count) ? y : even.get();
    sigmex::dwt_synthesis(padded(a, na, s.pad, pad_a), padded(c + offset, nd, s.pad, pad_d),
                          s.m + 2 * s.pad, lo.data(), hi.data(), taps, mode, out);
    offset += nd;
    a = out + s.first;
    na = s.kept;
  }
  if (a != y) std::memmove(y, a, static_cast<std::size_t>(na) * sizeof(T));
  if (na != capacity) {
    if (column)
      mxSetM(plhs[0], static_cast<mwSize>(na));
    else
      mxSetN(plhs[0], static_cast<mwSize>(na));
  }
}

bool whole_number(double v, double most) {
  return v >= 0 && v <= most && v == static_cast<double>(static_cast<std::int64_t>(v));
}
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs(kName, nrhs, 6, kInputCount);
  if (nlhs > 1) fail(kName, kOp.reason("output_count"), kOutputCount);
  const mxArray* c = prhs[0];
  const mxArray* l = prhs[1];
  if (!is_line(c, true)) fail(kName, kOp.reason("argumentClass"), kCoefficients);
  dims_of(kName, c);
  if (!mxIsDouble(l) || mxIsComplex(l) || mxIsSparse(l) || !is_line(l, false) ||
      mxGetNumberOfElements(l) < 3)
    fail(kName, kOp.reason("bookkeeping"), kBookkeeping);
  const std::int64_t entries = static_cast<std::int64_t>(mxGetNumberOfElements(l));
  const double* lengths = mxGetPr(l);
  double sum = 0;
  for (std::int64_t i = 0; i < entries; ++i) {
    if (!whole_number(lengths[i], static_cast<double>(kMaxElements)))
      fail(kName, kOp.reason("bookkeeping"), kBookkeeping);
    if (i + 1 < entries) sum += lengths[i];
  }
  if (sum != static_cast<double>(mxGetNumberOfElements(c)))
    fail(kName, kOp.reason("bookkeeping"), kBookkeeping);
  const int levels = static_cast<int>(entries - 2);
  const mxArray* depth = prhs[5];
  if (!mxIsDouble(depth) || mxIsComplex(depth) || mxIsSparse(depth) ||
      mxGetNumberOfElements(depth) != 1 || !whole_number(mxGetScalar(depth), levels))
    fail(kName, kOp.reason("level"), kLevel);
  const int level = static_cast<int>(mxGetScalar(depth));
  if (!is_filter(prhs[2]) || !is_filter(prhs[3]) ||
      mxGetNumberOfElements(prhs[2]) != mxGetNumberOfElements(prhs[3]))
    fail(kName, kOp.reason("filters"), kFilters);
  const sigmex::dwt_mode mode = read_dwt_mode(kName, prhs[4], kMode);
  // Every step's lengths checked before anything is allocated; the output holds what the last
  // step writes.
  const int taps = static_cast<int>(mxGetNumberOfElements(prhs[2]));
  std::int64_t na = entry(lengths, 0), capacity = na;
  for (int i = 0; i < levels - level; ++i) {
    const Step s = plan_step(na, entry(lengths, i + 1), entry(lengths, i + 2), taps, mode);
    na = s.kept;
    capacity = s.written;
  }
  if (mxIsSingle(c))
    rebuild<float>(plhs, prhs, levels, level, mode, capacity, mxSINGLE_CLASS);
  else
    rebuild<double>(plhs, prhs, levels, level, mode, capacity, mxDOUBLE_CLASS);
}
