// [C, L] = sigmex_wavedec(x, n, lo, hi, mode): n levels of the two-channel filter bank in one
// call, each detail written straight into its place in MATLAB's [C, L] layout.
#include <cstdint>
#include <memory>
#include <vector>

#include "../sigmex_dwt/line_arguments.h"
#include "../sigmex_dwt/mode_names.h"
#include "sigmex/dwt.h"
#include "sigmex/operations.h"
#include "sigmex_gateway.h"

namespace {
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::sigmex_wavedec;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kLine = kOp.text("argumentClass");
constexpr const char* kLevels = kOp.text("level");
constexpr const char* kFilters = kOp.text("filters");
constexpr const char* kMode = kOp.text("mode");
constexpr const char* kShort = kOp.text("shortLine");
constexpr const char* kEmpty = kOp.text("emptyLevel");
constexpr const char* kTooLarge = kOp.text("tooLarge");

// Large buffers the kernel is about to fill for the first time: the huge-page hint, taken in
// doubles whatever T is.
template <class T>
void advise_pages(T* data, std::int64_t count) {
  sigmex::gateway::advise_fresh_pages(reinterpret_cast<double*>(data),
                                      static_cast<std::size_t>(count) * sizeof(T) / sizeof(double));
}

// The approximation of every level but the last goes to one of two buffers, odd and even levels
// apart, so that no level reads what it writes; the last goes to the front of C.
template <class T>
void decompose(mxArray* plhs[], const mxArray* prhs[], int levels, sigmex::dwt_mode mode,
               std::int64_t total, mxClassID id) {
  const mxArray* x = prhs[0];
  const std::int64_t n = static_cast<std::int64_t>(mxGetNumberOfElements(x));
  const int taps = static_cast<int>(mxGetNumberOfElements(prhs[2]));
  const bool column = mxGetN(x) == 1 && n > 1;
  const auto count = static_cast<mwSize>(total), entries = static_cast<mwSize>(levels + 2);
  plhs[0] = column ? mxCreateUninitNumericMatrix(count, 1, id, mxREAL)
                   : mxCreateUninitNumericMatrix(1, count, id, mxREAL);
  plhs[1] =
      column ? mxCreateDoubleMatrix(entries, 1, mxREAL) : mxCreateDoubleMatrix(1, entries, mxREAL);
  T* c = static_cast<T*>(mxGetData(plhs[0]));
  double* l = mxGetPr(plhs[1]);
  advise_pages(c, total);
  std::vector<std::int64_t> length(static_cast<std::size_t>(levels) + 1);
  length[0] = n;
  std::int64_t buffer_size[2] = {0, 0};
  for (int k = 1; k <= levels; ++k) {
    length[k] = sigmex::dwt_analysis_length(length[k - 1], taps, mode);
    if (k < levels && length[k] > buffer_size[k % 2]) buffer_size[k % 2] = length[k];
  }
  std::vector<T> lo(static_cast<std::size_t>(taps)), hi(static_cast<std::size_t>(taps));
  sigmex::gateway::copy_taps(prhs[2], lo.data());
  sigmex::gateway::copy_taps(prhs[3], hi.data());
  // Left uninitialised: the kernel writes every value a later level reads.
  const std::unique_ptr<T[]> buffers[2] = {
      std::unique_ptr<T[]>(new T[static_cast<std::size_t>(buffer_size[0])]),
      std::unique_ptr<T[]>(new T[static_cast<std::size_t>(buffer_size[1])])};
  advise_pages(buffers[0].get(), buffer_size[0]);
  advise_pages(buffers[1].get(), buffer_size[1]);
  const T* a = static_cast<const T*>(mxGetData(x));
  std::int64_t detail_end = total;
  for (int k = 1; k <= levels; ++k) {
    T* approximation = k < levels ? buffers[k % 2].get() : c;
    T* detail = c + (detail_end - length[k]);
    sigmex::dwt_analysis(a, length[k - 1], 1, lo.data(), hi.data(), taps, mode, approximation,
                         detail);
    detail_end -= length[k];
    a = approximation;
  }
  l[0] = static_cast<double>(length[levels]);
  for (int k = levels; k >= 0; --k) l[levels + 1 - k] = static_cast<double>(length[k]);
}
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs(kName, nrhs, 5, kInputCount);
  if (nlhs > 2) fail(kName, kOp.reason("output_count"), kOutputCount);
  if (!is_line(prhs[0], false)) fail(kName, kOp.reason("argumentClass"), kLine);
  dims_of(kName, prhs[0]);
  const mxArray* depth = prhs[1];
  if (!mxIsDouble(depth) || mxIsComplex(depth) || mxIsSparse(depth) ||
      mxGetNumberOfElements(depth) != 1)
    fail(kName, kOp.reason("level"), kLevels);
  const double requested = mxGetScalar(depth);
  // More levels than C could hold values fail below; the bound only keeps the count an int.
  if (!(requested >= 1 && requested <= static_cast<double>(kMaxElements)) ||
      requested != static_cast<double>(static_cast<std::int64_t>(requested)))
    fail(kName, kOp.reason("level"), kLevels);
  const int levels = static_cast<int>(requested);
  if (!is_filter(prhs[2]) || !is_filter(prhs[3]) ||
      mxGetNumberOfElements(prhs[2]) != mxGetNumberOfElements(prhs[3]))
    fail(kName, kOp.reason("filters"), kFilters);
  const sigmex::dwt_mode mode = read_dwt_mode(kName, prhs[4], kMode);
  const bool whole = mode == sigmex::dwt_mode::reflect || mode == sigmex::dwt_mode::antireflect;
  const int taps = static_cast<int>(mxGetNumberOfElements(prhs[2]));
  // Every level's length and C's, checked before anything is allocated.
  std::int64_t length = static_cast<std::int64_t>(mxGetNumberOfElements(prhs[0]));
  std::int64_t total = 0;
  for (int k = 1; k <= levels; ++k) {
    if (whole && length < 2) fail(kName, kOp.reason("shortLine"), kShort);
    if (length < 1) fail(kName, kOp.reason("emptyLevel"), kEmpty);
    length = sigmex::dwt_analysis_length(length, taps, mode);
    total += length;
    if (total + length > kMaxElements) fail(kName, kOp.reason("tooLarge"), kTooLarge);
  }
  total += length;
  mxArray* out[2] = {nullptr, nullptr};
  if (mxIsSingle(prhs[0]))
    decompose<float>(out, prhs, levels, mode, total, mxSINGLE_CLASS);
  else
    decompose<double>(out, prhs, levels, mode, total, mxDOUBLE_CLASS);
  plhs[0] = out[0];
  if (nlhs > 1)
    plhs[1] = out[1];
  else
    mxDestroyArray(out[1]);
}
