// Kernels of a total-variation image solver on periodic grids. Planes are column-major,
// m rows by n columns, element (i, j) at i + j*m; complex data is handled plane by plane.
#ifndef SIGMEX_TV_H
#define SIGMEX_TV_H

namespace sigmex {

// d1(i, j) = u(i, (j+1) mod n) - u(i, j); d2(i, j) = u((i+1) mod m, j) - u(i, j).
void periodic_gradient(const double* u, double* d1, double* d2, int m, int n);

// r(i, j) = (a1(i,jp) - a3(i,jp) - a1(i,j) + a3(i,j) + a2(ip,j) - a4(ip,j) - a2(i,j)
//            + a4(i,j)) * s, summed left to right, ip = (i-1) mod m, jp = (j-1) mod n:
// s times the adjoint of periodic_gradient applied to (a1 - a3, a2 - a4).
void periodic_divergence(const double* a1, const double* a2, const double* a3, const double* a4,
                         double* r, int m, int n, double s);

// The four fields of the pointwise kernels: a1 and a3 pair up along columns, a2 and a4
// along rows.
struct FieldPlanes {
  const double* a1;
  const double* a2;
  const double* a3;
  const double* a4;
};

// Shrinks (P, Q) = (a1 + a3, a2 + a4) towards zero by s along its own direction; the
// length takes the real and, when `im` is given, the imaginary planes together. Lengths
// not above s give +0. w1i and w2i are written only when `im` is given.
void isotropic_shrink(FieldPlanes re, const FieldPlanes* im, double* w1r, double* w2r, double* w1i,
                      double* w2i, int count, double s);

// v = length of (P, Q) as isotropic_shrink measures it.
void pair_magnitude(FieldPlanes re, const FieldPlanes* im, double* v, int count);

}  // namespace sigmex

#endif
