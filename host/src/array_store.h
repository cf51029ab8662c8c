// Internal to the own host: the array representation and the registry of live arrays.
#ifndef SIGMEX_HOST_ARRAY_STORE_H
#define SIGMEX_HOST_ARRAY_STORE_H

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "mex.h"

namespace sigmex::host::detail {

// A zero-filled block of doubles and the bytes it really holds (a reused block may be a
// little larger than asked for).
struct Block {
  double* data = nullptr;
  std::size_t bytes = 0;
};

// Storage on a cache line: blocks below 4 KiB from the C library, others from the cache of
// blocks that earlier calls freed (block_cache.cpp), else fresh from it. Zero-filled, or for
// mxCreateUninitNumericMatrix filled with a NaN pattern no kernel computes (left undefined
// under valgrind), so that tests see every element a module leaves unwritten. Throws
// std::bad_alloc.
enum class Fill { zeros, unfilled };
Block take_block(std::size_t count, Fill fill);
void give_back(Block block);
// Call boundaries, for releasing what a call did not reuse.
void call_started();
void call_ended();
bool reuses_blocks();

}  // namespace sigmex::host::detail

class ZeroedDoubles {
 public:
  ZeroedDoubles() = default;
  ZeroedDoubles(const ZeroedDoubles&) = delete;
  ZeroedDoubles& operator=(const ZeroedDoubles&) = delete;
  ~ZeroedDoubles() { release(); }
  void allocate(std::size_t count,
                sigmex::host::detail::Fill fill = sigmex::host::detail::Fill::zeros) {
    release();
    if (count == 0) return;
    block_ = sigmex::host::detail::take_block(count, fill);
    size_ = count;
  }
  // Keeps the first `count` values (fewer than held): the block stays as it is.
  void shrink(std::size_t count) {
    if (count < size_) size_ = count;
  }
  double* data() const { return block_.data; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::vector<double> values() const { return std::vector<double>(data(), data() + size_); }

 private:
  void release() {
    sigmex::host::detail::give_back(block_);
    block_ = {};
    size_ = 0;
  }
  sigmex::host::detail::Block block_;
  std::size_t size_ = 0;
};

struct mxArray_tag {
  mxClassID cls = mxDOUBLE_CLASS;
  std::size_t m = 0;
  std::size_t n = 0;
  bool sparse = false;
  bool complex = false;
  ZeroedDoubles re;                      // double arrays (sparse: the stored values)
  ZeroedDoubles im;                      // complex double arrays
  std::vector<unsigned char> bytes;      // every other class, element by element
  std::vector<std::string> field_names;  // structs: the fields, and m*n*fields values,
  std::vector<mxArray*> field_values;    // element by element, each owned by the struct
  bool owned_by_struct = false;          // set once stored in a struct's field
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
