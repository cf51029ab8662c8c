// Denoises the signals it reads from standard input (raw doubles, one signal after another) and
// writes the results to standard output, for denoise_quality.py.
// usage: denoise_quality FILTER RULE TRANSFORM LEVEL N [MODE]
//   RULE sure|universal|bayes|ebayes, TRANSFORM ti|decimated, LEVEL the coarse level or "default",
//   MODE a boundary mode of the filter bank (zero .. periodization, as dwt_mode names them) or
//   "default" (the automatic mode, as sigmex_denoise without 'mode').
// denoise_quality --default-level FILTER N prints the default coarse level for n = N.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "sigmex/denoise.h"
#include "sigmex/filter_catalogue.h"

namespace {
// The boundary modes in dwt_mode's order.
constexpr const char* kModeNames[] = {"zero",          "constant",    "symmetric",
                                      "reflect",       "periodic",    "smooth",
                                      "antisymmetric", "antireflect", "periodization"};
}  // namespace

int main(int argc, char** argv) {
  using namespace sigmex;
  if (argc == 4 && std::string(argv[1]) == "--default-level") {
    catalogue_filter filter;
    if (!find_catalogue_filter(argv[2], filter)) return 2;
    int J = 0;
    while ((1L << J) < std::atol(argv[3])) ++J;
    std::printf("%d\n", default_coarse_level(J, static_cast<int>(filter.first.size())));
    return 0;
  }
  if (argc != 6 && argc != 7) {
    std::fprintf(stderr, "usage: denoise_quality FILTER RULE TRANSFORM LEVEL N [MODE]\n");
    return 2;
  }
  catalogue_filter filter;
  if (!find_catalogue_filter(argv[1], filter)) {
    std::fprintf(stderr, "denoise_quality: no filter %s\n", argv[1]);
    return 2;
  }
  denoise_options options;
  const std::string rule = argv[2], transform = argv[3], level = argv[4];
  options.rule = rule == "universal" ? threshold_rule::universal
                 : rule == "bayes"   ? threshold_rule::bayes
                 : rule == "ebayes"  ? threshold_rule::empirical_bayes
                                     : threshold_rule::sure;
  options.transform = transform == "decimated" ? denoise_transform::decimated
                                               : denoise_transform::translation_invariant;
  if (level != "default") options.coarse_level = std::atoi(level.c_str());
  if (argc == 7 && std::string(argv[6]) != "default") {
    int k = 0;
    while (k < 9 && std::string(argv[6]) != kModeNames[k]) ++k;
    if (k == 9) {
      std::fprintf(stderr, "denoise_quality: no mode %s\n", argv[6]);
      return 2;
    }
    options.mode = static_cast<dwt_mode>(k);
    options.automatic_mode = false;
  }
  const long n = std::atol(argv[5]);
  std::vector<double> x(static_cast<std::size_t>(n)), y(x.size());
  while (std::fread(x.data(), sizeof(double), x.size(), stdin) == x.size()) {
    denoise_signals(x.data(), y.data(), n, 1, filter.first.data(),
                    static_cast<int>(filter.first.size()), options, nullptr);
    std::fwrite(y.data(), sizeof(double), y.size(), stdout);
  }
  return 0;
}
