// Fast Walsh-Hadamard transform, Sylvester order, without normalisation.
#ifndef SIGMEX_HADAMARD_H
#define SIGMEX_HADAMARD_H

namespace sigmex {

// y[k] = sum_j (-1)^popcount(j & k) x[j], for n a power of two, n >= 2. Butterflies run
// from the lowest bit up; the first stage reads x, the others work in place in y.
// x and y must not overlap. Applying it twice gives n * x.
void walsh_hadamard(const double* x, double* y, int n);

}  // namespace sigmex

#endif
