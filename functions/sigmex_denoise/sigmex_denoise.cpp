// [y, sigma] = sigmex_denoise(x, filter, name, value, ...): wavelet denoising in one call.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>

#include "../sigmex_dwt/mode_names.h"
#include "sigmex/denoise.h"
#include "sigmex/filter_bound.h"
#include "sigmex/filter_catalogue.h"
#include "sigmex/operations.h"
#include "sigmex_gateway.h"
#include "sigmex_gateway/choices.h"

namespace {
// Checks the arguments, turns the filter and the option pairs into a Filter and a denoise_options,
// and passes MATLAB's own buffers to denoise_image or denoise_signals. The argument counts are
// tested first, because read_options relies on complete name and value pairs. The transform option
// then decides whether x is one image or a set of signals, which also fixes the shape of sigma.
// Reasons and message texts for failures are looked up in kOp.
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::sigmex_denoise;
using namespace sigmex;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kPairs = kOp.text("options");
constexpr const char* kValues = kOp.text("argumentClass");
constexpr const char* kFilter = kOp.text("filter");
constexpr const char* kOption = kOp.text("option");
constexpr const char* kMethod = kOp.text("method");
constexpr const char* kThreshold = kOp.text("threshold");
constexpr const char* kTransform = kOp.text("transform");
constexpr const char* kExtension = kOp.text("extension");
constexpr const char* kMode = kOp.text("mode");
constexpr const char* kModeAndExtension = kOp.text("modeAndExtension");
constexpr const char* kModeAndExtensionOfSignal = kOp.text("modeAndExtensionOfSignal");
constexpr const char* kLevel = kOp.text("level");
constexpr const char* kSigma = kOp.text("sigma");
constexpr const char* kImageSize = kOp.text("tooLarge");
constexpr const char* kMemory = kOp.text("outOfMemory");

// Indexed by the position of the name in the "method" list of read_options, so both orders must
// agree: "ebayes" is at 3 and gives empirical_bayes.
constexpr threshold_rule kRules[] = {threshold_rule::sure, threshold_rule::universal,
                                     threshold_rule::bayes, threshold_rule::empirical_bayes};
// Tied in the same way to the "transform" list: "2d" is at 2 and gives image.
constexpr denoise_transform kTransforms[] = {denoise_transform::translation_invariant,
                                             denoise_transform::decimated,
                                             denoise_transform::image};

// A catalogue name or the taps themselves.
gateway::Filter filter_argument(const mxArray* a) {
  if (mxIsChar(a)) {
    static char name[64];
    catalogue_view view;
    if (!gateway::read_text(kName, a, name, sizeof name, "filter", kFilter) ||
        !find_catalogue_view(name, view))
      gateway::failf(kName, kOp.reason("unknownFilter"), kOp.text("unknownFilter"), name,
                     catalogue_families());
    // A second filter marks a biorthogonal pair; the Filter returned here carries one set of taps,
    // so a pair is refused.
    if (view.second)
      gateway::failf(kName, kOp.reason("biorthogonalFilter"), kOp.text("biorthogonalFilter"), name);
    return gateway::Filter{view.first, view.first_length};
  }
  if (!mxIsDouble(a) || mxIsSparse(a) || mxIsComplex(a) || mxGetNumberOfElements(a) == 0)
    gateway::fail(kName, kOp.reason("filter"), kFilter);
  if (mxGetNumberOfElements(a) > static_cast<std::size_t>(kMaxFilterTaps))
    gateway::failf(kName, kOp.reason("filterLength"), kOp.text("filterLength"), kMaxFilterTaps);
  return gateway::read_filter(kName, a);
}

// Walks the pairs from prhs[2] on: with nrhs 6 the names are at 2 and 4, the values at 3 and 5.
// The caller must have made sure nrhs is even, or prhs[k + 1] would run past the end. A repeated
// option overwrites the earlier value.
denoise_options read_options(int nrhs, const mxArray* prhs[]) {
  using gateway::read_choice;
  denoise_options o;
  for (int k = 2; k < nrhs; k += 2) {
    const mxArray* v = prhs[k + 1];
    // The case numbers are positions in this list, so a new name belongs at its end; "sigma", at
    // 5, is handled by the default branch.
    switch (read_choice(kName, prhs[k],
                        {"method", "threshold", "level", "transform", "extension", "sigma", "mode"},
                        "option", kOption)) {
      case 0:
        o.rule = kRules[read_choice(kName, v, {"sure", "universal", "bayes", "ebayes"}, "method",
                                    kMethod)];
        break;
      case 1:
        o.kind = read_choice(kName, v, {"soft", "hard"}, "threshold", kThreshold) == 0
                     ? shrink_kind::soft
                     : shrink_kind::hard;
        break;
      case 2: {
        const double level = gateway::read_nonnegative(kName, v, "level", kLevel);
        // 2.5 fails against its floor, 2; NaN fails because it differs from itself; infinity
        // equals its floor but exceeds 64. The cast to int below therefore sees a small whole
        // number.
        if (level != std::floor(level) || level > 64)
          gateway::fail(kName, kOp.reason("level"), kLevel);
        o.coarse_level = static_cast<int>(level);
        break;
      }
      case 3:
        o.transform =
            kTransforms[read_choice(kName, v, {"ti", "decimated", "2d"}, "transform", kTransform)];
        break;
      case 4:
        o.extension = read_choice(kName, v, {"symmetric", "periodic"}, "extension", kExtension) == 0
                          ? signal_extension::symmetric
                          : signal_extension::periodic;
        o.extend = true;
        break;
      case 6:
        o.mode = gateway::read_dwt_mode(kName, v, kMode);
        o.automatic_mode = false;
        break;
      default:
        o.sigma = gateway::read_nonnegative(kName, v, "sigma", kSigma);
        if (!std::isfinite(o.sigma)) gateway::fail(kName, kOp.reason("sigma"), kSigma);
        break;
    }
  }
  // A signal or an image takes either the boundary modes or the old extension to a power of two.
  const bool image = o.transform == denoise_transform::image;
  if (image && o.extend && !o.automatic_mode)
    gateway::fail(kName, kOp.reason("modeAndExtension"), kModeAndExtension);
  if (!image && o.extend && !o.automatic_mode)
    gateway::fail(kName, kOp.reason("modeAndExtensionOfSignal"), kModeAndExtensionOfSignal);
  return o;
}
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  if (nrhs < 2) fail(kName, kOp.reason("input_count"), kInputCount);
  if (nrhs % 2 != 0) fail(kName, kOp.reason("options"), kPairs);
  if (nlhs > 2) fail(kName, kOp.reason("output_count"), kOutputCount);
  require_real_double(kName, prhs[0], kValues);
  const Dims d = dims_of(kName, prhs[0]);
  const Filter h = filter_argument(prhs[1]);
  const denoise_options o = read_options(nrhs, prhs);
  const bool image = o.transform == denoise_transform::image;
  // The limit is applied to a square whose side comes from the longer dimension: a 300 by 500
  // image is sized from 500. The test comes before any output is created.
  if (image && o.extend) {
    const std::int64_t side = extended_length(std::max(d.m, d.n));
    if (side * side > kMaxElements) fail(kName, kOp.reason("tooLarge"), kImageSize);
  }

  double* y = create_output(plhs, 0, d.m, d.n);
  // A row is one signal, otherwise the columns are the signals: 1 by 1000 gives n = 1000 and 1
  // signal, 1000 by 3 gives n = 1000 and 3 signals. Empty input gives 0 signals, whatever its
  // shape.
  const std::int64_t n = d.m == 1 ? d.n : d.m;
  const std::int64_t signals = d.empty() ? 0 : d.m == 1 ? 1 : d.n;
  // Stays null unless the caller asked for it. An image has a single sigma, even when empty, and
  // then it is NaN; signals get a row with one entry per signal.
  double* sigma = nlhs == 2 ? create_output(plhs, 1, 1, image ? 1 : signals) : nullptr;
  const double* x = mxGetPr(prhs[0]);
  bool out_of_memory = false;
  try {
    if (image) {
      const double used =
          d.empty() ? std::nan("") : denoise_image(x, y, d.m, d.n, h.taps, h.length, o);
      if (sigma) *sigma = used;
    } else if (signals > 0) {
      denoise_signals(x, y, n, signals, h.taps, h.length, o, sigma);
    }
  } catch (const std::bad_alloc&) {
    out_of_memory = true;
  }
  // Raised outside the handler: the error exit may leave without unwinding.
  if (out_of_memory) fail(kName, kOp.reason("outOfMemory"), kMemory);
}
