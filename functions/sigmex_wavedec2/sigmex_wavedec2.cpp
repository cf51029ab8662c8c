// [C, S] = sigmex_wavedec2(X, N, lo, hi, mode): N levels of the 2-D filter bank, each the rows
// then the columns of the previous approximation, written straight into MATLAB's [C, S]
// layout. The bits of N levels of sigmex_dwt_along; one output crosses back to the host, which
// copies every value it is given.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "../sigmex_dwt/line_arguments.h"
#include "../sigmex_dwt/mode_names.h"
#include "../sigmex_dwt_along/matrix_lines.h"
#include "sigmex/dwt_axis.h"
#include "sigmex/operations.h"
#include "sigmex_gateway.h"

namespace {
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::sigmex_wavedec2;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kMatrix = kOp.text("argumentClass");
constexpr const char* kFilters = kOp.text("filters");
constexpr const char* kMode = kOp.text("mode");
constexpr const char* kLevel = kOp.text("level");
constexpr const char* kShort = kOp.text("shortLine");

struct Size {
  std::int64_t rows = 0;
  std::int64_t columns = 0;
  std::int64_t count() const { return rows * columns; }
};

template <class T>
void decompose(mxArray* out[], const mxArray* x, const std::vector<Size>& sizes,
               const mxArray* lo_arg, const mxArray* hi_arg, sigmex::dwt_mode mode, mxClassID id) {
  using sigmex::gateway::matrix_view;
  const int levels = static_cast<int>(sizes.size()) - 1;
  const int taps = static_cast<int>(mxGetNumberOfElements(lo_arg));
  std::vector<T> lo(static_cast<std::size_t>(taps)), hi(static_cast<std::size_t>(taps));
  sigmex::gateway::copy_taps(lo_arg, lo.data());
  sigmex::gateway::copy_taps(hi_arg, hi.data());
  const sigmex::dwt_bank bank{lo.data(), hi.data(), taps};

  std::int64_t total = sizes[static_cast<std::size_t>(levels)].count();
  for (int k = 1; k <= levels; ++k) total += 3 * sizes[static_cast<std::size_t>(k)].count();
  out[0] = mxCreateNumericMatrix(1, static_cast<mwSize>(total), id, mxREAL);
  T* c = static_cast<T*>(mxGetData(out[0]));

  // Working rows (the row transform of one level) and two approximations taking turns, as
  // large as the largest level needs (lines shorter than the filter grow); left
  // uninitialised, every value is written before it is read.
  std::int64_t most_rows = 0, most_approximation = 0;
  for (int k = 1; k <= levels; ++k) {
    const Size in = sizes[static_cast<std::size_t>(k - 1)], s = sizes[static_cast<std::size_t>(k)];
    most_rows = std::max(most_rows, in.rows * s.columns);
    most_approximation = std::max(most_approximation, s.count());
  }
  std::unique_ptr<T[]> low(new T[static_cast<std::size_t>(most_rows)]);
  std::unique_ptr<T[]> high(new T[static_cast<std::size_t>(most_rows)]);
  std::unique_ptr<T[]> turns[2] = {
      std::unique_ptr<T[]>(new T[static_cast<std::size_t>(most_approximation)]),
      std::unique_ptr<T[]>(new T[static_cast<std::size_t>(most_approximation)])};

  sigmex::array_view a = matrix_view(x);
  // Level k's details start after A_N and the details of the levels above k.
  std::int64_t at = total;
  for (int k = 1; k <= levels; ++k) {
    const Size in = sizes[static_cast<std::size_t>(k - 1)], s = sizes[static_cast<std::size_t>(k)];
    at -= 3 * s.count();
    const sigmex::array_view l = matrix_view(low.get(), in.rows, s.columns, id);
    const sigmex::array_view h = matrix_view(high.get(), in.rows, s.columns, id);
    sigmex::dwt_along_axis(a, l, h, 1, bank, mode);
    T* approximation = k == levels ? c : turns[k % 2].get();
    const sigmex::array_view next = matrix_view(approximation, s.rows, s.columns, id);
    sigmex::dwt_along_axis(l, next, matrix_view(c + at, s.rows, s.columns, id), 0, bank, mode);
    sigmex::dwt_along_axis(h, matrix_view(c + at + s.count(), s.rows, s.columns, id),
                           matrix_view(c + at + 2 * s.count(), s.rows, s.columns, id), 0, bank,
                           mode);
    a = next;
  }

  out[1] = mxCreateDoubleMatrix(static_cast<mwSize>(levels + 2), 2, mxREAL);
  double* sp = mxGetPr(out[1]);
  const auto rows = static_cast<std::size_t>(levels + 2);
  for (int i = 0; i <= levels; ++i) {
    // Row 1: A_N; row i + 1: the details of level N - i + 1; the last row: X.
    const Size s = sizes[static_cast<std::size_t>(i == 0 ? levels : levels - i + 1)];
    sp[i] = static_cast<double>(s.rows);
    sp[rows + static_cast<std::size_t>(i)] = static_cast<double>(s.columns);
  }
  sp[levels + 1] = static_cast<double>(sizes[0].rows);
  sp[rows + static_cast<std::size_t>(levels) + 1] = static_cast<double>(sizes[0].columns);
}
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs(kName, nrhs, 5, kInputCount);
  if (nlhs > 2) fail(kName, kOp.reason("output_count"), kOutputCount);
  if (!is_matrix(prhs[0], false)) fail(kName, kOp.reason("argumentClass"), kMatrix);
  if (!is_filter(prhs[2]) || !is_filter(prhs[3]) ||
      mxGetNumberOfElements(prhs[2]) != mxGetNumberOfElements(prhs[3]))
    fail(kName, kOp.reason("filters"), kFilters);
  dims_of(kName, prhs[0]);
  const int levels = read_level(kName, prhs[1], 62, kLevel);
  const sigmex::dwt_mode mode = read_dwt_mode(kName, prhs[4], kMode);
  const int taps = static_cast<int>(mxGetNumberOfElements(prhs[2]));
  const bool whole = mode == sigmex::dwt_mode::reflect || mode == sigmex::dwt_mode::antireflect;
  std::vector<Size> sizes{
      Size{static_cast<std::int64_t>(mxGetM(prhs[0])), static_cast<std::int64_t>(mxGetN(prhs[0]))}};
  for (int k = 1; k <= levels; ++k) {
    const Size in = sizes.back();
    if (whole && (in.rows < 2 || in.columns < 2)) fail(kName, kOp.reason("shortLine"), kShort);
    sizes.push_back(Size{sigmex::dwt_analysis_length(in.rows, taps, mode),
                         sigmex::dwt_analysis_length(in.columns, taps, mode)});
  }
  mxArray* out[2] = {nullptr, nullptr};
  if (mxIsSingle(prhs[0]))
    decompose<float>(out, prhs[0], sizes, prhs[2], prhs[3], mode, mxSINGLE_CLASS);
  else
    decompose<double>(out, prhs[0], sizes, prhs[2], prhs[3], mode, mxDOUBLE_CLASS);
  plhs[0] = out[0];
  if (nlhs > 1)
    plhs[1] = out[1];
  else
    mxDestroyArray(out[1]);
}
