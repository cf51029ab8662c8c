// What every module call must satisfy, whatever its inputs: a result or an error with a
// message, no output slot past max(nlhs, 1) filled, every requested output a full double
// array, the inputs untouched, and no array left alive once the outputs are released. A
// toolbox function (sigmex_check_filter) may also return a 1-by-1 report struct whose fields
// are full double, logical or char arrays.
#ifndef SIGMEX_FUZZ_CALL_CHECK_H
#define SIGMEX_FUZZ_CALL_CHECK_H

#include <cstring>
#include <string>
#include <vector>

#include "call_input.h"
#include "sigmex_host.h"

namespace sigmex::fuzz {

namespace detail {
struct Snapshot {
  std::size_t m, n;
  std::vector<double> re, im;
  bool operator==(const Snapshot& o) const {
    auto bits = [](const std::vector<double>& x, const std::vector<double>& y) {
      return x.size() == y.size() &&
             (x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof(double)) == 0);
    };
    return m == o.m && n == o.n && bits(re, o.re) && bits(im, o.im);
  }
};

inline bool full_double(const mxArray* a) { return mxIsDouble(a) && !mxIsSparse(a); }

inline bool report_struct(const mxArray* a) {
  if (!mxIsStruct(a) || mxGetM(a) != 1 || mxGetN(a) != 1) return false;
  for (int k = 0; k < mxGetNumberOfFields(a); ++k) {
    const mxArray* v = mxGetField(a, 0, mxGetFieldNameByNumber(a, k));
    if (v == nullptr || !(full_double(v) || mxIsLogical(v) || mxIsChar(v))) return false;
  }
  return true;
}

inline Snapshot snapshot(const mxArray* a) {
  const bool d = mxIsDouble(a);
  return Snapshot{mxGetM(a), mxGetN(a), d ? host::real_values(a) : std::vector<double>{},
                  d ? host::imag_values(a) : std::vector<double>{}};
}
}  // namespace detail

struct Checked {
  std::string problem;  // empty when the call kept every rule
  std::string outcome;  // "ok" or the error message
};

inline Checked check_call(const host::Module& module, const Call& call,
                          bool reports_allowed = false) {
  const std::size_t before = host::live_arrays();
  std::vector<detail::Snapshot> inputs;
  for (const auto& a : call.inputs) inputs.push_back(detail::snapshot(a.get()));

  host::CallResult r = module.call(call.nlhs, call.pointers());
  Checked c;
  c.outcome = r.failed ? r.message : "ok";
  auto note = [&c](const std::string& what) {
    if (c.problem.empty()) c.problem = what;
  };
  if (r.wrote_past_slots) note("filled an output slot past max(nlhs, 1)");
  if (r.failed) {
    if (r.message.empty()) note("failed without a message");
    // The loader's own verdicts are broken contracts, not clean errors.
    if (r.message.rfind("unexpected exception", 0) == 0 ||
        r.message == "module returned an array it did not create")
      note(r.message);
  } else {
    for (int k = 0; k < call.nlhs; ++k) {
      const mxArray* out = r.outputs[static_cast<std::size_t>(k)].get();
      if (out == nullptr)
        note("left requested output " + std::to_string(k + 1) + " unset");
      else if (!detail::full_double(out) && !(reports_allowed && detail::report_struct(out)))
        note("returned a non-double output");
    }
  }
  for (std::size_t k = 0; k < inputs.size(); ++k)
    if (!(inputs[k] == detail::snapshot(call.inputs[k].get())))
      note("modified input " + std::to_string(k + 1));
  r.outputs.clear();
  if (host::live_arrays() != before) note("left arrays alive after the call");
  return c;
}

}  // namespace sigmex::fuzz

#endif
