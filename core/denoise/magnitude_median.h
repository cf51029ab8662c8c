// The median of |d| for the noise level, by a sampled bracket around it.
#ifndef SIGMEX_DENOISE_MAGNITUDE_MEDIAN_H
#define SIGMEX_DENOISE_MAGNITUDE_MEDIAN_H

#include <cstdint>

namespace sigmex {

// median(|d|), the median of an even count being the mean of the two middle values. count >= 1,
// d free of NaN. scratch: count values.
double magnitude_median(const double* d, std::int64_t count, double* scratch);

}  // namespace sigmex

#endif
