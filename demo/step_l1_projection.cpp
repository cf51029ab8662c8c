// Projection of a million values onto an l1 ball with NormBallProj, then a nearby radius
// started from the threshold just found.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "demo.h"

namespace {
using namespace sigmex;

// Projects one large noise vector twice and compares the work done. The first call starts from
// threshold 0, and the threshold it returns starts the second call, whose radius is 2 percent
// larger. A result holds the projected vector with its threshold, pass count and wall time, and
// the l1 norm printed for it is summed afresh from the vector.
struct Projected {
  host::Array x;
  double lambda, passes, ms;
};

Projected project(const host::Module& m, const host::Array& v, double n, double z, double lambda0) {
  host::Array count = host::make_scalar(n), radius = host::make_scalar(z),
              start = host::make_scalar(lambda0);
  const double t0 = demo::seconds_now();
  host::CallResult r = m.call(3, {v.get(), count.get(), radius.get(), start.get()});
  const double ms = (demo::seconds_now() - t0) * 1e3;
  if (r.failed) {
    std::fprintf(stderr, "NormBallProj failed: %s\n", r.message.c_str());
    std::exit(1);
  }
  // The two scalars are read out before r goes out of scope with its arrays; the vector is moved
  // out instead of copied.
  return {std::move(r.outputs[0]), *mxGetPr(r.outputs[1].get()), *mxGetPr(r.outputs[2].get()), ms};
}

void report(const char* what, double z, const Projected& p) {
  double norm = 0;
  long kept = 0;
  for (double e : host::real_values(p.x.get())) {
    norm += std::fabs(e);
    kept += e != 0;
  }
  std::printf("%-11s z = %8.1f: lambda = %.6f, %.0f passes, %ld nonzero, sum|x| = %.6f, %.1f ms\n",
              what, z, p.lambda, p.passes, kept, norm, p.ms);
}

void run() {
  const std::size_t n = 1000000;
  const std::vector<double> v = demo::gaussian_noise(n, 60);
  double l1 = 0;
  for (double e : v) l1 += std::fabs(e);
  host::Array vector = host::make_column(v);
  host::Module m(host::module_path("NormBallProj"));

  std::printf("v: %zu standard normal values, sum|v| = %.1f\n", n, l1);
  // One percent of sum|v| puts v well outside both balls, so the threshold has to be positive.
  const double z = 0.01 * l1;
  const Projected cold = project(m, vector, static_cast<double>(n), z, 0);
  report("cold start", z, cold);
  // A larger radius needs a smaller threshold, so cold.lambda starts slightly above the new
  // answer, far closer than 0.
  const Projected warm = project(m, vector, static_cast<double>(n), 1.02 * z, cold.lambda);
  report("warm start", 1.02 * z, warm);

  const std::vector<double> x = host::real_values(cold.x.get());
  long nonzero = 0;
  for (double e : x) nonzero += e != 0;
  char achieved[128];
  std::snprintf(achieved, sizeof achieved,
                "%zu values onto radius 1%% of sum|v|: %ld nonzero, warm start %.0f vs %.0f passes",
                n, nonzero, warm.passes, cold.passes);
  demo::record(achieved);
}
}  // namespace

SIGMEX_DEMO_STEP(60, "Projection onto the l1 ball (NormBallProj)", run);
