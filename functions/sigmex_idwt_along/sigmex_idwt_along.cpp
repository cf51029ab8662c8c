// Y = sigmex_idwt_along(cA, cD, lo, hi, mode, dim): one level of synthesis on every column
// (dim 1) or row (dim 2) of the coefficient matrices in one call, the bits of sigmex_idwt on
// each; either channel may be [].
#include <cstdint>
#include <vector>

#include "../sigmex_dwt/line_arguments.h"
#include "../sigmex_dwt/mode_names.h"
#include "../sigmex_dwt_along/matrix_lines.h"
#include "sigmex/dwt_axis.h"
#include "sigmex/operations.h"
#include "sigmex_gateway.h"

namespace {
// Runs one synthesis level over the columns or rows of coefficient matrices. mexFunction checks
// the channels against each other and picks a non-empty one, given, as the model for shape and
// precision. synthesise creates the output from it and passes idwt_along_axis two channel views of
// the same shape, where null data stands for an empty channel.
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::sigmex_idwt_along;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kChannels = kOp.text("argumentClass");
constexpr const char* kNoChannel = kOp.text("noChannel");
constexpr const char* kFilters = kOp.text("filters");
constexpr const char* kMode = kOp.text("mode");
constexpr const char* kDimension = kOp.text("dimension");
constexpr const char* kTooShort = kOp.text("tooShort");

// Relies on mexFunction for filters of equal length, a non-empty given of class id, and an output
// length of at least 1.
template <class T>
void synthesise(mxArray* plhs[], const mxArray* prhs[], const mxArray* given, sigmex::dwt_mode mode,
                int axis, mxClassID id) {
  const int taps = static_cast<int>(mxGetNumberOfElements(prhs[2]));
  const std::int64_t m = sigmex::gateway::length_along(given, axis);
  // Keeps the size of given off the axis: 5 by 3 coefficients along axis 1 give m = 3 and an
  // output with 5 rows.
  plhs[0] =
      sigmex::gateway::create_along(given, axis, sigmex::dwt_synthesis_length(m, taps, mode), id);
  std::vector<T> lo(static_cast<std::size_t>(taps)), hi(static_cast<std::size_t>(taps));
  sigmex::gateway::copy_taps(prhs[2], lo.data());
  sigmex::gateway::copy_taps(prhs[3], hi.data());
  const sigmex::dwt_bank bank{lo.data(), hi.data(), taps};
  // An absent channel keeps the other's shape, its data null.
  const auto channel = [&](const mxArray* a) {
    // Starting from given also suits a channel that is present, since its rows, columns and class
    // were found equal to given's; the data pointer alone has to be replaced.
    sigmex::array_view v = sigmex::gateway::matrix_view(given);
    v.data = mxGetNumberOfElements(a) == 0 ? nullptr : mxGetData(a);
    return v;
  };
  sigmex::idwt_along_axis(channel(prhs[0]), channel(prhs[1]), sigmex::gateway::matrix_view(plhs[0]),
                          axis, bank, mode);
}
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs(kName, nrhs, 6, kInputCount);
  if (nlhs > 1) fail(kName, kOp.reason("output_count"), kOutputCount);
  const mxArray* ca = prhs[0];
  const mxArray* cd = prhs[1];
  if (!is_matrix(ca, true) || !is_matrix(cd, true))
    fail(kName, kOp.reason("argumentClass"), kChannels);
  const bool has_a = mxGetNumberOfElements(ca) > 0, has_d = mxGetNumberOfElements(cd) > 0;
  if (!has_a && !has_d) fail(kName, kOp.reason("noChannel"), kNoChannel);
  // Rows and columns must both agree, not just the element count: 2 by 6 and 3 by 4 both hold 12
  // values but split into different lines. With one channel empty there is nothing to compare.
  if (has_a && has_d &&
      (mxGetM(ca) != mxGetM(cd) || mxGetN(ca) != mxGetN(cd) ||
       mxGetClassID(ca) != mxGetClassID(cd)))
    fail(kName, kOp.reason("argumentClass"), kChannels);
  if (!is_filter(prhs[2]) || !is_filter(prhs[3]) ||
      mxGetNumberOfElements(prhs[2]) != mxGetNumberOfElements(prhs[3]))
    fail(kName, kOp.reason("filters"), kFilters);
  const mxArray* given = has_a ? ca : cd;
  dims_of(kName, given);
  const sigmex::dwt_mode mode = read_dwt_mode(kName, prhs[4], kMode);
  const int axis = read_dimension(kName, prhs[5], kDimension);
  // Uses the length along the axis, so it needs the dimension already read. It also keeps a
  // negative length from reaching the unsigned cast in create_along.
  if (sigmex::dwt_synthesis_length(length_along(given, axis),
                                   static_cast<int>(mxGetNumberOfElements(prhs[2])), mode) < 1)
    fail(kName, kOp.reason("tooShort"), kTooShort);
  // Testing given is enough: a second non-empty channel has the same class, and the class of an
  // empty one doesn't matter.
  if (mxIsSingle(given))
    synthesise<float>(plhs, prhs, given, mode, axis, mxSINGLE_CLASS);
  else
    synthesise<double>(plhs, prhs, given, mode, axis, mxDOUBLE_CLASS);
}
