// The 8-tap filters the comparisons use, in the orientation sigmex's kernels expect.
#ifndef SIGMEX_BENCH_COMPARE_DAUBECHIES8_H
#define SIGMEX_BENCH_COMPARE_DAUBECHIES8_H

#include <vector>

namespace sigmex::bench {

inline const std::vector<double> kDaubechies8 = {
    0.2303778133088964,  0.7148465705529154, 0.6308807679298587, -0.0279837694168599,
    -0.1870348117190931, 0.0308413818355607, 0.0328830116668852, -0.0105974017850690};

// Least-asymmetric 8-tap filter.
inline const std::vector<double> kSymlet8 = {
    0.0322231006040427, -0.0126039672620378, -0.0992195435768472, 0.2978577956052774,
    0.8037387518059161, 0.4976186676320155,  -0.0296355276459985, -0.0757657147892733};

}  // namespace sigmex::bench

#endif
