// The orthonormal DCT-IV of a power-of-two length and the forward FFTs it runs on. The
// twiddles come from one sine pair per pass and a multiplicative recurrence, so the results
// are fixed bit for bit by the order of operations below.
#ifndef SIGMEX_DCT4_H
#define SIGMEX_DCT4_H

#include <cstdint>

namespace sigmex {

// In place: nn complex numbers (re, im interleaved, nn a power of two) become
// G[k] = sum_j d_j exp(+2 pi i j k / nn), in natural order.
void complex_fft(double* d, std::int64_t nn);

// In place: N reals (N a power of two, N >= 4) become their packed spectrum under
// F[k] = sum_j d_j exp(+2 pi i j k / N): d[0] = F[0], d[1] = F[N/2],
// d[2k] = Re F[k], d[2k+1] = Im F[k] for k = 1..N/2-1.
void real_fft(double* d, std::int64_t N);

// Doubles of work dct4_transform needs for n: from n = 4 on, the 2n complex values of the part
// of the 8n-point FFT that reaches y plus 3n of twiddle tables; below, the whole 8n points.
constexpr std::int64_t dct4_scratch_size(std::int64_t n) { return n < 4 ? 8 * n : 7 * n; }

// y[k] = sqrt(2/n) sum_j x[j] cos(pi (2j+1)(2k+1) / (4n)), n a power of two. work:
// dct4_scratch_size(n) doubles, contents irrelevant, not overlapping x or y. y may be x. The
// transform is its own inverse.
void dct4_transform(const double* x, double* y, int n, double* work);

}  // namespace sigmex

#endif
