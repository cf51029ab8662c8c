// libFuzzer entry: calls one module (named by $SIGMEX_FUZZ_MODULE) through the own host with
// a call decoded from the fuzzer's bytes, and stops on anything a call must never do.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "call_input.h"
#include "sigmex_host.h"

namespace {
using namespace sigmex;

std::unique_ptr<host::Module> g_module;
std::string g_name;
bool g_verbose = false;

struct Snapshot {
  std::size_t m, n;
  std::vector<double> re, im;
};

Snapshot snapshot(const mxArray* a) {
  return Snapshot{mxGetM(a), mxGetN(a), mxIsDouble(a) ? host::real_values(a) : std::vector<double>{},
                  mxIsDouble(a) ? host::imag_values(a) : std::vector<double>{}};
}

bool same(const Snapshot& a, const Snapshot& b) {
  auto bits = [](const std::vector<double>& x, const std::vector<double>& y) {
    return x.size() == y.size() && (x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof(double)) == 0);
  };
  return a.m == b.m && a.n == b.n && bits(a.re, b.re) && bits(a.im, b.im);
}

[[noreturn]] void finding(const fuzz::Call& call, const std::string& what) {
  std::fprintf(stderr, "\n%s: %s\n  call: %s\n", g_name.c_str(), what.c_str(),
               call.description.c_str());
  std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* name = std::getenv("SIGMEX_FUZZ_MODULE");
  if (name == nullptr || *name == '\0') {
    std::fprintf(stderr, "set SIGMEX_FUZZ_MODULE to the module to fuzz, e.g. CircSplit\n");
    std::exit(2);
  }
  g_name = name;
  g_verbose = std::getenv("SIGMEX_FUZZ_VERBOSE") != nullptr;
  g_module = std::make_unique<host::Module>(host::module_path(g_name));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Call call = fuzz::decode_call(data, size);
  const std::size_t before = host::live_arrays();
  std::vector<Snapshot> inputs_before;
  for (const auto& a : call.inputs) inputs_before.push_back(snapshot(a.get()));

  host::CallResult r = g_module->call(call.nlhs, call.pointers());
  if (g_verbose)
    std::fprintf(stderr, "%s(%s): %s\n", g_name.c_str(), call.description.c_str(),
                 r.failed ? r.message.c_str() : "ok");

  if (r.wrote_past_slots) finding(call, "filled an output slot past max(nlhs, 1)");
  if (r.failed) {
    if (r.message.empty()) finding(call, "failed without a message");
    // The loader's own verdicts, not the module's: a broken contract, not a clean error.
    if (r.message.rfind("unexpected exception", 0) == 0 ||
        r.message == "module returned an array it did not create")
      finding(call, r.message);
  } else {
    for (int k = 0; k < call.nlhs; ++k) {
      const mxArray* out = r.outputs[static_cast<std::size_t>(k)].get();
      if (out == nullptr) finding(call, "left requested output " + std::to_string(k + 1) + " unset");
      if (!mxIsDouble(out) || mxIsSparse(out)) finding(call, "returned a non-double output");
    }
  }
  for (std::size_t k = 0; k < call.inputs.size(); ++k)
    if (!same(inputs_before[k], snapshot(call.inputs[k].get())))
      finding(call, "modified input " + std::to_string(k + 1));

  r.outputs.clear();
  if (host::live_arrays() != before) finding(call, "left arrays alive after the call");
  return 0;
}
