// sigmex-call's command line: options anywhere, the module name and the literal arguments.
#ifndef SIGMEX_CALL_OPTIONS_H
#define SIGMEX_CALL_OPTIONS_H

#include <stdexcept>
#include <string>
#include <vector>

namespace sigmex::call {

// Thrown for a command line that cannot be read; what() says why.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  int nargout = 1;
  bool list = false;
  bool help = false;
  std::string modules;             // --modules DIR, empty when not given
  std::vector<std::string> words;  // the module name, then its arguments in order
};

// Options are --nargout N, --modules DIR (also --nargout=N, --modules=DIR), --list and --help,
// before, between or after the other words. A word "--" followed by a letter is an option
// (an unknown one is an error); any other word, "-1" and "-[1 2]" included, is the module name
// or an argument. After "--" every word is.
Options read_options(const std::vector<std::string>& args);

}  // namespace sigmex::call

#endif
