// Shared pieces of the benchmark programs: modules loaded once, seeded inputs.
#ifndef SIGMEX_BENCH_SUPPORT_H
#define SIGMEX_BENCH_SUPPORT_H

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "sigmex_host.h"

namespace sigmex::bench {

inline const host::Module& module(const std::string& name) {
  static std::map<std::string, std::unique_ptr<host::Module>> loaded;
  auto& m = loaded[name];
  if (!m) m = std::make_unique<host::Module>(host::module_path(name));
  return *m;
}

inline std::vector<double> random_values(std::size_t count, unsigned seed = 1) {
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<double> v(count);
  for (double& x : v) x = u(rng);
  return v;
}

// An orthonormal-length stand-in filter: the values do not change the work done.
inline std::vector<double> filter_of_length(int taps) {
  return random_values(static_cast<std::size_t>(taps), 7);
}

}  // namespace sigmex::bench

#endif
