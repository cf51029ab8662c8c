// libFuzzer entry: calls one module (named by $SIGMEX_FUZZ_MODULE) through the own host with
// a call decoded from the fuzzer's bytes, and stops on anything a call must never do.
// $SIGMEX_FUZZ_VERBOSE prints every call and its outcome (for replaying a finding).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "call_check.h"
#include "call_input.h"
#include "sigmex_host.h"

namespace {
std::unique_ptr<sigmex::host::Module> g_module;
std::string g_name;
bool g_verbose = false;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* name = std::getenv("SIGMEX_FUZZ_MODULE");
  if (name == nullptr || *name == '\0') {
    std::fprintf(stderr, "set SIGMEX_FUZZ_MODULE to the module to fuzz, e.g. CircSplit\n");
    std::exit(2);
  }
  g_name = name;
  g_verbose = std::getenv("SIGMEX_FUZZ_VERBOSE") != nullptr;
  // Loaded before fuzzing starts, so its coverage counters are registered.
  g_module = std::make_unique<sigmex::host::Module>(sigmex::host::module_path(g_name));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const sigmex::fuzz::Call call = sigmex::fuzz::decode_call(data, size);
  if (g_verbose) std::fprintf(stderr, "%s(%s)\n", g_name.c_str(), call.description.c_str());
  // The toolbox functions (sigmex_*) may return a report struct.
  const bool reports = g_name.rfind("sigmex_", 0) == 0;
  const sigmex::fuzz::Checked c = sigmex::fuzz::check_call(*g_module, call, reports);
  // What calls print (notices, warnings) is not checked; keep it from piling up.
  sigmex::host::clear_console();
  if (g_verbose) std::fprintf(stderr, "  -> %s\n", c.outcome.c_str());
  if (!c.problem.empty()) {
    std::fprintf(stderr, "\n%s: %s\n  call: %s\n  outcome: %s\n", g_name.c_str(), c.problem.c_str(),
                 call.description.c_str(), c.outcome.c_str());
    std::abort();
  }
  return 0;
}
