// h = sigmex_filter(name); [f1, f2] = sigmex_filter(name) for a biorthogonal pair.
#include <algorithm>

#include "sigmex/filter_catalogue.h"
#include "sigmex_gateway.h"
#include "sigmex_gateway/text.h"

namespace {
// Looks up a filter by name and returns its taps as a row vector, or as two rows for a
// biorthogonal pair. The number of outputs requested must fit the kind of filter found, and this
// is settled before any output is created.
constexpr const char* kName = "sigmex_filter";

void row_output(mxArray* plhs[], int slot, const double* taps, int length) {
  std::copy_n(taps, length, sigmex::gateway::create_output(plhs, slot, 1, length));
}
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs(kName, nrhs, 1, "sigmex_filter requires one input argument.");
  if (nlhs > 2) fail(kName, "outputCount", "sigmex_filter gives at most two output arguments.");
  static char name[64];
  const bool fits = read_text(kName, prhs[0], name, sizeof name, "argumentClass",
                              "sigmex_filter requires a filter name such as 'db4'");
  sigmex::catalogue_view f;
  // The lookup runs only if the name fitted the buffer, since a cut name could match another
  // filter.
  if (!fits || !sigmex::find_catalogue_view(name, f))
    failf(kName, "unknownName", "sigmex_filter knows no filter '%.40s'; the families are %s", name,
          sigmex::catalogue_families());
  const bool pair = f.second != nullptr;
  // A pair is refused unless both outputs are requested, so half of it cannot be mistaken for an
  // orthonormal filter.
  if (pair && nlhs < 2)
    failf(kName, "outputCount",
          "sigmex_filter('%s') gives a biorthogonal pair: call [f1, f2] = sigmex_filter('%s')",
          name, name);
  if (!pair && nlhs > 1)
    failf(kName, "outputCount",
          "sigmex_filter('%s') gives one orthonormal filter: call h = sigmex_filter('%s')", name,
          name);
  row_output(plhs, 0, f.first, f.first_length);
  if (pair) row_output(plhs, 1, f.second, f.second_length);
}
