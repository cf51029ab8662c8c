// The least a module can do: return a zero array the size of its first input. Its call time
// in a host is the floor any module's call overhead is measured against.
#include "mex.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  (void)nlhs;
  if (nrhs < 1) mexErrMsgTxt("ZeroOut requires one input argument.");
  plhs[0] = mxCreateDoubleMatrix(mxGetM(prhs[0]), mxGetN(prhs[0]), mxREAL);
}
