// Internal to the own host: the array representation and the registry of live arrays.
#ifndef SIGMEX_HOST_ARRAY_STORE_H
#define SIGMEX_HOST_ARRAY_STORE_H

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "mex.h"

// Zero-filled storage from calloc: large arrays come as fresh pages the system already
// zeroed, so creating an output costs nothing until it is written.
class ZeroedDoubles {
 public:
  ZeroedDoubles() = default;
  ZeroedDoubles(const ZeroedDoubles&) = delete;
  ZeroedDoubles& operator=(const ZeroedDoubles&) = delete;
  ~ZeroedDoubles() { std::free(data_); }
  void allocate(std::size_t count) {
    std::free(data_);
    data_ = nullptr;
    size_ = count;
    if (count == 0) return;
    data_ = static_cast<double*>(std::calloc(count, sizeof(double)));
    if (data_ == nullptr) throw std::bad_alloc();
  }
  double* data() const { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::vector<double> values() const { return std::vector<double>(data_, data_ + size_); }

 private:
  double* data_ = nullptr;
  std::size_t size_ = 0;
};

struct mxArray_tag {
  mxClassID cls = mxDOUBLE_CLASS;
  std::size_t m = 0;
  std::size_t n = 0;
  bool sparse = false;
  bool complex = false;
  ZeroedDoubles re;                   // double arrays (sparse: the stored values)
  ZeroedDoubles im;                   // complex double arrays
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
