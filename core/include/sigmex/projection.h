// Euclidean projection onto the l1 ball, without sorting.
#ifndef SIGMEX_PROJECTION_H
#define SIGMEX_PROJECTION_H

namespace sigmex {

enum class L1Status {
  projected,
  negative_radius,  // z < 0: nothing written; the caller reports it
};

// x = argmin |x - v|_2 subject to |x|_1 <= z, for v of n values (finite) and z not NaN.
// x doubles as the work array for the magnitudes, so it must not overlap v. lambda0 is
// tried first as the threshold when 0 < lambda0 < max|v|. On return *lambda holds the
// soft threshold (0 when v lies in the ball) and *passes the passes of the root finder.
// When z < 0 nothing is written at all.
L1Status project_l1_ball(const double* v, double* x, double* lambda, int* passes, int n, double z,
                         double lambda0);

}  // namespace sigmex

#endif
