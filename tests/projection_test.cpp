// project_l1_ball against a step-by-step transcription of the root finder (x, lambda and
// pass count bit for bit), against a sort-based projection, and NormBallProj through the
// own host.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <random>
#include <string>

#include "module_call.h"
#include "numeric_support.h"
#include "sigmex/projection.h"
#include "sigmex/simd.h"
#include "simd_paths.h"

namespace {
using namespace sigmex;
using test::same_bits;
using V = std::vector<double>;

// The zero defaults are also the expected answer for a vector already inside the ball: nothing is
// subtracted and no pass is made.
struct Projection {
  V x;
  double lambda = 0;
  int passes = 0;
};

// The root finder as written, one step at a time.
Projection reference_projection(const V& v, double z, double lambda0) {
  const int n = static_cast<int>(v.size());
  Projection out;
  out.x.assign(v.size(), 0.0);
  // The output doubles as the work array. It first receives the magnitudes of the nonzero entries,
  // packed to the front, and the sweeps then reorder them freely, since the last loop rebuilds
  // each entry from v.
  V& w = out.x;
  int c = 0;
  double s = 0, m = 0;
  for (int i = 0; i < n; ++i) {
    if (v[i] != 0) {
      w[c] = std::fabs(v[i]);
      s += w[c];
      if (w[c] > m) m = w[c];
      ++c;
    }
  }
  // The vector is already inside the ball. This also catches an all-zero v with z >= 0, so from
  // here on c is at least 1 and the division by rho_lo is defined.
  if (z >= s) {
    out.x = v;
    return out;
  }
  // The root sought is that of f(t) = sum of max(|v| - t, 0) - z, which falls from s - z at 0 to
  // -z at the largest magnitude. The bracket keeps f_lo >= 0 >= f_hi. Only w[L..R] is still
  // undecided; s_hi and rho_hi hold the sum and count of elements already dropped above lam_hi.
  double lam_lo = 0, f_lo = s - z, lam_hi = m, f_hi = -z, s_hi = 0;
  int rho_lo = c, rho_hi = 0, L = 0, R = c - 1, count = 0;
  double lambda = lambda0;
  bool converged = false;
  // The two-pointer sweep; `visit(e, greater)` sees every element once, in order.
  auto sweep = [&](double t, int* pi, int* pj, const std::function<void(double, bool)>& visit) {
    int i = L, j = R;
    while (i <= j) {
      while (i <= R && w[i] <= t) {
        visit(w[i], false);
        ++i;
      }
      while (j >= L && w[j] > t) {
        visit(w[j], true);
        --j;
      }
      // Both inner loops have stopped, so w[i] belongs right and w[j] left. They are visited
      // before the swap, greater one first. The visiting order fixes the order of summation and
      // with it the last bits of the sums. Afterwards L..j holds the values <= t and i..R the
      // greater ones.
      if (i < j) {
        visit(w[i], true);
        visit(w[j], false);
        std::swap(w[i], w[j]);
        ++i;
        --j;
      }
    }
    *pi = i;
    *pj = j;
  };
  // A warm start counts only strictly between 0 and the largest magnitude; otherwise it is
  // ignored. With magnitudes 3, 1, 0.5, both 5 and -1 therefore run like a start at 0. This
  // evaluation does not add to the pass count.
  if (0 < lambda0 && lambda0 < m) {
    double s_w = 0;
    int i, j;
    sweep(lambda0, &i, &j, [&](double e, bool greater) {
      if (greater) s_w += e;
    });
    const int rho_w = (R - j) + rho_hi;
    s_w = s_w + s_hi;
    const double f_w = s_w - lambda0 * rho_w - z;
    if (std::fabs(f_w) < 1e-8) converged = true;
    // A negative value puts the root below lambda0, so the greater elements leave the window and
    // live on in s_hi and rho_hi. Otherwise the elements <= lambda0 leave; they contribute nothing
    // at larger thresholds.
    if (f_w < 0) {
      lam_hi = lambda0, s_hi = s_w, rho_hi = rho_w, f_hi = f_w, R = j;
    } else {
      lam_lo = lambda0, rho_lo = rho_w, f_lo = f_w, L = i;
    }
    // With no magnitude left between the bounds f is a straight line there, and its root follows
    // directly from the sum and count above lambda0.
    if (R - L + 1 == 0) {
      lambda = (s_w - z) / rho_w;
      converged = true;
    }
  }
  while (!converged) {
    ++count;
    // Turns an endless search into a test failure instead of a hang.
    if (count > 100000) {
      ADD_FAILURE() << "transcription did not stop";
      break;
    }
    // f is convex and piecewise linear. A tangent step from either bound therefore lands at or
    // below the root, and the larger of the two is kept. The chord through both bounds lands at or
    // above it. For 3, 1, 0.5 with z = 2 this gives lt = 0.833 and ls = 1.667, so the first trial
    // is 1.25.
    double lt = lam_lo + f_lo / rho_lo;
    if (rho_hi != 0 && lt < lam_hi + f_hi / rho_hi) lt = lam_hi + f_hi / rho_hi;
    const double ls = lam_hi - f_hi * (lam_hi - lam_lo) / (f_hi - f_lo);
    if (std::fabs(lt - ls) <= 1e-8) {
      lambda = lt;
      break;
    }
    lambda = (lt + ls) / 2;
    double s_t = 0, s_m = 0, s_s = 0;
    int c_t = 0, c_m = 0, c_s = 0, i, j;
    sweep(lambda, &i, &j, [&](double e, bool greater) {
      if (!greater) {
        if (e > lt) c_t += 1, s_t += e;
      } else if (e > ls) {
        c_s += 1, s_s += e;
      } else {
        c_m += 1, s_m += e;
      }
    });
    // The sweep sorted the elements into three separate bands. These lines make the sums
    // cumulative, using lt <= lambda <= ls: above ls, then above lambda, then above lt. The
    // elements dropped earlier enter through s_hi and rho_hi and so count in all three.
    s_s += s_hi, c_s += rho_hi;
    s_m += s_s, c_m += c_s;
    s_t += s_m, c_t += c_m;
    const double f_s = s_s - ls * c_s - z, f_m = s_m - lambda * c_m - z, f_t = s_t - lt * c_t - z;
    if (std::fabs(f_m) < 1e-8) break;
    if (std::fabs(f_s) < 1e-8) {
      lambda = ls;
      break;
    }
    if (std::fabs(f_t) < 1e-8) {
      lambda = lt;
      break;
    }
    // The root lies between lt and lambda, so those become the new bracket. Elements above lambda
    // are already in s_m and c_m and can be cut off by R = j.
    if (f_m < 0) {
      lam_hi = lambda, s_hi = s_m, rho_hi = c_m, f_hi = f_m;
      lam_lo = lt, rho_lo = c_t, f_lo = f_t;
      R = j;
      int a = L, k = R;
      while (a <= k) {
        while (a <= R && w[a] <= lt) ++a;
        while (k >= L && w[k] > lt) --k;
        // Keeps the elements above lt at the right end. A kept value overwrites one that is <= lt,
        // which is lost on purpose, since it cannot contribute to later sums.
        if (a < k) w[k] = w[a], ++a, --k;
      }
      L = a;
    } else {
      // Mirror case: the root lies between lambda and ls. Elements above ls are covered by s_s and
      // c_s, so the kept ones are packed to the left and R moves down.
      lam_lo = lambda, rho_lo = c_m, f_lo = f_m;
      lam_hi = ls, s_hi = s_s, rho_hi = c_s, f_hi = f_s;
      L = i;
      int a = L, k = R;
      while (a <= k) {
        while (a <= R && w[a] <= ls) ++a;
        while (k >= L && w[k] > ls) --k;
        if (a < k) w[a] = w[k], ++a, --k;
      }
      R = k;
    }
    // For magnitudes 5, 3, 1 and z = 4 the first trial is 2.222 and lt is 1.667, so no element
    // remains between them. The answer is (8 - 4) / 2 = 2 after one pass.
    if (R - L + 1 == 0) {
      lambda = (s_m - z) / c_m;
      break;
    }
  }
  for (int i = 0; i < n; ++i)
    w[i] = v[i] > lambda ? v[i] - lambda : (v[i] < -lambda ? v[i] + lambda : 0.0);
  out.lambda = lambda;
  out.passes = count;
  return out;
}

// Expects the projected status, so it suits only radii z >= 0. The guards must come back unchanged
// and are cut off before the result is compared.
Projection run_kernel(const V& v, double z, double lambda0) {
  Projection p;
  V x(v.size() + 2, 123.0);  // guards on both sides
  const L1Status status = project_l1_ball(v.data(), x.data() + 1, &p.lambda, &p.passes,
                                          static_cast<int>(v.size()), z, lambda0);
  EXPECT_EQ(status, L1Status::projected);
  EXPECT_EQ(x.front(), 123.0);
  EXPECT_EQ(x.back(), 123.0);
  p.x.assign(x.begin() + 1, x.end() - 1);
  return p;
}

// Threshold of the projection by sorting the magnitudes.
double sorted_threshold(const V& v, double z) {
  V a(v.size());
  std::transform(v.begin(), v.end(), a.begin(), [](double e) { return std::fabs(e); });
  std::sort(a.begin(), a.end(), std::greater<double>());
  double sum = 0, theta = 0;
  // The last k with a[k] > t wins: the k + 1 largest magnitudes then stay positive after
  // subtracting t. For 3, 1, 0.5 and z = 2, k = 0 gives t = 1, and the next two fail with 1 > 1
  // and 0.5 > 0.833. A radius beyond the norm gives negative t, which the final max turns into 0.
  for (std::size_t k = 0; k < a.size(); ++k) {
    sum += a[k];
    const double t = (sum - z) / static_cast<double>(k + 1);
    if (a[k] > t) theta = t;
  }
  return std::max(theta, 0.0);
}

// Inputs that stress the root finder: plain, with zeros, with many ties, and at large
// and small scales.
V input(std::size_t n, int kind, unsigned seed) {
  V v = test::random_vector(n, seed);
  for (std::size_t i = 0; i < n; ++i) {
    if (kind == 1 && i % 3 == 0) v[i] = 0.0;
    // Quarter steps create the ties, and entries below 1/8 in magnitude become zeros as well.
    if (kind == 2) v[i] = std::round(v[i] * 4) / 4;
    if (kind == 3) v[i] *= 1e9;
    if (kind == 4) v[i] *= 1e-9;
  }
  return v;
}

class ProjectL1BallPaths : public test::SimdPathTest {};

// Checks each result twice: bit for bit against the transcription, which also has to take the same
// number of passes, and by tolerance against the sorted threshold, which shares no steps with the
// root finder.
TEST_P(ProjectL1BallPaths, MatchesTranscriptionAndSortedProjection) {
  unsigned seed = 1;
  for (std::size_t n : {1, 2, 3, 5, 8, 17, 100, 1000, 20000}) {
    for (int kind = 0; kind < 5; ++kind) {
      const V v = input(n, kind, seed++);
      double l1 = 0, largest = 0;
      for (double e : v) l1 += std::fabs(e), largest = std::max(largest, std::fabs(e));
      for (double fraction : {0.0, 1e-6, 0.1, 0.5, 0.97, 1.0, 2.0}) {
        const double z = fraction * l1;
        // Every threshold from max|v| up solves z = 0; the root finder reaches max|v|.
        const double exact = z == 0 ? largest : sorted_threshold(v, z);
        for (double lambda0 :
             {0.0, -1.0, exact, 0.5 * exact, 1.01 * exact, largest, 0.5 * largest}) {
          SCOPED_TRACE("n=" + std::to_string(n) + " kind=" + std::to_string(kind) +
                       " z/l1=" + std::to_string(fraction) + " lambda0=" + std::to_string(lambda0));
          const Projection got = run_kernel(v, z, lambda0);
          const Projection want = reference_projection(v, z, lambda0);
          ASSERT_TRUE(same_bits(got.x, want.x));
          ASSERT_TRUE(same_bits({got.lambda}, {want.lambda}));
          ASSERT_EQ(got.passes, want.passes);
          // Optimality: the threshold of the sorted projection and the radius met, to the
          // root finder's absolute tolerance of 1e-8 (coarse at tiny scales by design).
          const double tol = 1e-8 + 1e-12 * largest;
          EXPECT_NEAR(got.lambda, exact, tol);
          // Only a radius below the norm is met exactly; otherwise the vector is returned as it
          // was, with a norm that may be smaller. An error in lambda shifts each entry by as much,
          // hence the factor n.
          if (z < l1) {
            double norm = 0;
            for (double e : got.x) norm += std::fabs(e);
            EXPECT_NEAR(norm, z, static_cast<double>(n) * tol);
          }
        }
      }
    }
  }
}

// The TEST_P body above has no parameter values without this, so it would not run on any path.
INSTANTIATE_TEST_SUITE_P(AllPaths, ProjectL1BallPaths,
                         ::testing::ValuesIn(test::available_simd_paths()), test::simd_path_name);

TEST(ProjectL1Ball, StopsWhenRoundingPinsTheSearch) {
  // At 1e15 the sums move in steps of 2 or more, so no trial meets the 1e-8 tests and a
  // pass comes back to exactly the state it started from.
  V v(17, 1e15);
  v.push_back(1e-16);
  v.push_back(-1e-16);
  const Projection p = run_kernel(v, 0.99, 0);
  // Doubles near 1e15 are 0.125 apart, so the exact threshold, about 0.058 below 1e15, cannot be
  // represented. The tolerance of 0.25 is two such steps. The transcription is not compared here,
  // because its loop has only the pass limit against a repeating state.
  EXPECT_NEAR(p.lambda, 1e15 - 0.99 / 17, 0.25);
  EXPECT_LT(p.passes, 10);
  for (double e : p.x) EXPECT_TRUE(e >= 0 && e <= 0.25) << e;
}

TEST(ProjectL1Ball, NegativeRadiusWritesNothing) {
  V x = {7, 7};
  double lambda = 9;
  int passes = 9;
  const V v = {1, 2};
  // Even -1e-300 counts as negative; there is no tolerance around zero. The prefilled 7 and 9
  // values must survive the call.
  EXPECT_EQ(project_l1_ball(v.data(), x.data(), &lambda, &passes, 2, -1e-300, 0),
            L1Status::negative_radius);
  EXPECT_EQ(x, V({7, 7}));
  EXPECT_EQ(lambda, 9);
  EXPECT_EQ(passes, 9);
}

using test::Array;
using test::call;
using test::error_of;
using test::make_scalar;

TEST(NormBallProjModule, Examples) {
  struct Case {
    V v;
    double z, lambda0;
    V x;
    double lambda, passes;
  };
  // The columns are v, z, lambda0, x, lambda and passes. In the first row only 3 exceeds the
  // threshold 1, leaving 2, which is the radius. With z = 0 the threshold is the largest
  // magnitude, 4, and nothing remains.
  const std::vector<Case> cases = {
      {{3, -1, 0.5}, 2, 0, {2, 0, 0}, 1, 2},
      {{3, -1, 0.5}, 2, 1, {2, 0, 0}, 1, 0},  // the warm start is the root
      {{3, -1, 0.5}, 2, 5, {2, 0, 0}, 1, 2},
      {{3, -1, 0.5}, 2, -1, {2, 0, 0}, 1, 2},
      {{5, 0, -3, 1}, 4, 0, {3, 0, -1, 0}, 2, 1},
      {{5, 0, -3, 1}, 4, 2, {3, 0, -1, 0}, 2, 0},
      {{1, 1, 1, 1}, 2, 0, {0.5, 0.5, 0.5, 0.5}, 0.5, 1},
      {{0, 0, 4}, 0, 0, {0, 0, 0}, 4, 1},
      {{0, 0, 4}, 1, 0, {0, 0, 1}, 3, 1},
      {{3, -1, 0.5}, 5, 0, {3, -1, 0.5}, 0, 0},  // inside the ball
      {{0, 0, 0}, 0, 0, {0, 0, 0}, 0, 0},
      {{3, -1, 0.5}, std::numeric_limits<double>::infinity(), 0, {3, -1, 0.5}, 0, 0},
  };
  for (const Case& c : cases) {
    Array v = test::make_row(c.v), n = make_scalar(static_cast<double>(c.v.size()));
    Array z = make_scalar(c.z), l0 = make_scalar(c.lambda0);
    host::CallResult r = call("NormBallProj", 3, {v.get(), n.get(), z.get(), l0.get()});
    // Must be an ASSERT: after a failed call the outputs read below would not be valid results.
    ASSERT_FALSE(r.failed) << r.message;
    EXPECT_EQ(test::shape_of(r.outputs[0].get()), (test::Shape{c.v.size(), 1}));
    EXPECT_EQ(host::real_values(r.outputs[0].get()), c.x) << c.z << " " << c.lambda0;
    EXPECT_EQ(host::real_values(r.outputs[1].get()), V({c.lambda})) << c.z << " " << c.lambda0;
    EXPECT_EQ(host::real_values(r.outputs[2].get()), V({c.passes})) << c.z << " " << c.lambda0;
  }
}

TEST(NormBallProjModule, OutputsConsoleAndLength) {
  Array v = test::make_double(2, 2, {3, -1, 0.5, 9}), three = make_scalar(3.9);
  Array z = make_scalar(2), l0 = make_scalar(0), neg = make_scalar(-1);
  // Only the requested outputs are filled; n is truncated and counts stored values.
  for (int nlhs : {0, 1, 2, 3}) {
    host::CallResult r = call("NormBallProj", nlhs, {v.get(), three.get(), z.get(), l0.get()});
    ASSERT_FALSE(r.failed) << r.message;
    for (int k = 0; k < std::max(nlhs, 1); ++k) EXPECT_TRUE(r.outputs[k]) << nlhs << " " << k;
    EXPECT_EQ(host::real_values(r.outputs[0].get()), V({2, 0, 0}));
  }
  host::clear_console();
  // A negative radius is not an error here. The call succeeds, prints a notice and returns n zeros
  // with lambda and passes 0. Clearing the console first keeps earlier text out of the comparison.
  host::CallResult r = call("NormBallProj", 3, {v.get(), three.get(), neg.get(), l0.get()});
  ASSERT_FALSE(r.failed);
  EXPECT_EQ(host::console(), "\n z should be nonnegative!");
  EXPECT_EQ(host::real_values(r.outputs[0].get()), V({0, 0, 0}));
  EXPECT_EQ(host::real_values(r.outputs[1].get()), V({0}));
  EXPECT_EQ(host::real_values(r.outputs[2].get()), V({0}));
}

TEST(NormBallProjModule, Rejections) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  Array v = test::make_row({3, -1, 0.5}), n3 = make_scalar(3), z = make_scalar(2),
        l0 = make_scalar(0);
  // 0.9 is truncated to 0 and falls below the minimum, 4 exceeds the three stored values, and NaN
  // and 1e20 must end in the same length message.
  Array n0 = make_scalar(0.9), n4 = make_scalar(4), nnan = make_scalar(nan),
        nbig = make_scalar(1e20);
  Array vnan = test::make_row({3, nan, 0.5}), vinf = test::make_row({3, -inf, 0.5});
  // Each entry is finite, but the magnitudes add up to about 2e308, beyond the largest double of
  // about 1.8e308. The sum overflows, so this has its own message.
  Array vhuge = test::make_row({1e308, -1e308, 1});
  // Longer rows put the bad values inside the gateway's four-way unrolled sweep.
  Array vnan9 = test::make_row({1, 2, 3, 4, 5, nan, 7, 8, 9}), n9 = make_scalar(9);
  Array vinf9 = test::make_row({1, 2, 3, 4, 5, 6, 7, inf, 9});
  Array vhuge5 = test::make_row({1, 1e308, -1e308, 1, 1}), n5 = make_scalar(5);
  Array vlate = test::make_row({3, 1, nan});  // beyond n = 2, never read
  Array n2 = make_scalar(2), znan = make_scalar(nan), empty = test::make_double(0, 0, {});
  Array ints = host::make_of_class(mxINT32_CLASS, 1, 3),
        text = host::make_of_class(mxCHAR_CLASS, 1, 1);
  const std::string inputs = "NormBallProj requires four input arguments.";
  const std::string length = "NormBallProj requires 1 <= n <= numel(v)";
  const std::string finite = "NormBallProj requires finite values in v(1:n)";
  struct Case {
    int nlhs;
    std::vector<const mxArray*> in;
    std::string message;
  };
  const std::vector<Case> cases = {
      {1, {}, inputs},
      {1, {v.get(), n3.get(), z.get()}, inputs},
      {1, {v.get(), n3.get(), z.get(), l0.get(), l0.get()}, inputs},
      {4,
       {v.get(), n3.get(), z.get(), l0.get()},
       "NormBallProj requires at most three output arguments."},
      {1, {v.get(), n0.get(), z.get(), l0.get()}, length},
      {1, {v.get(), n4.get(), z.get(), l0.get()}, length},
      {1, {v.get(), nnan.get(), z.get(), l0.get()}, length},
      {1, {v.get(), nbig.get(), z.get(), l0.get()}, length},
      {1, {empty.get(), n3.get(), z.get(), l0.get()}, length},
      {1, {vnan.get(), n3.get(), z.get(), l0.get()}, finite},
      {1, {vinf.get(), n3.get(), z.get(), l0.get()}, finite},
      {1, {vnan9.get(), n9.get(), z.get(), l0.get()}, finite},
      {1, {vinf9.get(), n9.get(), z.get(), l0.get()}, finite},
      {1,
       {vhuge.get(), n3.get(), z.get(), l0.get()},
       "NormBallProj requires sum(abs(v(1:n))) to be finite"},
      {1,
       {vhuge5.get(), n5.get(), z.get(), l0.get()},
       "NormBallProj requires sum(abs(v(1:n))) to be finite"},
      {1,
       {v.get(), n3.get(), znan.get(), l0.get()},
       "NormBallProj requires a radius z that is not NaN"},
      {1,
       {ints.get(), n3.get(), z.get(), l0.get()},
       "NormBallProj requires argument 1 to be a full double array"},
      {1,
       {v.get(), n3.get(), empty.get(), l0.get()},
       "NormBallProj requires argument 3 to be a numeric scalar"},
      {1,
       {v.get(), n3.get(), z.get(), text.get()},
       "NormBallProj requires argument 4 to be a numeric scalar"},
      {1, {vlate.get(), n2.get(), z.get(), l0.get()}, ""},
  };
  // An empty message stands for a call that succeeds, as in the last case, whose NaN lies outside
  // the first two values.
  for (const Case& c : cases) EXPECT_EQ(error_of("NormBallProj", c.nlhs, c.in), c.message);
}

}  // namespace
