// The own host seen from the test side: making input arrays of any class, loading a
// module by file name, calling it, and accounting for every array a call leaves alive.
#ifndef SIGMEX_HOST_SIGMEX_HOST_H
#define SIGMEX_HOST_SIGMEX_HOST_H

#include <memory>
#include <string>
#include <vector>

#include "mex.h"

namespace sigmex::host {

struct ArrayDeleter {
  void operator()(mxArray* a) const { mxDestroyArray(a); }
};
using Array = std::unique_ptr<mxArray, ArrayDeleter>;

// Double arrays: values in column-major order; an empty `imag` makes a real array.
Array make_double(std::size_t m, std::size_t n, const std::vector<double>& real,
                  const std::vector<double>& imag = {});
Array make_row(const std::vector<double>& values);
Array make_column(const std::vector<double>& values);
Array make_scalar(double value);
// Arrays of any other class (or a sparse double array), zero-filled, for the class checks.
Array make_of_class(mxClassID cls, std::size_t m, std::size_t n);
Array make_sparse(std::size_t m, std::size_t n);

std::vector<double> real_values(const mxArray* a);
std::vector<double> imag_values(const mxArray* a);

// Arrays currently alive, whoever made them.
std::size_t live_arrays();

// Whether large blocks freed by one call are kept and handed out again, zero-filled (off
// under the address sanitizer, under valgrind, and with SIGMEX_HOST_NO_REUSE set).
bool reuses_large_blocks();

// Everything mexPrintf wrote since the last clear.
const std::string& console();
void clear_console();

// A warning a module raised with mexWarnMsgIdAndTxt. Its text also goes to the console as
// "warning: <message>" (unless switched off), as a MATLAB-compatible host shows it.
struct Warning {
  std::string identifier;
  std::string message;
};
// The host's warning('off', id) / warning('on', id); every identifier starts on.
void set_warning_enabled(const std::string& identifier, bool enabled);

struct CallResult {
  bool failed = false;
  std::string message;            // the error exit's message when failed
  std::string identifier;         // and its identifier, when it gave one
  std::vector<Array> outputs;     // max(nlhs, 1) slots; empty slots hold nullptr
  bool wrote_past_slots = false;  // the module filled a slot beyond max(nlhs, 1)
  std::vector<Warning> warnings;  // raised during the call and not switched off
};

// A module opened by file name (e.g. build/modules/CircSplit.so).
class Module {
 public:
  explicit Module(const std::string& path);
  ~Module();
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  CallResult call(int nlhs, const std::vector<const mxArray*>& inputs) const;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  void* handle_ = nullptr;
  void (*entry_)(int, mxArray**, int, const mxArray**) = nullptr;
};

// Where the modules of this build live: $SIGMEX_MODULE_DIR, else the build's own folder.
std::string module_dir();
std::string module_path(const std::string& name);

}  // namespace sigmex::host

#endif
