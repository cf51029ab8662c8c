// Wavelet packet tables: every block split again at each depth, children in sequency order.
#ifndef SIGMEX_PACKETS_H
#define SIGMEX_PACKETS_H

#include <cstdint>

namespace sigmex {

// Doubles of scratch packet_synthesis needs for n values.
constexpr std::int64_t packet_synthesis_scratch_size(std::int64_t n) { return 2 * n; }

// Writes the n by (D + 1) column-major packet table T of x (n = 2^J, 0 <= D <= J).
// Column d holds 2^d packets of n/2^d values; packet j of column d splits into packets
// 2j and 2j + 1 of column d + 1, coarse child first for even j and detail child first
// for odd j. g = mirror_filter(h). T must not overlap x.
void packet_analysis(const double* x, double* T, int n, int D, const double* h, const double* g,
                     int taps);

// Synthesis of a packet table: y = sum over d of column d of T taken back through d
// expansion stages. Writes y[0..n-1]; s: packet_synthesis_scratch_size(n) values. y, T and s must
// not overlap.
void packet_synthesis(const double* T, double* y, int n, int D, const double* h, const double* g,
                      int taps, double* s);

}  // namespace sigmex

#endif
