// [cA, cD] = sigmex_dwt(x, lo, hi, mode): one level of the two-channel filter bank on a line
// of any length, in the line's precision.
#include <cstdint>
#include <vector>

#include "line_arguments.h"
#include "mode_names.h"
#include "sigmex/dwt.h"
#include "sigmex/operations.h"
#include "sigmex_gateway.h"

namespace {
// Validates a line, two filters and a mode, then runs one analysis level in the line's own
// precision. mexFunction does the checking and picks the element type; analyse sizes and creates
// both channels, converts the taps and calls dwt_analysis. The channels pass through a local
// array, so that the second can be dropped when it isn't requested.
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::sigmex_dwt;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kLine = kOp.text("argumentClass");
constexpr const char* kFilters = kOp.text("filters");
constexpr const char* kMode = kOp.text("mode");
constexpr const char* kShort = kOp.text("shortLine");

// Expects filters of equal length, since taps is read from the first alone and sizes both buffers.
template <class T>
void analyse(int nlhs, mxArray* plhs[], const mxArray* prhs[], sigmex::dwt_mode mode,
             mxClassID id) {
  const mxArray* x = prhs[0];
  const std::int64_t n = static_cast<std::int64_t>(mxGetNumberOfElements(x));
  const int taps = static_cast<int>(mxGetNumberOfElements(prhs[1]));
  const std::int64_t count = sigmex::dwt_analysis_length(n, taps, mode);
  // A 5 by 1 input gives columns; a 1 by 1 input counts as a row, so its channels are rows.
  const bool column = mxGetN(x) == 1 && n > 1;
  T* ca = static_cast<T*>(sigmex::gateway::create_line(plhs, 0, count, column, id));
  T* cd = static_cast<T*>(sigmex::gateway::create_line(plhs, 1, count, column, id));
  std::vector<T> lo(static_cast<std::size_t>(taps)), hi(static_cast<std::size_t>(taps));
  sigmex::gateway::copy_taps(prhs[1], lo.data());
  sigmex::gateway::copy_taps(prhs[2], hi.data());
  sigmex::dwt_analysis(static_cast<const T*>(mxGetData(x)), n, 1, lo.data(), hi.data(), taps, mode,
                       ca, cd);
  // dwt_analysis is given both channels to write, so cD is created even when the caller takes cA
  // alone, and is released here.
  if (nlhs < 2) {
    mxDestroyArray(plhs[1]);
    plhs[1] = nullptr;
  }
}
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs(kName, nrhs, 4, kInputCount);
  if (nlhs > 2) fail(kName, kOp.reason("output_count"), kOutputCount);
  if (!is_line(prhs[0], false)) fail(kName, kOp.reason("argumentClass"), kLine);
  if (!is_filter(prhs[1]) || !is_filter(prhs[2]) ||
      mxGetNumberOfElements(prhs[1]) != mxGetNumberOfElements(prhs[2]))
    fail(kName, kOp.reason("filters"), kFilters);
  dims_of(kName, prhs[0]);
  const sigmex::dwt_mode mode = read_dwt_mode(kName, prhs[3], kMode);
  // Both modes mirror about the edge sample without repeating it, so a line of one sample has
  // nothing to mirror.
  if (mxGetNumberOfElements(prhs[0]) < 2 &&
      (mode == sigmex::dwt_mode::reflect || mode == sigmex::dwt_mode::antireflect))
    fail(kName, kOp.reason("shortLine"), kShort);
  // With fewer than two outputs requested, plhs has room for one pointer, so analyse must not be
  // given plhs itself.
  mxArray* out[2] = {nullptr, nullptr};
  if (mxIsSingle(prhs[0]))
    analyse<float>(nlhs, out, prhs, mode, mxSINGLE_CLASS);
  else
    analyse<double>(nlhs, out, prhs, mode, mxDOUBLE_CLASS);
  plhs[0] = out[0];
  if (nlhs > 1) plhs[1] = out[1];
}
