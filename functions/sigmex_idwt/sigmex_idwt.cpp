// y = sigmex_idwt(cA, cD, lo, hi, mode): one level of synthesis of the two-channel filter
// bank, in the coefficients' precision; either channel may be [].
#include <cstdint>
#include <vector>

#include "../sigmex_dwt/line_arguments.h"
#include "../sigmex_dwt/mode_names.h"
#include "sigmex/dwt.h"
#include "sigmex/operations.h"
#include "sigmex_gateway.h"

namespace {
// Rebuilds a line from one or two coefficient channels. mexFunction settles which channel is
// present, and that one, called given, supplies the length, orientation and precision for
// synthesise. An empty channel reaches dwt_synthesis as a null pointer, so the checks must first
// ensure that at least one channel has data.
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::sigmex_idwt;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kChannels = kOp.text("argumentClass");
constexpr const char* kNoChannel = kOp.text("noChannel");
constexpr const char* kFilters = kOp.text("filters");
constexpr const char* kMode = kOp.text("mode");
constexpr const char* kTooShort = kOp.text("tooShort");

// Needs a non-empty given and filters of equal length, and T must match the class of given,
// because the channel data is cast to T without conversion.
template <class T>
void synthesise(mxArray* plhs[], const mxArray* prhs[], const mxArray* given, sigmex::dwt_mode mode,
                mxClassID id) {
  const std::int64_t m = static_cast<std::int64_t>(mxGetNumberOfElements(given));
  const int taps = static_cast<int>(mxGetNumberOfElements(prhs[2]));
  const std::int64_t count = sigmex::dwt_synthesis_length(m, taps, mode);
  // As in the analysis, a single coefficient counts as a row.
  const bool column = mxGetN(given) == 1 && m > 1;
  T* y = static_cast<T*>(sigmex::gateway::create_line(plhs, 0, count, column, id));
  std::vector<T> lo(static_cast<std::size_t>(taps)), hi(static_cast<std::size_t>(taps));
  sigmex::gateway::copy_taps(prhs[2], lo.data());
  sigmex::gateway::copy_taps(prhs[3], hi.data());
  const auto channel = [](const mxArray* a) {
    return mxGetNumberOfElements(a) == 0 ? nullptr : static_cast<const T*>(mxGetData(a));
  };
  // m is passed once for both channels, which is why mexFunction insists on equal counts.
  sigmex::dwt_synthesis(channel(prhs[0]), channel(prhs[1]), m, lo.data(), hi.data(), taps, mode, y);
}
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs(kName, nrhs, 5, kInputCount);
  if (nlhs > 1) fail(kName, kOp.reason("output_count"), kOutputCount);
  const mxArray* ca = prhs[0];
  const mxArray* cd = prhs[1];
  if (!is_line(ca, true) || !is_line(cd, true)) fail(kName, kOp.reason("argumentClass"), kChannels);
  const bool has_a = mxGetNumberOfElements(ca) > 0, has_d = mxGetNumberOfElements(cd) > 0;
  if (!has_a && !has_d) fail(kName, kOp.reason("noChannel"), kNoChannel);
  // Compared only when both are present, so a single cA goes with a plain [] although that is
  // double. Orientation isn't compared: a row cA with a column cD of equal count gives a row.
  if (has_a && has_d &&
      (mxGetNumberOfElements(ca) != mxGetNumberOfElements(cd) ||
       mxGetClassID(ca) != mxGetClassID(cd)))
    fail(kName, kOp.reason("argumentClass"), kChannels);
  if (!is_filter(prhs[2]) || !is_filter(prhs[3]) ||
      mxGetNumberOfElements(prhs[2]) != mxGetNumberOfElements(prhs[3]))
    fail(kName, kOp.reason("filters"), kFilters);
  // cA takes precedence when both are present.
  const mxArray* given = has_a ? ca : cd;
  dims_of(kName, given);
  const sigmex::dwt_mode mode = read_dwt_mode(kName, prhs[4], kMode);
  const auto m = static_cast<std::int64_t>(mxGetNumberOfElements(given));
  // Must come before synthesise: create_line casts the count to the unsigned mwSize, where a
  // negative length would become a huge one.
  if (sigmex::dwt_synthesis_length(m, static_cast<int>(mxGetNumberOfElements(prhs[2])), mode) < 1)
    fail(kName, kOp.reason("tooShort"), kTooShort);
  if (mxIsSingle(given))
    synthesise<float>(plhs, prhs, given, mode, mxSINGLE_CLASS);
  else
    synthesise<double>(plhs, prhs, given, mode, mxDOUBLE_CLASS);
}
