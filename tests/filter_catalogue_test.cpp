// The filter catalogue: every filter's defining properties in long double, perfect
// reconstruction through the modules, and the sigmex_filter and sigmex_check_filter functions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "module_call.h"
#include "numeric_support.h"
#include "sigmex/dual_filters.h"
#include "sigmex/filter_catalogue.h"
#include "sigmex/filter_check.h"
#include "sigmex/filters.h"

namespace {
using namespace sigmex::test;
namespace host = sigmex::host;
using V = std::vector<double>;

// The target for every tap sum, with 36 digits so that the constant does not limit the comparison
// even where long double has 113 bits.
const long double kSqrt2 = 1.41421356237309504880168872420969808L;

// An empty f.second marks a single orthonormal filter and a filled one a biorthogonal pair; the
// tests below choose their branch by that.
struct Named {
  std::string name;
  sigmex::catalogue_filter f;
};

// Looks up each name the catalogue lists. The check is an EXPECT because a gtest ASSERT cannot be
// used in a function that returns a value, so a failed lookup is reported and the loop goes on.
std::vector<Named> all_filters() {
  std::vector<Named> out;
  for (const std::string& name : sigmex::catalogue_names()) {
    Named n{name, {}};
    EXPECT_TRUE(sigmex::find_catalogue_filter(name, n.f)) << name;
    out.push_back(n);
  }
  return out;
}

// Reads the number after the family's letters: "coif5" with "coif" gives 5. The name must begin
// with the family and go on with a digit, since std::stoi throws otherwise.
int order_of(const std::string& name, const std::string& family) {
  return std::stoi(name.substr(family.size()));
}

// Searching backwards from position 0 can match at the very start and nowhere else, so "rbio4.4"
// does not start with "bior".
bool starts(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }

// Rounding every tap to the nearest double moves a sum of L products by at most about L ulps.
long double rounding_bound(std::size_t taps) { return 4e-16L * static_cast<long double>(taps + 1); }

// dmey is tabulated, an FIR approximation of the discrete Meyer filter: its taps sum to sqrt(2)
// to rounding, but its autocorrelation at even lags misses the orthonormal one by up to 2.3e-3
// (at lag 0), and its transforms reconstruct to about that.
const std::string kTabulated = "dmey";
// Just above the 2.3e-3 that dmey misses by; the orthonormal test also demands more than 1e-3,
// which brackets the error from both sides.
constexpr long double kTabulatedOrthonormality = 2.5e-3L;

TEST(FilterCatalogue, NamesCoverEveryFamilyAndUnknownNamesAreRefused) {
  const auto names = sigmex::catalogue_names();
  // haar, db1 to db38, sym2 to sym20, coif1 to coif17, 15 bior pairs, 15 rbio pairs and dmey make
  // 106 names. A filter added to the catalogue must be counted here too.
  const std::size_t expected = 1 + 38 + 19 + 17 + 15 + 15 + 1;
  EXPECT_EQ(names.size(), expected);
  sigmex::catalogue_filter f;
  // The numbers just outside each family's range, pairs that do not exist, a family without its
  // number, wrong capitals and dmey with something added before or after it.
  for (const char* bad : {"db0", "db39", "sym1", "sym21", "coif0", "coif18", "bior2.3", "rbio9.9",
                          "DB4", "", "rbio", "DMEY", "dmey1", "rdmey"})
    EXPECT_FALSE(sigmex::find_catalogue_filter(bad, f)) << bad;
  // db1 and haar are two names for the same taps, compared by exact equality.
  ASSERT_TRUE(sigmex::find_catalogue_filter("db1", f));
  sigmex::catalogue_filter haar;
  ASSERT_TRUE(sigmex::find_catalogue_filter("haar", haar));
  EXPECT_EQ(f.first, haar.first);
}

TEST(FilterCatalogue, OrthonormalFiltersHaveTheirDefiningProperties) {
  for (const Named& n : all_filters()) {
    // Pairs have a test of their own; the sums below hold for one filter against itself.
    if (!n.f.second.empty()) continue;
    const V& h = n.f.first;
    const std::size_t L = h.size();
    const bool tabulated = n.name == kTabulated;
    long double sum = 0;
    for (double x : h) sum += x;
    EXPECT_LE(std::fabs(sum - kSqrt2), rounding_bound(L)) << n.name;
    // The taps times themselves shifted by 2m must sum to 1 for m = 0 and to 0 for any other m.
    // Negative shifts would repeat the same sums. For haar only m = 0 fits, with 1/2 + 1/2 = 1.
    long double worst = 0;
    for (std::size_t m = 0; 2 * m < L; ++m) {
      long double s = 0;
      for (std::size_t k = 0; k + 2 * m < L; ++k)
        s += static_cast<long double>(h[k]) * h[k + 2 * m];
      worst = std::max(worst, std::fabs(s - (m == 0 ? 1 : 0)));
    }
    EXPECT_LE(worst, tabulated ? kTabulatedOrthonormality : rounding_bound(L)) << n.name;
    // The check a user's filter gets holds every computed filter orthonormal, and the
    // approximation not: it reports the approximation's error as it is.
    const sigmex::filter_report r = sigmex::check_filter(h.data(), static_cast<int>(L));
    // The tabulated filter must be reported as not orthonormal although its sum passes the same
    // bound as the others, so the verdict has to come from the autocorrelation.
    EXPECT_EQ(r.orthonormal, !tabulated) << n.name;
    EXPECT_LE(r.sum_error, static_cast<double>(rounding_bound(L))) << n.name;
    if (tabulated) {
      // PyWavelets' layout: 61 taps symmetric about the middle one, then one zero.
      EXPECT_EQ(L, 62u);
      EXPECT_EQ(h[61], 0.0);
      for (std::size_t k = 0; k < 30; ++k) EXPECT_EQ(h[k], h[60 - k]) << "dmey tap " << k;
      EXPECT_GT(worst, 1e-3L) << "dmey is an approximation, not an orthonormal filter";
      // dmey has no order in its name to derive a length or a number of moments from, so the rest
      // does not apply to it.
      continue;
    }
    // These starting values are haar's, which matches none of the prefixes below: one vanishing
    // moment, two taps.
    int moments = 1, taps = 2, scaling = 1;
    // The comma joins both assignments under the one if. db4 gives 4 moments and 8 taps.
    if (starts(n.name, "db")) moments = order_of(n.name, "db"), taps = 2 * moments;
    if (starts(n.name, "sym")) moments = order_of(n.name, "sym"), taps = 2 * moments;
    if (starts(n.name, "coif")) {
      const int N = order_of(n.name, "coif");
      // coif5 gives 10 wavelet moments, 30 taps and at least 9 scaling moments.
      moments = 2 * N, taps = 6 * N, scaling = 2 * N - 1;
    }
    EXPECT_EQ(L, static_cast<std::size_t>(taps)) << n.name;
    // With true the function counts the wavelet's moments, which must match exactly; with false it
    // counts the scaling filter's, where more than the expected number is accepted.
    EXPECT_EQ(sigmex::vanishing_moments(h.data(), static_cast<int>(L), true), moments) << n.name;
    if (starts(n.name, "coif")) {
      EXPECT_GE(sigmex::vanishing_moments(h.data(), static_cast<int>(L), false), scaling) << n.name;
      // The scaling moments vanish about the tap 2N: the centroid is exactly there.
      long double first = 0;
      for (std::size_t k = 0; k < L; ++k) first += static_cast<long double>(k) * h[k];
      // Dividing by sqrt(2), the sum of the taps, turns the first moment into a mean position: tap
      // 10 for coif5. The bound is absolute, in taps.
      EXPECT_NEAR(static_cast<double>(first / kSqrt2),
                  static_cast<double>(2 * order_of(n.name, "coif")), 1e-12);
    }
  }
}

TEST(FilterCatalogue, ExtremalPhaseSymletAndCoifletShapes) {
  // dbN keeps every root outside the unit circle: its energy comes first. symN is the
  // least asymmetric: its energy sits near the middle.
  for (const Named& n : all_filters()) {
    if (!starts(n.name, "db") && !starts(n.name, "sym")) continue;
    const V& h = n.f.first;
    long double centre = 0;
    // The squared taps of an orthonormal filter sum to 1, so this is the mean tap index weighted
    // by energy and needs no division.
    for (std::size_t k = 0; k < h.size(); ++k) centre += static_cast<long double>(k) * h[k] * h[k];
    const long double middle = (static_cast<long double>(h.size()) - 1) / 2;
    // db1 has two equal taps and its centre is exactly the middle, 0.5, so the strict comparison
    // can hold only for longer filters.
    if (starts(n.name, "db") && h.size() > 2) {
      EXPECT_LT(centre, middle) << n.name;
    }
    if (starts(n.name, "sym")) {
      EXPECT_LT(std::fabs(centre - middle), 1.5L) << n.name;
    }
  }
}

TEST(FilterCatalogue, PairsAreBiorthogonalSymmetricCentredAndNormalised) {
  for (const Named& n : all_filters()) {
    if (n.f.second.empty()) continue;
    const V& f1 = n.f.first;
    const V& f2 = n.f.second;
    const bool reversed = starts(n.name, "rbio");
    // Both prefixes have four letters, so the same cut leaves "1.3" for bior1.3 and for rbio1.3.
    const std::string numbers = n.name.substr(4);
    // The first number is read as a single digit and the second starts after the dot. A name with
    // two digits before the dot would be misread here.
    int nr = numbers[0] - '0', nd = std::stoi(numbers.substr(2));
    if (numbers == "5.5") nr = 6, nd = 4;  // the shared bior5.5 filters: 6 and 4 zeros at z = -1
    // The reversed family swaps the two roles: bior1.3 has 1 analysis and 3 synthesis moments,
    // rbio1.3 has 3 and 1, and rbio5.5 has 4 and 6 after the adjustment above.
    const int analysis = reversed ? nd : nr, synthesis = reversed ? nr : nd;
    const sigmex::pair_report r = sigmex::check_filter_pair(f1.data(), static_cast<int>(f1.size()),
                                                            f2.data(), static_cast<int>(f2.size()));
    EXPECT_LE(r.reconstruction_error, 1e-14) << n.name;
    EXPECT_TRUE(r.odd_lengths) << n.name;
    // Even-length spline filters carry one zero in front, which breaks the symmetry.
    EXPECT_EQ(r.symmetric, f1[0] != 0 && f2[0] != 0) << n.name;
    EXPECT_EQ(r.analysis_moments, analysis) << n.name;
    EXPECT_EQ(r.synthesis_moments, synthesis) << n.name;
    long double s1 = 0, s2 = 0;
    for (double x : f1) s1 += x;
    for (double x : f2) s2 += x;
    EXPECT_LE(std::fabs(s1 - kSqrt2), rounding_bound(f1.size())) << n.name;
    EXPECT_LE(std::fabs(s2 - kSqrt2), rounding_bound(f2.size())) << n.name;
    // Biorthogonality in the centred form: f1 and f2 centred on the same sample are dual.
    const int c1 = static_cast<int>(f1.size()) / 2, c2 = static_cast<int>(f2.size()) / 2;
    // m runs over both signs because f1 against f2 is not symmetric in the shift, unlike a filter
    // against itself. Shifts so large that the filters no longer overlap give an empty sum, which
    // is the 0 they must have.
    for (int m = -static_cast<int>(f1.size()); m <= static_cast<int>(f1.size()); ++m) {
      long double s = 0;
      for (int k = 0; k < static_cast<int>(f1.size()); ++k) {
        // For m = 0 the middle taps meet: with 9 and 7 taps, c1 = 4 and c2 = 3, so k = 4 lands on
        // j = 3. Indices outside f2 count as zero taps.
        const int j = k - c1 + c2 + 2 * m;
        if (j >= 0 && j < static_cast<int>(f2.size())) s += static_cast<long double>(f1[k]) * f2[j];
      }
      EXPECT_LE(std::fabs(s - (m == 0 ? 1 : 0)), rounding_bound(f1.size() + f2.size()))
          << n.name << " shift " << m;
    }
  }
}

// Largest absolute difference, position by position over want. The shape is not looked at, and the
// array must hold at least as many values as want.
double max_error(const Array& a, const V& want) {
  const V got = host::real_values(a.get());
  double e = 0;
  for (std::size_t i = 0; i < want.size(); ++i) e = std::max(e, std::fabs(got[i] - want[i]));
  return e;
}

// Splits and joins the same 256 random values with every filter, at levels 0 and 3. Filters
// without a partner go through the Circ and Shift modules, pairs through the Dual ones.
TEST(FilterCatalogue, EveryFilterReconstructsThroughTheModules) {
  const V x = random_vector(256, 3);
  const Array signal = make_column(x), level0 = make_scalar(0), level3 = make_scalar(3);
  for (const Named& n : all_filters()) {
    const Array f1 = make_row(n.f.first);
    // The tabulated dmey is no orthonormal filter: it reconstructs these values to 1.5e-2.
    const double tolerance = n.name == kTabulated ? 2e-2 : 1e-14;
    if (n.f.second.empty()) {
      // The list holds addresses, so both level arrays stay owned by the locals above and serve
      // every filter.
      for (const Array* level : {&level0, &level3}) {
        const Array w = output_of("CircSplit", {signal.get(), level->get(), f1.get()});
        // The join must be given the level and the filter of its split, or the bands would be put
        // together differently from how they were taken apart.
        const Array y = output_of("CircJoin", {w.get(), level->get(), f1.get()});
        EXPECT_LE(max_error(y, x), tolerance) << n.name << " CircSplit";
        const Array t = output_of("ShiftSplit", {signal.get(), level->get(), f1.get()});
        // ShiftJoin is called without a level, unlike CircJoin.
        const Array z = output_of("ShiftJoin", {t.get(), f1.get()});
        EXPECT_LE(max_error(z, x), tolerance) << n.name << " ShiftSplit";
      }
    } else {
      const Array f2 = make_row(n.f.second);
      for (const Array* level : {&level0, &level3}) {
        // Split and join take f1 and f2 in the same order; the exchange of roles between analysis
        // and synthesis happens inside the modules.
        const Array w = output_of("DualSplit", {signal.get(), level->get(), f1.get(), f2.get()});
        const Array y = output_of("DualJoin", {w.get(), level->get(), f1.get(), f2.get()});
        EXPECT_LE(max_error(y, x), 1e-14) << n.name << " DualSplit";
      }
    }
  }
}

TEST(FilterFunction, ReturnsRowsAndRefusesWhatItCannotGive) {
  auto text = [](const std::string& s) { return Array(mxCreateString(s.c_str())); };
  const Array sym8 = text("sym8"), bior = text("bior4.4"), rbio = text("rbio4.4"),
              bad = text("db99");
  sigmex::catalogue_filter want;
  ASSERT_TRUE(sigmex::find_catalogue_filter("sym8", want));
  // One output is right for an orthonormal name, and its 16 taps must come back as a row with the
  // catalogue's bits.
  const Array h = output_of("sigmex_filter", {sym8.get()});
  EXPECT_EQ(shape_of(h.get()), (Shape{1, 16}));
  EXPECT_TRUE(same_bits(host::real_values(h.get()), want.first));

  // rbio4.4 is bior4.4 with its two filters exchanged, so the outputs are compared crosswise. The
  // different lengths, 9 and 7, would show a pair returned in the wrong order.
  host::CallResult pair = call("sigmex_filter", 2, {bior.get()});
  ASSERT_FALSE(pair.failed) << pair.message;
  host::CallResult swapped = call("sigmex_filter", 2, {rbio.get()});
  ASSERT_FALSE(swapped.failed) << swapped.message;
  EXPECT_TRUE(same_bits(host::real_values(pair.outputs[0].get()),
                        host::real_values(swapped.outputs[1].get())));
  EXPECT_TRUE(same_bits(host::real_values(pair.outputs[1].get()),
                        host::real_values(swapped.outputs[0].get())));
  EXPECT_EQ(shape_of(pair.outputs[0].get()), (Shape{1, 9}));
  EXPECT_EQ(shape_of(pair.outputs[1].get()), (Shape{1, 7}));

  // The message is a std::string because one of them is put together at run time from the
  // catalogue's list of families.
  struct Refusal {
    int nlhs;
    std::vector<const mxArray*> inputs;
    const char* identifier;
    std::string message;
  };
  const Array number = make_scalar(4);
  // outputCount stands for two kinds of refusal: more than two outputs whatever the name, and a
  // number of outputs that does not suit the filter named, one for a pair or two for an
  // orthonormal filter. Both messages of the second kind spell out the right call.
  const std::vector<Refusal> refusals = {
      {1, {}, "sigmex:sigmex_filter:inputCount", "sigmex_filter requires one input argument."},
      {1,
       {sym8.get(), sym8.get()},
       "sigmex:sigmex_filter:inputCount",
       "sigmex_filter requires one input argument."},
      {3,
       {sym8.get()},
       "sigmex:sigmex_filter:outputCount",
       "sigmex_filter gives at most two output arguments."},
      {1,
       {number.get()},
       "sigmex:sigmex_filter:argumentClass",
       "sigmex_filter requires a filter name such as 'db4'"},
      {1,
       {bad.get()},
       "sigmex:sigmex_filter:unknownName",
       std::string("sigmex_filter knows no filter 'db99'; the families are ") +
           sigmex::catalogue_families()},
      {1,
       {bior.get()},
       "sigmex:sigmex_filter:outputCount",
       "sigmex_filter('bior4.4') gives a biorthogonal pair: call [f1, f2] = "
       "sigmex_filter('bior4.4')"},
      {2,
       {sym8.get()},
       "sigmex:sigmex_filter:outputCount",
       "sigmex_filter('sym8') gives one orthonormal filter: call h = sigmex_filter('sym8')"},
  };
  for (const Refusal& r : refusals) {
    host::CallResult got = call("sigmex_filter", r.nlhs, r.inputs);
    EXPECT_TRUE(got.failed);
    EXPECT_EQ(got.identifier, r.identifier);
    EXPECT_EQ(got.message, r.message);
  }
}

// The field of a struct output, as doubles (logicals as 0/1).
double field(const mxArray* s, const char* name) {
  // mxGetField gives a null pointer for a field that does not exist, so a misspelt or dropped
  // field is reported by name here.
  const mxArray* v = mxGetField(s, 0, name);
  EXPECT_NE(v, nullptr) << name;
  // NAN makes the caller's comparison fail as well, since it is neither equal to, below nor above
  // any number.
  if (v == nullptr) return NAN;
  // A logical array stores one byte per element, so reading it as a double would take in bytes
  // that do not belong to the value.
  if (mxIsLogical(v)) return *reinterpret_cast<const unsigned char*>(mxGetPr(v));
  return mxGetPr(v)[0];
}

// The errors are summed in double-double arithmetic, so they are the exact values rounded
// once (here against 400-bit sums), on every platform whatever its long double; an infinite
// tap gives infinite errors.
TEST(CheckFilterKernel, ErrorsAreTheExactValuesRoundedOnce) {
  const V d4 = {0.48296291314453416, 0.83651630373780794, 0.22414386804201339,
                -0.12940952255126037};
  const sigmex::filter_report r = sigmex::check_filter(d4.data(), 4);
  // Doubles near sqrt(2) lie 2.2e-16 apart, so a sum rounded to double could not show an error of
  // 6.9e-17. The exact comparison therefore fails if the extra precision is lost anywhere on the
  // way.
  EXPECT_EQ(r.sum_error, 6.891735751890022e-17);
  EXPECT_EQ(r.orthonormality_error, 7.459207287580975e-17);
  V bad = d4;
  // The error terms of double-double sums can form infinity minus infinity, so the expected value
  // is INFINITY, not NaN, and the filter must not pass as orthonormal.
  bad[1] = INFINITY;
  const sigmex::filter_report b = sigmex::check_filter(bad.data(), 4);
  EXPECT_EQ(b.sum_error, INFINITY);
  EXPECT_EQ(b.orthonormality_error, INFINITY);
  EXPECT_FALSE(b.orthonormal);
}

// The reconstruction errors as first defined: one level of the round trip on every unit
// vector of the smallest power-of-two length that holds the longest filter twice.
int test_length(std::size_t longest) {
  // 12 taps need at least 24 values and get n = 32; one tap gets n = 2, the smallest length that
  // can be halved.
  int n = 2;
  while (static_cast<std::size_t>(n) < 2 * longest) n *= 2;
  return n;
}

// Entry i of the round trip of unit vector j is entry (i, j) of the transform's matrix, so the
// result is the largest absolute entry of that matrix minus the identity. It serves as the slow
// reference for check_filter.
double error_over_every_unit_vector(const V& h) {
  const int L = static_cast<int>(h.size()), n = test_length(h.size());
  V g(h.size()), x(n), c(n / 2), d(n / 2), y(n);
  // The detail filter must be derived before the loop, because both the split and the join below
  // use it.
  sigmex::mirror_filter(h.data(), g.data(), L);
  double e = 0;
  for (int j = 0; j < n; ++j) {
    std::fill(x.begin(), x.end(), 0.0);
    x[j] = 1;
    sigmex::decimate_coarse(x.data(), c.data(), n, h.data(), L);
    sigmex::decimate_detail(x.data(), d.data(), n, g.data(), L);
    sigmex::expand_join(c.data(), d.data(), y.data(), n / 2, h.data(), g.data(), L);
    for (int i = 0; i < n; ++i) e = std::max(e, std::fabs(y[i] - x[i]));
  }
  return e;
}

// The same reference for a pair, with the centred kernels. The length follows the longer of the
// two filters, so that both fit twice.
double pair_error_over_every_unit_vector(const V& f1, const V& f2) {
  const int L1 = static_cast<int>(f1.size()), L2 = static_cast<int>(f2.size());
  const int n = test_length(std::max(f1.size(), f2.size()));
  V g1(f1.size()), g2(f2.size()), x(n), c(n / 2), d(n / 2), y0(n), y1(n);
  sigmex::mirror_filter_centered(f1.data(), g1.data(), L1);
  sigmex::mirror_filter_centered(f2.data(), g2.data(), L2);
  double e = 0;
  for (int j = 0; j < n; ++j) {
    std::fill(x.begin(), x.end(), 0.0);
    x[j] = 1;
    sigmex::decimate_coarse_centered(x.data(), c.data(), n, f1.data(), L1);
    // The detail branch crosses the filters: analysis uses the mirror of f2 and synthesis the
    // mirror of f1, while the coarse branch analyses with f1 and synthesises with f2.
    sigmex::decimate_detail_centered(x.data(), d.data(), n, g2.data(), L2);
    sigmex::expand_coarse_centered(c.data(), y0.data(), n / 2, f2.data(), L2);
    sigmex::expand_detail_centered(d.data(), y1.data(), n / 2, g1.data(), L1);
    // The two halves are added first and x is subtracted afterwards. The result is compared to the
    // bit, so grouping the terms differently could change the rounding and break the test.
    for (int i = 0; i < n; ++i) e = std::max(e, std::fabs(y1[i] + y0[i] - x[i]));
  }
  return e;
}

// Returns a copy that the caller may change. With second set, the name should be a pair's, because
// an orthonormal filter's second part is empty.
V catalogue(const std::string& name, bool second = false) {
  sigmex::catalogue_filter f;
  EXPECT_TRUE(sigmex::find_catalogue_filter(name, f)) << name;
  return second ? f.second : f.first;
}

// Takes the filter by value, so the caller's taps stay as they were. The tap index is not checked
// and must lie inside the filter.
V perturbed(V f, std::size_t tap, double by) {
  f[tap] += by;
  return f;
}

// Two transforms give the same bits as the round trip of every unit vector: catalogue filters,
// perturbed ones, odd and even lengths, and pairs that do not reconstruct.
TEST(CheckFilterKernel, ReconstructionErrorsAreTheLargestOverEveryUnitVector) {
  V rounded = catalogue("db6");
  // Keeps six decimals, as in a filter copied from a printed table: 0.224143868 becomes 0.224144.
  for (double& x : rounded) x = std::round(x * 1e6) / 1e6;
  const std::vector<std::pair<std::string, V>> singles = {
      {"haar", catalogue("haar")},
      {"db4", catalogue("db4")},
      {"sym8", catalogue("sym8")},
      {"coif5", catalogue("coif5")},
      {"db38", catalogue("db38")},
      {"db6 rounded to 6 digits", rounded},
      {"db4 with one tap off by 1e-7", perturbed(catalogue("db4"), 2, 1e-7)},
      {"three taps", {0.5, 1.0, -0.3}},
      {"one tap", {1.5}},
      {"7 random taps", random_vector(7, 21)},
      {"12 random taps", random_vector(12, 22)},
      {"31 random taps", random_vector(31, 23)}};
  for (const auto& [name, h] : singles) {
    const sigmex::filter_report r = sigmex::check_filter(h.data(), static_cast<int>(h.size()));
    // Wrapping each number in a vector of one lets same_bits compare them, which is stricter than
    // any tolerance: the fast check must find the same largest entry with the same rounding.
    EXPECT_TRUE(same_bits(V{r.reconstruction_error}, V{error_over_every_unit_vector(h)})) << name;
  }
  const V b22 = catalogue("bior2.2"), b13 = catalogue("bior1.3"), b13s = catalogue("bior1.3", true);
  // The names are printed on failure. The pairs cover good reconstruction, a small error in one
  // tap, a filter paired with itself, and lengths of equal and of mixed parity.
  const std::vector<std::tuple<std::string, V, V>> pairs = {
      {"bior2.2", b22, catalogue("bior2.2", true)},
      {"rbio4.4", catalogue("rbio4.4"), catalogue("rbio4.4", true)},
      {"bior6.8", catalogue("bior6.8"), catalogue("bior6.8", true)},
      {"bior1.3 without its leading zeros", V(b13.begin() + 1, b13.end()),
       V(b13s.begin() + 1, b13s.end())},
      {"bior4.4 with one tap off by 1e-6", catalogue("bior4.4"),
       perturbed(catalogue("bior4.4", true), 3, 1e-6)},
      {"a wrong partner", b22, b22},
      {"odd and even", {0.5, 1.0, -0.3}, {0.7, 0.7}},
      {"random, 9 and 14 taps", random_vector(9, 24), random_vector(14, 25)},
      {"random, 10 and 16 taps", random_vector(10, 26), random_vector(16, 27)},
      {"random, 5 and 6 taps", random_vector(5, 28), random_vector(6, 29)}};
  for (const auto& [name, f1, f2] : pairs) {
    const sigmex::pair_report r = sigmex::check_filter_pair(f1.data(), static_cast<int>(f1.size()),
                                                            f2.data(), static_cast<int>(f2.size()));
    EXPECT_TRUE(same_bits(V{r.reconstruction_error}, V{pair_error_over_every_unit_vector(f1, f2)}))
        << name;
  }
}

// An orthonormal filter of 2K taps from K rotations of its polyphase pair (a paraunitary
// lattice: each stage delays the odd phase and rotates), the angles adding to pi/4 so that the
// taps sum to sqrt(2).
V lattice_filter(int K, unsigned seed) {
  // One angle per stage, so K must be at least 1. The last random angle is replaced below.
  V angle = random_vector(static_cast<std::size_t>(K), seed);
  double total = 0;
  for (int s = 0; s + 1 < K; ++s) total += angle[s];
  // atan(1) is pi/4. At frequency zero the delays vanish and the rotations add up to one by pi/4,
  // so the two phases sum to cos(pi/4) and sin(pi/4), together sqrt(2). K = 1 gives the Haar
  // filter.
  angle[K - 1] = std::atan(1.0) - total;
  V a{std::cos(angle[0])}, b{std::sin(angle[0])};
  for (int s = 1; s < K; ++s) {
    // The zero in front delays the odd phase by one step; the zero behind the even phase keeps
    // both the same length. Without the delay all rotations would merge into one.
    b.insert(b.begin(), 0.0);
    a.push_back(0.0);
    const double c = std::cos(angle[s]), t = std::sin(angle[s]);
    for (std::size_t i = 0; i < a.size(); ++i) {
      // Both old values are read before either is overwritten, since each new value needs both.
      const double ai = a[i], bi = b[i];
      a[i] = c * ai - t * bi;
      b[i] = t * ai + c * bi;
    }
  }
  V h(2 * a.size());
  // Even taps come from a and odd taps from b. Each phase has K values after the last stage, which
  // gives 2K taps.
  for (std::size_t i = 0; i < a.size(); ++i) h[2 * i] = a[i], h[2 * i + 1] = b[i];
  return h;
}

// Cubic in the length, this check took 40 s at 2048 taps; now two transforms of 4096 values.
TEST(CheckFilterKernel, LongFiltersAreCheckedInTwoTransforms) {
  const V h = lattice_filter(1024, 11);
  ASSERT_EQ(h.size(), 2048u);
  const sigmex::filter_report r = sigmex::check_filter(h.data(), 2048);
  // The bounds are wider than for catalogue filters because the taps themselves carry the rounding
  // of 1024 rotations.
  EXPECT_LE(r.sum_error, 1e-12);
  EXPECT_LE(r.orthonormality_error, 1e-12);
  EXPECT_LE(r.reconstruction_error, 1e-12);
  EXPECT_TRUE(r.orthonormal);
  // One tap in 2048 moved by 1e-6 must still show in both errors and turn the verdict, so the
  // check cannot be averaging the damage away.
  const V off = perturbed(h, 1000, 1e-6);
  const sigmex::filter_report p = sigmex::check_filter(off.data(), 2048);
  EXPECT_GT(p.orthonormality_error, 1e-7);
  EXPECT_GT(p.reconstruction_error, 1e-7);
  EXPECT_FALSE(p.orthonormal);
}

TEST(CheckFilterFunction, ReportsErrorsMomentsAndSuitability) {
  // Counted before the block so that every array made inside it, reports and their fields
  // included, must be gone when the count is taken again after the closing brace.
  const std::size_t live = host::live_arrays();
  {
    sigmex::catalogue_filter db6, bior;
    ASSERT_TRUE(sigmex::find_catalogue_filter("db6", db6));
    ASSERT_TRUE(sigmex::find_catalogue_filter("bior2.2", bior));
    const Array h = make_row(db6.first);
    const Array r = output_of("sigmex_check_filter", {h.get()});
    ASSERT_TRUE(r && mxIsStruct(r.get()));
    EXPECT_EQ(field(r.get(), "taps"), 12);
    EXPECT_EQ(field(r.get(), "vanishing_moments"), 6);
    EXPECT_LE(field(r.get(), "orthonormality_error"), 1e-15);
    EXPECT_LE(field(r.get(), "reconstruction_error"), 1e-15);
    EXPECT_EQ(field(r.get(), "orthonormal"), 1);
    // A single orthonormal filter suits the Circ modules and not the Dual ones; the bior2.2 report
    // below must say the reverse.
    EXPECT_EQ(field(r.get(), "suits_CircSplit"), 1);
    EXPECT_EQ(field(r.get(), "suits_DualSplit"), 0);

    // db6 rounded to 6 digits: no longer orthonormal, and its moments are gone.
    V rough = db6.first;
    for (double& x : rough) x = std::round(x * 1e6) / 1e6;
    const Array hr = make_row(rough);
    const Array rr = output_of("sigmex_check_filter", {hr.get()});
    EXPECT_GT(field(rr.get(), "orthonormality_error"), 1e-8);
    EXPECT_EQ(field(rr.get(), "suits_ShiftSplit"), 0);
    // Rounding leaves the taps close to db6, but the count falls because a moment counts as
    // vanishing only to a tight tolerance.
    EXPECT_LT(field(rr.get(), "vanishing_moments"), 6);

    const Array f1 = make_row(bior.first), f2 = make_row(bior.second);
    const Array p = output_of("sigmex_check_filter", {f1.get(), f2.get()});
    EXPECT_EQ(field(p.get(), "suits_DualSplit"), 1);
    EXPECT_EQ(field(p.get(), "analysis_moments"), 2);
    EXPECT_EQ(field(p.get(), "synthesis_moments"), 2);
    EXPECT_EQ(field(p.get(), "suits_CircSplit"), 0);

    // The swapped order is the rbio pair and works too; a pair with a wrong partner does not.
    const Array q = output_of("sigmex_check_filter", {f2.get(), f1.get()});
    EXPECT_EQ(field(q.get(), "perfect_reconstruction"), 1);
    const Array w = output_of("sigmex_check_filter", {f1.get(), f1.get()});
    EXPECT_EQ(field(w.get(), "perfect_reconstruction"), 0);

    // bior1.3's filters without the zero in front reconstruct, but have even lengths.
    sigmex::catalogue_filter b13;
    ASSERT_TRUE(sigmex::find_catalogue_filter("bior1.3", b13));
    const Array e1 = make_row(V(b13.first.begin() + 1, b13.first.end()));
    const Array e2 = make_row(V(b13.second.begin() + 1, b13.second.end()));
    const Array e = output_of("sigmex_check_filter", {e1.get(), e2.get()});
    EXPECT_EQ(field(e.get(), "odd_lengths"), 0);
    EXPECT_EQ(field(e.get(), "suits_DualSplit"), 0);
  }
  EXPECT_EQ(host::live_arrays(), live) << "a report's fields outlived it";

  // The longest filter the check takes, and one tap more: a Haar filter stretched so that its
  // taps lie an odd distance apart (orthonormal, one vanishing moment).
  V stretched(sigmex::kMaxFilterTaps, 0.0);
  // With 2048 places the two taps lie 2047 apart. An even shift other than 0 can never bring them
  // together, so those sums are 0, and shift 0 gives 1/2 + 1/2 = 1.
  stretched.front() = stretched.back() = std::sqrt(0.5);
  const Array longest = make_row(stretched);
  const Array checked = output_of("sigmex_check_filter", {longest.get()});
  ASSERT_TRUE(checked);
  EXPECT_EQ(field(checked.get(), "orthonormal"), 1);
  EXPECT_EQ(field(checked.get(), "vanishing_moments"), 1);
  // One more zero leaves the transform's meaning alone and changes just the length, to 2049, so
  // the refusal can come from nothing but the limit.
  stretched.push_back(0.0);
  const Array too_long = make_row(stretched);
  // The first filter is exactly at the limit and must be accepted, so the message has to name
  // argument 2.
  const host::CallResult second = call("sigmex_check_filter", 1, {longest.get(), too_long.get()});
  EXPECT_EQ(second.message, "sigmex_check_filter requires argument 2 to have at most 2048 taps");

  const Array empty = make_double(0, 0, {}), complex = make_double(1, 2, {1, 1}, {0, 1}),
              h = make_row({1, 1});
  const Array text = Array(mxCreateString("db4"));
  struct Refusal {
    int nlhs;
    std::vector<const mxArray*> inputs;
    const char* reason;
  };
  // Each entry gives the last part of the identifier. The same fault is tried as first and as
  // second argument for the length, and a filter's name is refused by class because this function
  // takes taps.
  for (const Refusal& r : std::vector<Refusal>{{1, {}, "inputCount"},
                                               {1, {h.get(), h.get(), h.get()}, "inputCount"},
                                               {2, {h.get()}, "outputCount"},
                                               {1, {empty.get()}, "filter"},
                                               {1, {h.get(), complex.get()}, "filter"},
                                               {1, {too_long.get()}, "filterLength"},
                                               {1, {h.get(), too_long.get()}, "filterLength"},
                                               {1, {text.get()}, "argumentClass"}}) {
    host::CallResult got = call("sigmex_check_filter", r.nlhs, r.inputs);
    EXPECT_TRUE(got.failed);
    EXPECT_EQ(got.identifier, std::string("sigmex:sigmex_check_filter:") + r.reason) << got.message;
  }
}

}  // namespace
