// sigmex-call: calls one module of this build on arguments written as Octave literals and
// prints the results as Octave would.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "arguments.h"
#include "arrays.h"
#include "display.h"
#include "module_folder.h"
#include "options.h"
#include "sigmex_host.h"

namespace {
using namespace sigmex;

// Starts both the usage-error output and the --help text; kHelp opens with an empty line that
// separates the two.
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
    "Quote each literal for the shell. The arguments of one call hold at most 100000000\n"
    "elements together (zeros(1e4) is all of them).\n"
    "\n"
    "Options may stand anywhere on the line, before or after the arguments. Words such as\n"
    "-1 or \"-[1 2]\" are arguments, not options; after -- every word is the module name or\n"
    "an argument, even one that starts with --.\n"
    "  --nargout N    request N outputs (default 1; 0 is allowed); also --nargout=N\n"
    "  --modules DIR  load modules from DIR (default: $SIGMEX_MODULE_DIR, else the folder\n"
    "                 modules beside this program, else the one the build made, while it\n"
    "                 exists)\n"
    "  --list         list the modules found\n"
    "  --help         this text\n"
    "\n"
    "What the module prints (mexPrintf) is shown on standard output, before its results.\n"
    "\n"
    "Exit status: 0 on success, 1 when the module raises an error, 2 for a usage error,\n"
    "a malformed literal, arguments past the bound on elements, an unknown module or no\n"
    "modules folder.\n";

// For a command line that cannot be acted on: the usage text follows the message. The status 2 is
// returned rather than passed to exit, so main can return the call's result directly.
int usage_error(const std::string& message) {
  std::fprintf(stderr, "sigmex-call: %s\n%s", message.c_str(), kUsage);
  return 2;
}

// For a readable command line whose folder, module or arguments are no good; the usage text would
// not help there, so only the message is printed.
int input_error(const std::string& message) {
  std::fprintf(stderr, "sigmex-call: %s\n", message.c_str());
  return 2;
}

// A folder that cannot be opened gives an empty list, which joined() turns into "(none)".
std::vector<std::string> modules_in(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (const dirent* e = readdir(d)) {
      const std::string file = e->d_name;
      // Requiring more than three characters skips a file named just ".so" and keeps size() - 3
      // from wrapping below zero. "hadamard.so" becomes "hadamard".
      if (file.size() > 3 && file.compare(file.size() - 3, 3, ".so") == 0)
        names.push_back(file.substr(0, file.size() - 3));
    }
    closedir(d);
  }
  // readdir returns entries in no particular order; sorting keeps the listing and the error
  // message stable.
  std::sort(names.begin(), names.end());
  return names;
}

// The name becomes part of a path, so only letters, digits and underscores pass, starting with a
// letter: "../x" or "a/b" never reaches the file system. The casts matter because isalpha and
// isalnum are undefined for negative char values.
bool valid_name(const std::string& name) {
  if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

// The build puts the program beside its modules folder; a build tree moved elsewhere keeps
// them together, while the folder the build was made in may be gone.
std::string beside_program() {
  std::string path(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  // readlink adds no terminator and cuts a long path silently, so a result that fills the buffer
  // counts as failure. The empty string returned then is skipped by find_module_folder.
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return "";
  path.resize(static_cast<std::size_t>(length));
  const std::size_t slash = path.rfind('/');
  // For a program at /opt/b/sigmex-call this gives /opt/b/modules, whether or not that folder
  // exists.
  return slash == std::string::npos ? "" : path.substr(0, slash) + "/modules";
}

// The own host keeps what a module writes with mexPrintf; it goes out before the results
// (and before an error's message), ending in a newline so the results start on their own line.
void show_console() {
  const std::string& text = host::console();
  if (text.empty()) return;
  std::fwrite(text.data(), 1, text.size(), stdout);
  if (text.back() != '\n') std::fputc('\n', stdout);
  // Without the flush, buffered text could appear after an error message, which goes to stderr.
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
  // Answered before any folder is looked for, so help works even where no modules exist.
  if (opt.help) {
    std::printf("%s%s", kUsage, kHelp);
    return 0;
  }
  const int nargout = opt.nargout;
  if (!opt.list && opt.words.empty()) return usage_error("no module named");
  call::ModuleFolder folder;
  try {
    const char* variable = std::getenv("SIGMEX_MODULE_DIR");
    // An unset variable is passed as an empty string, so unset and empty both mean "not given".
    folder = call::find_module_folder(opt.modules, variable != nullptr ? variable : "",
                                      {beside_program(), host::module_dir()});
  } catch (const call::ModuleFolderError& e) {
    return input_error(e.what());
  }
  // The own host and the toolbox functions load modules from the same folder.
  setenv("SIGMEX_MODULE_DIR", folder.path.c_str(), 1);
  const std::string& dir = folder.path;
  // A folder named by the caller is taken as given, so a mistyped one is reported as such.
  const std::string no_folder = call::is_folder(dir)
                                    ? ""
                                    : dir + ", which is not a folder (named by " + folder.named_by +
                                          "); " + call::kNameAFolder;
  if (opt.list) {
    if (!no_folder.empty()) return input_error("no modules to list in " + no_folder);
    for (const auto& name : modules_in(dir)) std::printf("%s\n", name.c_str());
    return 0;
  }
  const std::string& module = opt.words[0];
  const std::string path = dir + "/" + module + ".so";
  // The name is checked first, so an invalid one is never opened. Trying to open the file here
  // reports a missing module with the list of those present, apart from a module that exists but
  // fails to load.
  if (!valid_name(module) || !std::ifstream(path).good())
    return input_error(no_folder.empty()
                           ? "unknown module '" + module + "' (no " + module + ".so in " + dir +
                                 "); modules there: " + joined(modules_in(dir))
                           : "no " + module + ".so in " + no_folder);

  // Owns the argument arrays; raw below only borrows their pointers, so inputs must stay alive and
  // unchanged until the call is over.
  std::vector<host::Array> inputs;
  try {
    inputs = call::read_arguments(std::vector<std::string>(opt.words.begin() + 1, opt.words.end()));
  } catch (const call::ArgumentError& e) {
    return input_error(e.what());
  }
  std::vector<const mxArray*> raw;
  for (const auto& in : inputs) raw.push_back(in.get());

  try {
    host::Module m(path);
    // Drops anything written before the call, so show_console prints only what the call itself
    // wrote.
    host::clear_console();
    // Declared after m, so the outputs are released before the module object is destroyed.
    host::CallResult r = m.call(nargout, raw);
    show_console();
    // An error raised by the module ends with status 1; exceptions caught at the end of main give
    // 2, so a script can tell the two apart.
    if (r.failed) {
      std::fprintf(stderr, "error: %s\n", r.message.c_str());
      if (!r.identifier.empty())
        std::fprintf(stderr, "error identifier: %s\n", r.identifier.c_str());
      // ":outputCount" has 12 characters. With "abc:outputCount", 15 long, the comparison starts
      // at 3; the size test keeps that start from wrapping on shorter identifiers.
      if (r.identifier.size() > 12 &&
          r.identifier.compare(r.identifier.size() - 12, 12, ":outputCount") == 0)
        std::fprintf(stderr, "(sigmex-call requests %d output%s; change it with --nargout N)\n",
                     nargout, nargout == 1 ? "" : "s");
      return 1;
    }
    for (std::size_t o = 0; o < r.outputs.size(); ++o) {
      if (!r.outputs[o]) continue;
      // The name depends on the number of slots, not of filled ones: with two slots and the first
      // empty, only out2 is printed.
      const std::string name = r.outputs.size() == 1 ? "ans" : "out" + std::to_string(o + 1);
      // Caught per output, so one that cannot be shown prints its reason in angle brackets, the
      // rest still follow and the status stays 0.
      try {
        std::fputs(call::display(name, call::from_array(r.outputs[o].get())).c_str(), stdout);
      } catch (const std::exception& e) {
        std::printf("%s = <%s>\n", name.c_str(), e.what());
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sigmex-call: %s\n", e.what());
    return 2;
  }
  return 0;
}
