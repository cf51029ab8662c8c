// Runs of complex butterflies on split arrays (real parts apart from imaginary parts), the
// form the DCT-IV keeps its half-size spectrum in. Butterfly t of a run takes a = (ar, ai)[t],
// b = (br, bi)[t] and the twiddle (wr, wi)[t]:
//   tr = wr*br - wi*bi, ti = wr*bi + wi*br; b = a - (tr, ti); a = a + (tr, ti),
// the operations of the complex FFT's butterfly in its order. Each vector lane is one butterfly.
#ifndef SIGMEX_TRIG_DCT4_RUNS_H
#define SIGMEX_TRIG_DCT4_RUNS_H

#include <cstdint>

namespace sigmex::trig_detail {

struct SplitRun {
  double* ar;
  double* ai;
  double* br;
  double* bi;
  const double* wr;
  const double* wi;
};

// Butterflies t < count, as many as the vector width allows; each returns the first t it left.
std::int64_t split_run_avx2(const SplitRun& r, std::int64_t count);
std::int64_t split_run_avx512(const SplitRun& r, std::int64_t count);

}  // namespace sigmex::trig_detail

#endif
