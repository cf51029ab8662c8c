// [cA, cD] = sigmex_dwt_along(X, lo, hi, mode, dim): one level of the two-channel filter bank
// on every column (dim 1) or row (dim 2) of a matrix in one call, the bits of sigmex_dwt on each.
#include <cstdint>
#include <vector>

#include "../sigmex_dwt/line_arguments.h"
#include "../sigmex_dwt/mode_names.h"
#include "matrix_lines.h"
#include "sigmex/dwt_axis.h"
#include "sigmex/operations.h"
#include "sigmex_gateway.h"

namespace {
// Applies one analysis level to the columns or rows of a matrix with a single driver call.
// mexFunction validates the inputs, reads the dimension as a zero-based axis and picks the
// precision from X. analyse then creates both channel matrices and gives dwt_along_axis views of
// the input and outputs, together with the converted filters.
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::sigmex_dwt_along;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kMatrix = kOp.text("argumentClass");
constexpr const char* kFilters = kOp.text("filters");
constexpr const char* kMode = kOp.text("mode");
constexpr const char* kDimension = kOp.text("dimension");
constexpr const char* kShort = kOp.text("shortLine");

// Leaves two new matrices in out, and the caller must hand over or destroy each. The element type
// T and the class id must describe the same precision as X.
template <class T>
void analyse(mxArray* out[], const mxArray* prhs[], sigmex::dwt_mode mode, int axis, mxClassID id) {
  const mxArray* x = prhs[0];
  const int taps = static_cast<int>(mxGetNumberOfElements(prhs[1]));
  const std::int64_t n = sigmex::gateway::length_along(x, axis);
  const std::int64_t count = sigmex::dwt_analysis_length(n, taps, mode);
  // Just the size along axis changes: for a 100 by 3 X, axis 0 gives count by 3 and axis 1 gives
  // 100 by count.
  out[0] = sigmex::gateway::create_along(x, axis, count, id);
  out[1] = sigmex::gateway::create_along(x, axis, count, id);
  std::vector<T> lo(static_cast<std::size_t>(taps)), hi(static_cast<std::size_t>(taps));
  sigmex::gateway::copy_taps(prhs[1], lo.data());
  sigmex::gateway::copy_taps(prhs[2], hi.data());
  // Built from pointers into lo and hi, which are already filled and live until the driver
  // returns.
  const sigmex::dwt_bank bank{lo.data(), hi.data(), taps};
  sigmex::dwt_along_axis(sigmex::gateway::matrix_view(x), sigmex::gateway::matrix_view(out[0]),
                         sigmex::gateway::matrix_view(out[1]), axis, bank, mode);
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
  dims_of(kName, prhs[0]);
  const sigmex::dwt_mode mode = read_dwt_mode(kName, prhs[3], kMode);
  const int axis = read_dimension(kName, prhs[4], kDimension);
  // The length along the chosen axis counts, not the number of elements: a 1 by 50 matrix is
  // refused in these modes for dim 1, but passes for dim 2. The axis must therefore be read first.
  if (length_along(prhs[0], axis) < 2 &&
      (mode == sigmex::dwt_mode::reflect || mode == sigmex::dwt_mode::antireflect))
    fail(kName, kOp.reason("shortLine"), kShort);
  mxArray* out[2] = {nullptr, nullptr};
  if (mxIsSingle(prhs[0]))
    analyse<float>(out, prhs, mode, axis, mxSINGLE_CLASS);
  else
    analyse<double>(out, prhs, mode, axis, mxDOUBLE_CLASS);
  plhs[0] = out[0];
  // plhs has a second slot only when two outputs are requested; otherwise the detail matrix is
  // destroyed here.
  if (nlhs > 1)
    plhs[1] = out[1];
  else
    mxDestroyArray(out[1]);
}
