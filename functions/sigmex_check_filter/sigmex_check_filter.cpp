// report = sigmex_check_filter(h); report = sigmex_check_filter(f1, f2): errors, vanishing
// moments and the transforms a filter or a biorthogonal pair suits.
#include <cstddef>
#include <cstdio>

#include "sigmex/filter_check.h"
#include "sigmex/operations.h"
#include "sigmex_gateway.h"

namespace {
// Validates one or two filters, measures them and returns a 1x1 struct of errors, moments,
// suitability flags and a readable note. mexFunction checks the argument counts and then each
// filter before it reads any taps; one filter goes to single_report, two go to pair_report. Both
// reports take their numbers from the sigmex library and share the suits_ fields, so a caller can
// test those whichever form was used. Error texts come from the operation's table entry.
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::sigmex_check_filter;
constexpr const char* kName = kOp.name;

// Accepts a real, non-empty double array of at most kMaxFilterTaps elements. index counts from 0
// as in prhs, while the messages count arguments from 1, hence index + 1.
void require_real_filter(const mxArray* a, int index) {
  using namespace sigmex::gateway;
  require_double_array(kName, a, index);
  if (mxIsComplex(a) || mxGetNumberOfElements(a) == 0)
    failf(kName, kOp.reason("filter"), kOp.text("filter"), index + 1);
  // The check's work grows as the square of the length.
  if (mxGetNumberOfElements(a) > static_cast<std::size_t>(sigmex::kMaxFilterTaps))
    failf(kName, kOp.reason("filterLength"), kOp.text("filterLength"), index + 1,
          sigmex::kMaxFilterTaps);
}

// The struct takes ownership of value, so callers must not destroy it or put the same array in two
// fields. An int variable such as L converts to the double overload, but a literal 0 would be
// ambiguous between the two.
void set(mxArray* s, const char* field, mxArray* value) { mxSetField(s, 0, field, value); }
void set(mxArray* s, const char* field, double value) {
  set(s, field, mxCreateDoubleScalar(value));
}
// A bool handed to set would convert to double and be stored as a number, so logical fields go
// through here.
void set_flag(mxArray* s, const char* field, bool value) {
  set(s, field, mxCreateLogicalScalar(value));
}

// Which transforms the filter suits: the orthogonal ones (CircSplit, ShiftSplit, PacketSplit
// and their inverses) or the dual-filter pair.
void set_suits(mxArray* s, bool orthogonal, bool dual) {
  set_flag(s, "suits_CircSplit", orthogonal);
  set_flag(s, "suits_ShiftSplit", orthogonal);
  set_flag(s, "suits_PacketSplit", orthogonal);
  set_flag(s, "suits_DualSplit", dual);
}

mxArray* row(double a, double b) {
  mxArray* r = mxCreateDoubleMatrix(1, 2, mxREAL);
  mxGetPr(r)[0] = a;
  mxGetPr(r)[1] = b;
  return r;
}

mxArray* single_report(const double* h, int L) {
  const sigmex::filter_report r = sigmex::check_filter(h, L);
  const char* fields[] = {"taps",
                          "sum_error",
                          "orthonormality_error",
                          "reconstruction_error",
                          "vanishing_moments",
                          "scaling_moments",
                          "orthonormal",
                          "suits_CircSplit",
                          "suits_ShiftSplit",
                          "suits_PacketSplit",
                          "suits_DualSplit",
                          "note"};
  // The 12 must equal the number of names in fields, and each name set below must appear in that
  // list; adding a field means changing all three places.
  mxArray* s = mxCreateStructMatrix(1, 1, 12, fields);
  set(s, "taps", L);
  set(s, "sum_error", r.sum_error);
  set(s, "orthonormality_error", r.orthonormality_error);
  set(s, "reconstruction_error", r.reconstruction_error);
  set(s, "vanishing_moments", r.vanishing_moments);
  set(s, "scaling_moments", r.scaling_moments);
  set_flag(s, "orthonormal", r.orthonormal);
  // One filter never suits DualSplit here, since that transform takes a pair. The note below
  // branches on the same orthonormal flag, so text and flags agree.
  set_suits(s, r.orthonormal, false);
  char note[200];
  if (r.orthonormal)
    std::snprintf(note, sizeof note,
                  "orthonormal: suits CircSplit, CircSplit2D, ShiftSplit, PacketSplit and "
                  "their inverses; DualSplit takes a pair of odd length");
  else
    std::snprintf(note, sizeof note,
                  "not orthonormal (error %.3g, sum off by %.3g): the orthogonal transforms "
                  "will not reconstruct",
                  r.orthonormality_error, r.sum_error);
  set(s, "note", mxCreateString(note));
  return s;
}

mxArray* pair_report(const double* f1, int L1, const double* f2, int L2) {
  const sigmex::pair_report r = sigmex::check_filter_pair(f1, L1, f2, L2);
  // Both conditions are needed: a pair of even lengths that reconstructs has
  // perfect_reconstruction true but suits_DualSplit false, and gets the second of the three notes
  // below.
  const bool dual = r.perfect_reconstruction && r.odd_lengths;
  const char* fields[] = {"taps",
                          "reconstruction_error",
                          "analysis_moments",
                          "synthesis_moments",
                          "odd_lengths",
                          "symmetric",
                          "perfect_reconstruction",
                          "suits_CircSplit",
                          "suits_ShiftSplit",
                          "suits_PacketSplit",
                          "suits_DualSplit",
                          "note"};
  mxArray* s = mxCreateStructMatrix(1, 1, 12, fields);
  set(s, "taps", row(L1, L2));
  set(s, "reconstruction_error", r.reconstruction_error);
  set(s, "analysis_moments", r.analysis_moments);
  set(s, "synthesis_moments", r.synthesis_moments);
  set_flag(s, "odd_lengths", r.odd_lengths);
  set_flag(s, "symmetric", r.symmetric);
  set_flag(s, "perfect_reconstruction", r.perfect_reconstruction);
  // The orthogonal transforms are reported as unsuitable for every pair, even when one of its
  // filters would pass as orthonormal on its own.
  set_suits(s, false, dual);
  char note[200];
  if (dual)
    std::snprintf(note, sizeof note,
                  "a biorthogonal pair in centred form: suits DualSplit and DualJoin");
  else if (r.perfect_reconstruction)
    std::snprintf(note, sizeof note,
                  "reconstructs, but DualSplit and DualJoin are made for odd lengths: "
                  "give each even filter one zero in front");
  else
    std::snprintf(note, sizeof note,
                  "DualJoin(DualSplit(x)) misses x by %.3g: not a biorthogonal pair in "
                  "DualSplit's centred form",
                  r.reconstruction_error);
  set(s, "note", mxCreateString(note));
  return s;
}
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  // The code below relies on fail not returning: with no inputs, prhs[0] would not exist.
  if (nrhs != 1 && nrhs != 2) fail(kName, kOp.reason("input_count"), kOp.text("input_count"));
  if (nlhs > 1) fail(kName, kOp.reason("output_count"), kOp.text("output_count"));
  // Both filters are checked before either is read, so a bad second filter is reported before any
  // work is done on the first.
  for (int k = 0; k < nrhs; ++k) require_real_filter(prhs[k], k);
  const Filter a = read_filter(kName, prhs[0]);
  if (nrhs == 1) {
    plhs[0] = single_report(a.taps, a.length);
  } else {
    // prhs[1] exists only in the two-input form, so it is read inside this branch.
    const Filter b = read_filter(kName, prhs[1]);
    plhs[0] = pair_report(a.taps, a.length, b.taps, b.length);
  }
}
