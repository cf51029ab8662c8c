// sigmex-call: calls one module of this build on arguments written as Octave literals and
// prints the results as Octave would.
#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "arrays.h"
#include "display.h"
#include "literal.h"
#include "options.h"
#include "sigmex_host.h"

namespace {
using namespace sigmex;

constexpr const char* kUsage =
    "usage: sigmex-call <Module> [argument ...] [--nargout N] [--modules DIR]\n"
    "       (options anywhere on the line; -- ends them)\n"
    "       sigmex-call --list [--modules DIR]\n"
    "       sigmex-call --help\n";

constexpr const char* kHelp =
    "\n"
    "Calls a sigmex module of this build, as the host would, on arguments written as\n"
    "Octave literals, and prints its results in Octave's short format.\n"
    "\n"
    "  sigmex-call CircSplit \"[1 2 3 4]\" 0 \"[1 1]/sqrt(2)\"\n"
    "  sigmex-call Form_Gradient \"[1 2; 3 4]\" --nargout 2\n"
    "\n"
    "Literals: numbers (3, -0.5, 1e-3, NaN, Inf, -0, pi), complex numbers (2i, 1+2i),\n"
    "matrices [1 2 3], [1, 2; 3, 4], ranges 1:8 and 0:0.25:1, transposes [1 2 3]',\n"
    "strings 'abc' (char arrays), true and false (logical), [] (empty),\n"
    "int8(..) .. uint64(..), single(..), logical(..), char(..), zeros(m, n), ones(m, n),\n"
    "reshape(x, m, n), sqrt, exp, sin, cos, abs, and + - .* ./ .^ (* / ^ with a scalar).\n"
    "Quote each literal for the shell.\n"
    "\n"
    "Options may stand anywhere on the line, before or after the arguments. Words such as\n"
    "-1 or \"-[1 2]\" are arguments, not options; after -- every word is the module name or\n"
    "an argument, even one that starts with --.\n"
    "  --nargout N    request N outputs (default 1; 0 is allowed); also --nargout=N\n"
    "  --modules DIR  load modules from DIR (default: $SIGMEX_MODULE_DIR, else this build's)\n"
    "  --list         list the modules found\n"
    "  --help         this text\n"
    "\n"
    "What the module prints (mexPrintf) is shown on standard output, before its results.\n"
    "\n"
    "Exit status: 0 on success, 1 when the module raises an error, 2 for a usage error,\n"
    "a malformed literal or an unknown module.\n";

// Both error helpers return 2, the exit status, so main can print and leave in one statement. This
// one adds the usage text because the command line itself was wrong.
int usage_error(const std::string& message) {
  std::fprintf(stderr, "sigmex-call: %s\n%s", message.c_str(), kUsage);
  return 2;
}

int input_error(const std::string& message) {
  std::fprintf(stderr, "sigmex-call: %s\n", message.c_str());
  return 2;
}

// Keeps entries longer than ".so" that end in it, so "hadamard.so" gives "hadamard" and a file
// named just ".so" is passed over. A folder that cannot be opened gives an empty list, not an
// error. Sorting is needed because readdir promises no order.
std::vector<std::string> modules_in(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (const dirent* e = readdir(d)) {
      const std::string file = e->d_name;
      if (file.size() > 3 && file.compare(file.size() - 3, 3, ".so") == 0)
        names.push_back(file.substr(0, file.size() - 3));
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool valid_name(const std::string& name) {
  // The cast matters: isalpha and isalnum are undefined for negative char values, which bytes
  // above 127 become where char is signed.
  if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
  // With only letters, digits and underscores allowed, a word such as "../x" or "a.so" cannot pass
  // as a module name.
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

// A long argument is shown by its first characters only; positions still count from its start.
std::string quoted(const std::string& text) {
  // 61 characters come out as the first 60 followed by "...", while exactly 60 are shown whole.
  constexpr std::size_t kShown = 60;
  return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
}

// The own host keeps what a module writes with mexPrintf; it goes out before the results
// (and before an error's message), ending in a newline so the results start on their own line.
void show_console() {
  const std::string& text = host::console();
  if (text.empty()) return;
  std::fwrite(text.data(), 1, text.size(), stdout);
  if (text.back() != '\n') std::fputc('\n', stdout);
  // Flushed because stdout may be buffered: an error message on stderr could otherwise appear
  // ahead of this text.
  std::fflush(stdout);
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out.empty() ? "(none)" : out;
}

}  // namespace

int main(int argc, char** argv) {
  call::Options opt;
  try {
    opt = call::read_options(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const call::UsageError& e) {
    return usage_error(e.what());
  }
  if (opt.help) {
    std::printf("%s%s", kUsage, kHelp);
    return 0;
  }
  // --modules reaches the host through the environment, replacing a value already set there, so
  // this has to come before the module_dir and module_path calls below.
  if (!opt.modules.empty()) setenv("SIGMEX_MODULE_DIR", opt.modules.c_str(), 1);
  const int nargout = opt.nargout;
  const std::string dir = host::module_dir();
  if (opt.list) {
    for (const auto& name : modules_in(dir)) std::printf("%s\n", name.c_str());
    return 0;
  }
  if (opt.words.empty()) return usage_error("no module named");
  const std::string& module = opt.words[0];
  const std::string path = host::module_path(module);
  // The name is checked first, so a malformed one is refused without opening a file. Opening the
  // path tests that the module can be read, which gives a clearer message than a failed load
  // would.
  if (!valid_name(module) || !std::ifstream(path).good())
    return input_error("unknown module '" + module + "' (no " + module + ".so in " + dir +
                       "); modules there: " + joined(modules_in(dir)));

  // These own the arrays and raw below only borrows their pointers, so inputs must stay alive and
  // unchanged until the call has returned.
  std::vector<host::Array> inputs;
  // Word 0 is the module, so a is also the argument's number, counted from 1, in the error
  // message.
  for (std::size_t a = 1; a < opt.words.size(); ++a) {
    const std::string& text = opt.words[a];
    try {
      inputs.push_back(call::to_array(call::parse_literal(text)));
    } catch (const call::LiteralError& e) {
      return input_error("argument " + std::to_string(a) + " is not a valid literal: \"" +
                         quoted(text) + "\": " + e.what());
    }
  }
  std::vector<const mxArray*> raw;
  for (const auto& in : inputs) raw.push_back(in.get());

  try {
    // Declared before the result, so it is destroyed after it: the module is still there while its
    // outputs are printed and released.
    host::Module m(path);
    // Emptied after loading and just before the call, so that show_console prints only what this
    // call wrote.
    host::clear_console();
    host::CallResult r = m.call(nargout, raw);
    show_console();
    if (r.failed) {
      std::fprintf(stderr, "error: %s\n", r.message.c_str());
      if (!r.identifier.empty())
        std::fprintf(stderr, "error identifier: %s\n", r.identifier.c_str());
      // ":outputCount" is 12 characters long, and the size must exceed that, so something has to
      // stand before the colon. The hint is useful here because the user may never have chosen the
      // output count: it is 1 by default.
      if (r.identifier.size() > 12 &&
          r.identifier.compare(r.identifier.size() - 12, 12, ":outputCount") == 0)
        std::fprintf(stderr, "(sigmex-call requests %d output%s; change it with --nargout N)\n",
                     nargout, nargout == 1 ? "" : "s");
      return 1;
    }
    for (std::size_t o = 0; o < r.outputs.size(); ++o) {
      // A missing output is skipped but keeps its number: with the second of three absent, out1
      // and out3 are printed.
      if (!r.outputs[o]) continue;
      const std::string name = r.outputs.size() == 1 ? "ans" : "out" + std::to_string(o + 1);
      // Caught per output, so one that cannot be converted or displayed shows its reason in angle
      // brackets while the others still print, and the exit status stays 0.
      try {
        std::fputs(call::display(name, call::from_array(r.outputs[o].get())).c_str(), stdout);
      } catch (const std::exception& e) {
        std::printf("%s = <%s>\n", name.c_str(), e.what());
      }
    }
  } catch (const std::exception& e) {
    // Reached when the host throws, for instance while loading. An error the module raises comes
    // back through r.failed and exits with 1 instead.
    std::fprintf(stderr, "sigmex-call: %s\n", e.what());
    return 2;
  }
  return 0;
}
