// h = sigmex_filter(name); [f1, f2] = sigmex_filter(name) for a biorthogonal pair.
#include <algorithm>

#include "sigmex/filter_catalogue.h"
#include "sigmex/operations.h"
#include "sigmex_gateway.h"
#include "sigmex_gateway/text.h"

namespace {
// Looks a name up in the filter catalogue and returns its taps as rows, one for a single filter
// and two for a biorthogonal pair. The number of outputs is checked against the kind of filter
// before any row is created.
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::sigmex_filter;
constexpr const char* kName = kOp.name;

// Copies the taps into a new MATLAB row, so the catalogue's own storage is never handed out.
void row_output(mxArray* plhs[], int slot, const double* taps, int length) {
  std::copy_n(taps, length, sigmex::gateway::create_output(plhs, slot, 1, length));
}
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs(kName, nrhs, 1, kOp.text("input_count"));
  if (nlhs > 2) fail(kName, kOp.reason("output_count"), kOp.text("output_count"));
  static char name[64];
  const bool fits = read_text(kName, prhs[0], name, sizeof name, kOp.reason("argumentClass"),
                              kOp.text("argumentClass"));
  sigmex::catalogue_view f;
  // Text that read_text rejects skips the lookup and ends in the same error as an unknown name.
  if (!fits || !sigmex::find_catalogue_view(name, f))
    failf(kName, kOp.reason("unknownName"), kOp.text("unknownName"), name,
          sigmex::catalogue_families());
  const bool pair = f.second != nullptr;
  // A pair needs both outputs, so a call with none or one fails.
  if (pair && nlhs < 2)
    failf(kName, kOp.reason("pair_outputs"), kOp.text("pair_outputs"), name, name);
  if (!pair && nlhs > 1)
    failf(kName, kOp.reason("single_outputs"), kOp.text("single_outputs"), name, name);
  row_output(plhs, 0, f.first, f.first_length);
  if (pair) row_output(plhs, 1, f.second, f.second_length);
}
