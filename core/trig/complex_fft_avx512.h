// The AVX-512 form of a run of complex FFT butterflies.
#ifndef SIGMEX_TRIG_COMPLEX_FFT_AVX512_H
#define SIGMEX_TRIG_COMPLEX_FFT_AVX512_H

#include <cstdint>

namespace sigmex::trig_detail {

// The butterflies at d + 2t, t < count, of span `span` (doubles), twiddle pairs tw[2t], tw[2t+1],
// four at a time while four remain; returns the first t left to the scalar loop. Each lane pair
// is one complex number, computed with the scalar butterfly's operations.
std::int64_t butterfly_run_avx512(double* d, std::int64_t span, const double* tw, std::int64_t count);

}  // namespace sigmex::trig_detail

#endif
