// R = Form_Divergence(A1, A2, A3, A4, s): s times the adjoint periodic differences of
// (A1 - A3, A2 - A4).
#include "sigmex/operations.h"
#include "sigmex/tv.h"
#include "sigmex_gateway.h"
#include "sigmex_gateway/fields.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  const ScaledFields c = scaled_fields_of<sigmex::operations::form_divergence>(nlhs, nrhs, prhs);
  const Fields& a = c.fields;
  const Dims& d = c.dims;

  const Planes r = create_planes(plhs, 0, d.m, d.n, a.complex);
  if (d.empty()) return;
  sigmex::periodic_divergence(a.re.a1, a.re.a2, a.re.a3, a.re.a4, r.re, d.m, d.n, c.s);
  if (a.complex)
    sigmex::periodic_divergence(a.im.a1, a.im.a2, a.im.a3, a.im.a4, r.im, d.m, d.n, c.s);
}
