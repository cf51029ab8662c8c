// [W1, W2] = Form_Shrinkage(A1, A2, A3, A4, s): isotropic soft shrinkage of
// (A1 + A3, A2 + A4) by s.
#include "sigmex/operations.h"
#include "sigmex/tv.h"
#include "sigmex_gateway.h"
#include "sigmex_gateway/fields.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  const ScaledFields c = scaled_fields_of<sigmex::operations::form_shrinkage>(nlhs, nrhs, prhs);
  const Fields& a = c.fields;
  const Dims& d = c.dims;

  const Planes w1 = create_planes(plhs, 0, d.m, d.n, a.complex);
  const Planes w2 = create_planes(plhs, 1, d.m, d.n, a.complex);
  sigmex::isotropic_shrink(a.re, a.imag(), w1.re, w2.re, w1.im, w2.im, d.count(), c.s);
}
