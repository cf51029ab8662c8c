// The bit-reversal permutation that ends the Hartley engine.
#ifndef SIGMEX_TRIG_HARTLEY_PERMUTE_H
#define SIGMEX_TRIG_HARTLEY_PERMUTE_H

#include <cstdint>

namespace sigmex::trig_detail {

// Exchanges x[i] and x[r(i)] for every i < r(i), r(i) being i with its m binary digits
// reversed.
void bit_reverse(double* x, std::uint32_t m);

}  // namespace sigmex::trig_detail

#endif
