// The 8-tap filters the comparisons use, in the orientation sigmex's kernels expect.
#ifndef SIGMEX_BENCH_COMPARE_DAUBECHIES8_H
#define SIGMEX_BENCH_COMPARE_DAUBECHIES8_H

#include <string>
#include <vector>

#include "sigmex/filter_catalogue.h"

namespace sigmex::bench {

// Taps come from the catalogue: digits typed in here would miss its last bits.
inline std::vector<double> catalogue_taps(const char* name) {
  catalogue_filter f;
  find_catalogue_filter(name, f);
  return f.first;
}

inline const std::vector<double> kDaubechies8 = catalogue_taps("db4");

// Least-asymmetric 8-tap filter.
inline const std::vector<double> kSymlet8 = catalogue_taps("sym4");

}  // namespace sigmex::bench

#endif
