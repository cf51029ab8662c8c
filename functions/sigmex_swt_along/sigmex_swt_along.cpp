// [cA, cD] = sigmex_swt_along(X, lo, hi, level, dim): one level of the stationary (a trous)
// transform on every column (dim 1) or row (dim 2) of a matrix in one call; lines of any
// length, periodic, nothing decimated.
#include <cstdint>
#include <vector>

#include "../sigmex_dwt/line_arguments.h"
#include "../sigmex_dwt_along/matrix_lines.h"
#include "sigmex/operations.h"
#include "sigmex/swt.h"
#include "sigmex_gateway.h"

namespace {
// Validates a matrix, a filter pair, a level and a dimension, then runs one transform level in the
// matrix's own precision. mexFunction makes the checks and picks the float or double instance of
// analyse, which creates both bands, converts the filters and calls the kernel.
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::sigmex_swt_along;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kMatrix = kOp.text("argumentClass");
constexpr const char* kFilters = kOp.text("filters");
constexpr const char* kLevel = kOp.text("level");
constexpr const char* kDimension = kOp.text("dimension");

// Relies on the checks in mexFunction: the tap count is read from lo alone and used for hi too. T
// and id must name the same class as X.
template <class T>
void analyse(mxArray* out[], const mxArray* prhs[], int level, int axis, mxClassID id) {
  const mxArray* x = prhs[0];
  const int taps = static_cast<int>(mxGetNumberOfElements(prhs[1]));
  const std::int64_t n = sigmex::gateway::length_along(x, axis);
  out[0] = sigmex::gateway::create_along(x, axis, n, id);
  out[1] = sigmex::gateway::create_along(x, axis, n, id);
  // The taps are copied as T, so a single matrix is filtered with single taps. bank only points
  // into these vectors, so they must outlive the kernel call.
  std::vector<T> lo(static_cast<std::size_t>(taps)), hi(static_cast<std::size_t>(taps));
  sigmex::gateway::copy_taps(prhs[1], lo.data());
  sigmex::gateway::copy_taps(prhs[2], hi.data());
  const sigmex::dwt_bank bank{lo.data(), hi.data(), taps};
  sigmex::swt_along_axis(sigmex::gateway::matrix_view(x), sigmex::gateway::matrix_view(out[0]),
                         sigmex::gateway::matrix_view(out[1]), axis, bank, level);
}
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs(kName, nrhs, 5, kInputCount);
  if (nlhs > 2) fail(kName, kOp.reason("output_count"), kOutputCount);
  if (!is_matrix(prhs[0], false)) fail(kName, kOp.reason("argumentClass"), kMatrix);
  if (!is_filter(prhs[1]) || !is_filter(prhs[2]) ||
      mxGetNumberOfElements(prhs[1]) != mxGetNumberOfElements(prhs[2]))
    fail(kName, kOp.reason("filters"), kFilters);
  // Called for its check alone; the dimensions it returns are not used here.
  dims_of(kName, prhs[0]);
  const int level = read_level(kName, prhs[3], 62, kLevel);
  const int axis = read_dimension(kName, prhs[4], kDimension);
  mxArray* out[2] = {nullptr, nullptr};
  if (mxIsSingle(prhs[0]))
    analyse<float>(out, prhs, level, axis, mxSINGLE_CLASS);
  else
    analyse<double>(out, prhs, level, axis, mxDOUBLE_CLASS);
  plhs[0] = out[0];
  // plhs[1] exists only when two outputs are requested, so otherwise the second band, which
  // analyse creates regardless, is destroyed here.
  if (nlhs > 1)
    plhs[1] = out[1];
  else
    mxDestroyArray(out[1]);
}
