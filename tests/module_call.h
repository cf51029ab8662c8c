// Calling modules of this build through the own host, for the module tests.
#ifndef SIGMEX_TESTS_MODULE_CALL_H
#define SIGMEX_TESTS_MODULE_CALL_H

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sigmex_host.h"

namespace sigmex::test {

using host::Array;
using host::make_column;
using host::make_double;
using host::make_row;
using host::make_scalar;

inline const host::Module& module(const std::string& name) {
  static std::map<std::string, std::unique_ptr<host::Module>> loaded;
  auto& m = loaded[name];
  if (!m) m = std::make_unique<host::Module>(host::module_path(name));
  return *m;
}

// Calls `name` and checks what every call must satisfy: no slot past max(nlhs, 1) filled,
// and, when it fails, a message and no array left behind.
inline host::CallResult call(const std::string& name, int nlhs,
                             const std::vector<const mxArray*>& inputs) {
  const std::size_t before = host::live_arrays();
  host::CallResult r = module(name).call(nlhs, inputs);
  EXPECT_FALSE(r.wrote_past_slots) << name;
  if (r.failed) {
    EXPECT_FALSE(r.message.empty()) << name;
    EXPECT_EQ(host::live_arrays(), before) << name << " left arrays behind: " << r.message;
  }
  return r;
}

// The message of a call that must fail ("" if it succeeded).
inline std::string error_of(const std::string& name, int nlhs,
                            const std::vector<const mxArray*>& inputs) {
  host::CallResult r = call(name, nlhs, inputs);
  return r.failed ? r.message : std::string();
}

// The single output of a call that must succeed.
inline Array output_of(const std::string& name, const std::vector<const mxArray*>& inputs) {
  host::CallResult r = call(name, 1, inputs);
  EXPECT_FALSE(r.failed) << name << ": " << r.message;
  if (r.failed || r.outputs.empty()) return Array();
  return std::move(r.outputs[0]);
}

struct Shape {
  std::size_t m, n;
  bool operator==(const Shape& o) const { return m == o.m && n == o.n; }
};
inline Shape shape_of(const mxArray* a) { return Shape{mxGetM(a), mxGetN(a)}; }
inline std::ostream& operator<<(std::ostream& os, const Shape& s) {
  return os << s.m << "x" << s.n;
}

}  // namespace sigmex::test

#endif
