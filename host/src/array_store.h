// Internal to the own host: the array representation and the registry of live arrays.
#ifndef SIGMEX_HOST_ARRAY_STORE_H
#define SIGMEX_HOST_ARRAY_STORE_H

#include <string>
#include <vector>

#include "mex.h"

struct mxArray_tag {
  mxClassID cls = mxDOUBLE_CLASS;
  std::size_t m = 0;
  std::size_t n = 0;
  bool sparse = false;
  bool complex = false;
  std::vector<double> re;             // double arrays (sparse: the stored values)
  std::vector<double> im;             // complex double arrays
  std::vector<unsigned char> bytes;   // every other class, element by element
};

namespace sigmex::host::detail {

// Thrown by mexErrMsgTxt; caught by Module::call.
struct ErrorExit {
  std::string message;
  std::string identifier;
};

mxArray* register_array(mxArray* a);
bool is_live(const mxArray* a);
void forget(mxArray* a);
std::size_t live_count();

// While a module runs, every array created is also noted here so the loader can
// reclaim what the call neither returned nor destroyed.
void begin_call(std::vector<mxArray*>* created);
void end_call();

std::size_t element_size(mxClassID cls);

}  // namespace sigmex::host::detail

#endif
