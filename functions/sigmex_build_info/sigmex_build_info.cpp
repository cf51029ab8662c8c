// info = sigmex_build_info(): the vector path, core flags and compiler of this build.
#include "sigmex/build_info.h"
#include "sigmex/operations.h"
#include "sigmex_gateway.h"

namespace {
// Returns a 1x1 struct of three strings describing the build, with the function's name and error
// texts taken from its entry in the operations table.
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::sigmex_build_info;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  (void)prhs;
  using namespace sigmex::gateway;
  require_inputs(kName, nrhs, 0, kInputCount);
  // Zero requested outputs are accepted too: a call without an assignment still fills plhs[0],
  // which the interpreter shows as ans.
  if (nlhs > 1) fail(kName, kOp.reason("output_count"), kOutputCount);
  const char* fields[] = {"simd_path", "flags", "compiler"};
  mxArray* info = mxCreateStructMatrix(1, 1, 3, fields);
  mxSetField(info, 0, "simd_path",
             mxCreateString(sigmex::simd_path_name(sigmex::active_simd_path())));
  mxSetField(info, 0, "flags", mxCreateString(sigmex::core_flags()));
  mxSetField(info, 0, "compiler", mxCreateString(sigmex::compiler_version().c_str()));
  plhs[0] = info;
}
