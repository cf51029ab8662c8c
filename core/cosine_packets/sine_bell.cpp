#include <cmath>

#include "sigmex/cosine_packets.h"

namespace sigmex {

void sine_bell(double* bp, double* bm, int b) {
  // pi to full double precision, as the bell is defined; the bell's bits depend on it.
  const double pi = 3.141592653589793;
  for (int i = 0; i < b; ++i) {
    bp[i] = std::sin(((((i + 0.5) / b) + 1) * pi) * 0.25);
    bm[i] = std::sqrt(1 - bp[i] * bp[i]);
  }
}

}  // namespace sigmex
