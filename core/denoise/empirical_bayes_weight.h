// The bisection of the empirical Bayes weight, apart from the model's formulas.
#ifndef SIGMEX_DENOISE_EMPIRICAL_BAYES_WEIGHT_H
#define SIGMEX_DENOISE_EMPIRICAL_BAYES_WEIGHT_H

#include <cstdint>

namespace sigmex {

// The weight in [lowest, 1] where the score of d / sigma, summed in order, changes sign, found by
// bisection until the bracket is two neighbouring doubles: 1 when the score at 1 is >= 0, lowest
// when the score at lowest is <= 0. count >= 2, sigma > 0 and finite, d free of NaN. scratch:
// count values.
double bisect_empirical_bayes_weight(const double* d, std::int64_t count, double sigma, double a,
                                     double lowest, double* scratch);

}  // namespace sigmex

#endif
