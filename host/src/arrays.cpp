/*
 * Implements the array and error functions that modules call, together with the test side's own
 * array builders, over one shared representation. Creation ends in register_array, which enters
 * the handle in the registry of live arrays and, while a module runs, in that call's list as well;
 * mxDestroyArray takes it out of the registry before deleting it. Accessors pass their handle
 * through checked, which looks it up in that registry first. Errors leave as a thrown ErrorExit,
 * so whatever a function holds at that point has to be released by unwinding.
 */
#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <unordered_set>

#include "array_store.h"
#include "sigmex_host.h"

namespace sigmex::host::detail {
namespace {
// Built on first use, so a static object in another source file can create arrays before this
// file's own statics are set up.
std::unordered_set<const mxArray*>& registry() {
  static std::unordered_set<const mxArray*> live;
  return live;
}
// Borrowed from the caller between begin_call and end_call. It is null otherwise, so arrays the
// tests make for themselves are not noted. There is one pointer, so calls cannot nest.
std::vector<mxArray*>* current_call = nullptr;
}  // namespace

// The call's list is never pruned: forget touches the registry alone, so the list can hold handles
// already destroyed, or one address twice when memory is reused. Ask is_live, which compares
// addresses without reading the array, before using an entry.
mxArray* register_array(mxArray* a) {
  registry().insert(a);
  if (current_call != nullptr) current_call->push_back(a);
  return a;
}
bool is_live(const mxArray* a) { return registry().count(a) != 0; }
void forget(mxArray* a) { registry().erase(a); }
std::size_t live_count() { return registry().size(); }
void begin_call(std::vector<mxArray*>* created) { current_call = created; }
void end_call() { current_call = nullptr; }

// make_of_class sizes the storage with this and element_as_double steps through it, so both must
// keep using the same widths: a 2 by 3 int16 array takes 6 * 2 = 12 bytes.
std::size_t element_size(mxClassID cls) {
  switch (cls) {
    case mxLOGICAL_CLASS:
    case mxINT8_CLASS:
    case mxUINT8_CLASS: return 1;
    case mxCHAR_CLASS:
    case mxINT16_CLASS:
    case mxUINT16_CLASS: return 2;
    case mxSINGLE_CLASS:
    case mxINT32_CLASS:
    case mxUINT32_CLASS: return 4;
    case mxDOUBLE_CLASS:
    case mxINT64_CLASS:
    case mxUINT64_CLASS: return 8;
    default: return sizeof(void*);  // cells and structs: one handle per element
  }
}

}  // namespace sigmex::host::detail

using namespace sigmex::host::detail;

namespace {
// Aborts instead of throwing ErrorExit, so a stale handle ends the process and cannot pass for an
// ordinary error raised by a module.
const mxArray* checked(const mxArray* a) {
  if (a == nullptr || !is_live(a)) {
    std::fprintf(stderr, "sigmex host: use of an array that is not alive\n");
    std::abort();
  }
  return a;
}

// One stored element of type T, read from bytes that need not be aligned for it.
template <class T>
double stored(const unsigned char* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return static_cast<double>(v);
}

// Needs k below the element count; mxGetScalar rules out empty arrays before asking for element 0.
// 64-bit integers beyond 2^53 are rounded to the nearest double.
double element_as_double(const mxArray* a, std::size_t k) {
  const unsigned char* p = a->bytes.data() + k * element_size(a->cls);
  switch (a->cls) {
    case mxLOGICAL_CLASS: return *p != 0 ? 1.0 : 0.0;
    case mxINT8_CLASS: return stored<int8_t>(p);
    case mxUINT8_CLASS: return *p;
    case mxCHAR_CLASS: return stored<uint16_t>(p);
    case mxINT16_CLASS: return stored<int16_t>(p);
    case mxUINT16_CLASS: return stored<uint16_t>(p);
    case mxSINGLE_CLASS: return stored<float>(p);
    case mxINT32_CLASS: return stored<int32_t>(p);
    case mxUINT32_CLASS: return stored<uint32_t>(p);
    case mxINT64_CLASS: return stored<int64_t>(p);
    case mxUINT64_CLASS: return stored<uint64_t>(p);
    default: return 0.0;
  }
}
// Only shapes of fewer elements are taken: a module growing an array in place would read
// storage it never had.
void reshape(mxArray* a, std::size_t m, std::size_t n) {
  // The limit is the current shape, not the one first allocated, so an array once shrunk cannot
  // grow back. Values stay where they are in storage: a 4 by 3 array set to 2 rows keeps its first
  // six values, which are the old first column and half of the second.
  const std::size_t before = a->m * a->n, after = m * n;
  if (a->sparse || after > before)
    mexErrMsgTxt("mxSetM/mxSetN: a larger shape than the array holds.");
  a->re.shrink(after);
  a->im.shrink(after);
  // Dividing first gives the exact element size: 24 bytes for 12 int16 values, cut to 6 values, is
  // 24 / 12 * 6 = 12. Double arrays have no bytes here and stay at 0.
  if (before > 0) a->bytes.resize(a->bytes.size() / before * after);
  a->m = m;
  a->n = n;
}
}  // namespace

extern "C" {

mwSize mxGetM(const mxArray* a) { return checked(a)->m; }
mwSize mxGetN(const mxArray* a) { return checked(a)->n; }
mwSize mxGetNumberOfElements(const mxArray* a) { return checked(a)->m * a->n; }
// checked runs while the arguments are evaluated, so before reshape reads the array.
void mxSetM(mxArray* a, mwSize m) { reshape(a, m, checked(a)->n); }
void mxSetN(mxArray* a, mwSize n) { reshape(a, checked(a)->m, n); }

// Like a real host, the data pointer of a non-double array is its raw storage.
double* mxGetPr(const mxArray* a) {
  mxArray* w = const_cast<mxArray*>(checked(a));
  if (w->cls == mxDOUBLE_CLASS) return w->re.empty() ? nullptr : w->re.data();
  return w->bytes.empty() ? nullptr : reinterpret_cast<double*>(w->bytes.data());
}
double* mxGetPi(const mxArray* a) {
  mxArray* w = const_cast<mxArray*>(checked(a));
  // A complex array without elements also gives nullptr, so only mxIsComplex tells whether an
  // array is complex.
  return (w->complex && !w->im.empty()) ? w->im.data() : nullptr;
}
bool mxIsComplex(const mxArray* a) { return checked(a)->complex; }
bool mxIsDouble(const mxArray* a) { return checked(a)->cls == mxDOUBLE_CLASS; }
bool mxIsSingle(const mxArray* a) { return checked(a)->cls == mxSINGLE_CLASS; }
bool mxIsSparse(const mxArray* a) { return checked(a)->sparse; }
bool mxIsLogical(const mxArray* a) { return checked(a)->cls == mxLOGICAL_CLASS; }
bool mxIsNumeric(const mxArray* a) {
  const mxClassID c = checked(a)->cls;
  // Relies on mex.h numbering single and the integer classes in one run, with no other class
  // between them.
  return c == mxDOUBLE_CLASS || (c >= mxSINGLE_CLASS && c <= mxUINT64_CLASS);
}
bool mxIsEmpty(const mxArray* a) { return checked(a)->m == 0 || a->n == 0; }
mxClassID mxGetClassID(const mxArray* a) { return checked(a)->cls; }
mwSize mxGetNumberOfDimensions(const mxArray* a) {
  checked(a);
  return 2;
}
void* mxGetData(const mxArray* a) { return mxGetPr(a); }

double mxGetScalar(const mxArray* a) {
  checked(a);
  if (a->m == 0 || a->n == 0) return 0.0;
  if (a->cls == mxDOUBLE_CLASS) return a->re.empty() ? 0.0 : a->re.data()[0];
  return element_as_double(a, 0);
}

}  // extern "C"

namespace {
// Like a real host, running out of memory ends the call through the error exit.
mxArray* create_double(mwSize m, mwSize n, mxComplexity complexity, Fill fill) {
  // Default-initialised, which runs the members' initialisers only: make_unique's
  // value-initialisation clears the whole object first, a string store that small modules'
  // calls (TriRankStep on 243 values, 0.23 us) paid several percent for.
  std::unique_ptr<mxArray_tag> a(new mxArray_tag);
  // The unique_ptr owns the array until the last line. If the second allocation fails, the
  // ErrorExit thrown below frees the array and its real part, and the registry never hears of it.
  a->m = m;
  a->n = n;
  std::size_t count = 0;
  try {
    // Without this the product could wrap: with a 64-bit size, 2^33 by 2^32 would come out as 0
    // elements. Testing n first keeps the division valid.
    if (n != 0 && m > SIZE_MAX / n) throw std::bad_alloc();
    count = m * n;
    a->re.allocate(count, fill);
    if (complexity == mxCOMPLEX) {
      a->complex = true;
      a->im.allocate(count, fill);
    }
  } catch (const std::bad_alloc&) {
    mexErrMsgTxt("Out of memory.");
  }
  return register_array(a.release());
}
}  // namespace

extern "C" {

mxArray* mxCreateDoubleMatrix_700(mwSize m, mwSize n, mxComplexity complexity) {
  return create_double(m, n, complexity, Fill::zeros);
}

mxArray* mxCreateNumericMatrix(mwSize m, mwSize n, mxClassID classid, mxComplexity complexity) {
  if (classid == mxDOUBLE_CLASS) return create_double(m, n, complexity, Fill::zeros);
  // release() hands the array to the module as a bare handle; it is already registered by then.
  return sigmex::host::make_of_class(classid, m, n).release();
}

// Other classes keep their zero bytes: no module creates them this way.
mxArray* mxCreateUninitNumericMatrix(mwSize m, mwSize n, mxClassID classid,
                                     mxComplexity complexity) {
  if (classid == mxDOUBLE_CLASS) return create_double(m, n, complexity, Fill::unfilled);
  return sigmex::host::make_of_class(classid, m, n).release();
}

void mxDestroyArray(mxArray* a) {
  if (a == nullptr) return;
  checked(a);
  // Forgotten before its fields are visited, so it no longer counts as live while they go. A field
  // value destroyed earlier on its own fails the is_live test and is not freed twice.
  forget(a);
  for (mxArray* value : a->field_values)
    if (value != nullptr && is_live(value)) mxDestroyArray(value);
  delete a;
}

// Does not return. The exception unwinds the module's frames, so destructors of its local objects
// run.
void mexErrMsgTxt(const char* message) { throw ErrorExit{message != nullptr ? message : "", ""}; }

void mexErrMsgIdAndTxt(const char* identifier, const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  // Text beyond 1023 characters is cut, and the result is still terminated. ErrorExit copies it
  // into a string before the buffer goes away.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  throw ErrorExit{text, identifier != nullptr ? identifier : ""};
}

}  // extern "C"

namespace sigmex::host {

Array make_double(std::size_t m, std::size_t n, const std::vector<double>& real,
                  const std::vector<double>& imag) {
  Array a(mxCreateDoubleMatrix(m, n, imag.empty() ? mxREAL : mxCOMPLEX));
  // Surplus values are ignored and missing ones stay zero: a 2 by 2 array given {1, 2, 3} has the
  // columns (1, 2) and (3, 0). For a real array the second copy has length 0 and never touches the
  // null imaginary pointer.
  std::copy_n(real.begin(), std::min(real.size(), m * n), a->re.data());
  std::copy_n(imag.begin(), std::min(imag.size(), m * n), a->im.data());
  return a;
}
Array make_row(const std::vector<double>& v) { return make_double(1, v.size(), v); }
Array make_column(const std::vector<double>& v) { return make_double(v.size(), 1, v); }
Array make_scalar(double v) { return make_double(1, 1, {v}); }

Array make_of_class(mxClassID cls, std::size_t m, std::size_t n) {
  // Doubles live in re and im, not in bytes, so they need the other builder; the empty list leaves
  // every value zero.
  if (cls == mxDOUBLE_CLASS) return make_double(m, n, {});
  auto* a = new mxArray_tag;
  a->cls = cls;
  a->m = m;
  a->n = n;
  a->bytes.assign(m * n * detail::element_size(cls), 0);
  return Array(register_array(a));
}

Array make_sparse(std::size_t m, std::size_t n) {
  auto* a = new mxArray_tag;
  // The class stays double, so mxIsDouble also holds for this array and only mxIsSparse sets it
  // apart. The shape says nothing about storage: 1000 by 1000 still holds one value.
  a->m = m;
  a->n = n;
  a->sparse = true;
  a->re.allocate(1);  // room for one stored value, as a host's smallest sparse array
  return Array(register_array(a));
}

std::size_t live_arrays() { return detail::live_count(); }
bool reuses_large_blocks() { return detail::reuses_blocks(); }

// Returns a copy, which is empty for classes other than double, as their data is in bytes.
std::vector<double> real_values(const mxArray* a) { return checked(a)->re.values(); }
std::vector<double> imag_values(const mxArray* a) { return checked(a)->im.values(); }

}  // namespace sigmex::host
