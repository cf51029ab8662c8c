// libFuzzer entry for sigmex-call's literal parser: the bytes are the text of one argument.
// Every text must end in a well-formed value, which converts to a host array and displays,
// or in a LiteralError that says what is wrong and where; anything else stops the run.
// $SIGMEX_FUZZ_VERBOSE prints every text and its outcome (for replaying a finding).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "literal.h"
#include "literal_check.h"

namespace {

// Small enough that no input spends seconds building one array.
constexpr std::size_t kMaxElements = std::size_t{1} << 12;

bool g_verbose = false;

[[noreturn]] void stop(const std::string& text, const std::string& problem) {
  std::fprintf(stderr, "\nliteral parser: %s\n  text: \"%s\"\n", problem.c_str(), text.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_verbose = std::getenv("SIGMEX_FUZZ_VERBOSE") != nullptr;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (g_verbose) std::fprintf(stderr, "\"%s\"\n", text.c_str());
  std::string problem, outcome;
  try {
    const sigmex::call::Value v = sigmex::call::parse_literal(text, kMaxElements);
    outcome = "a " + std::to_string(v.m) + "x" + std::to_string(v.n) + " value";
    problem = sigmex::fuzz::value_problem(v, kMaxElements);
  } catch (const sigmex::call::LiteralError& e) {
    outcome = e.what();
    problem = sigmex::fuzz::error_problem(text, e.what());
  }
  if (g_verbose) std::fprintf(stderr, "  -> %s\n", outcome.c_str());
  if (!problem.empty()) stop(text, problem + " (" + outcome + ")");
  return 0;
}
