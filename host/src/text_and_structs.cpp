// Char arrays, logical scalars and structs of the own host.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "array_store.h"
#include "sigmex_host.h"

using namespace sigmex::host::detail;

namespace {
// Stops the program on a null or dead array before any of its fields is read. The cast lets const
// and non-const callers share the one check.
mxArray* live_or_abort(const mxArray* a) {
  if (a == nullptr || !is_live(a)) {
    std::fprintf(stderr, "sigmex host: use of an array that is not alive\n");
    std::abort();
  }
  return const_cast<mxArray*>(a);
}

// Gives the position of the name, which is also the field's offset within each element, or -1 when
// there is none.
int field_number(const mxArray* a, const char* name) {
  for (std::size_t k = 0; k < a->field_names.size(); ++k)
    if (a->field_names[k] == name) return static_cast<int>(k);
  return -1;
}
}  // namespace

extern "C" {

bool mxIsChar(const mxArray* a) { return live_or_abort(a)->cls == mxCHAR_CLASS; }

// Returns 0 only if the whole text fitted. "hello" with buflen 4 leaves "hel" and returns 1; with
// buflen 6 it is copied whole and returns 0.
int mxGetString(const mxArray* a, char* buf, mwSize buflen) {
  const mxArray* s = live_or_abort(a);
  // Without room for the terminator nothing may be written, and buflen - 1 below counts on at
  // least one char.
  if (buflen == 0) return 1;
  if (s->cls != mxCHAR_CLASS) {
    buf[0] = '\0';
    return 1;
  }
  const std::size_t count = s->m * s->n;
  const std::size_t copied = count < buflen - 1 ? count : buflen - 1;
  for (std::size_t k = 0; k < copied; ++k) {
    std::uint16_t code;
    std::memcpy(&code, s->bytes.data() + 2 * k, 2);
    // Codes from 256 up do not fit a char and become question marks.
    buf[k] = static_cast<char>(code < 256 ? code : '?');
  }
  buf[copied] = '\0';
  return copied < count ? 1 : 0;
}

mxArray* mxCreateString(const char* text) {
  auto a = std::make_unique<mxArray_tag>();
  const std::size_t length = text != nullptr ? std::strlen(text) : 0;
  a->cls = mxCHAR_CLASS;
  // Null and empty text both give a 0 by 0 array, not 1 by 0.
  a->m = length == 0 ? 0 : 1;
  a->n = length;
  a->bytes.assign(2 * length, 0);
  for (std::size_t k = 0; k < length; ++k) {
    // Going through unsigned char keeps byte 0xE9 at 233; a signed char would be sign-extended to
    // 65513.
    const std::uint16_t code = static_cast<unsigned char>(text[k]);
    std::memcpy(a->bytes.data() + 2 * k, &code, 2);
  }
  // Until this point the unique_ptr frees the array if an allocation throws.
  return register_array(a.release());
}

mxArray* mxCreateDoubleScalar(double value) {
  mxArray* a = mxCreateDoubleMatrix(1, 1, mxREAL);
  *mxGetPr(a) = value;
  return a;
}

mxArray* mxCreateLogicalScalar(bool value) {
  auto a = std::make_unique<mxArray_tag>();
  a->cls = mxLOGICAL_CLASS;
  a->m = a->n = 1;
  a->bytes.assign(1, value ? 1 : 0);
  return register_array(a.release());
}

bool mxIsStruct(const mxArray* a) { return live_or_abort(a)->cls == mxSTRUCT_CLASS; }

mxArray* mxCreateStructMatrix_730(mwSize m, mwSize n, int nfields, const char** fieldnames) {
  auto a = std::make_unique<mxArray_tag>();
  a->cls = mxSTRUCT_CLASS;
  a->m = m;
  a->n = n;
  for (int k = 0; k < nfields; ++k) a->field_names.emplace_back(fieldnames[k]);
  // Values lie element by element: with three fields, field 2 of element 1 is at 1 * 3 + 2 = 5.
  // Null marks a field not yet set.
  a->field_values.assign(m * n * static_cast<std::size_t>(nfields), nullptr);
  return register_array(a.release());
}

// Hands the value over to the struct; the mark set at the end keeps the loader from reclaiming it
// separately. An array that is not a struct gets k = -1 and aborts like a missing field.
void mxSetField(mxArray* a, mwIndex index, const char* fieldname, mxArray* value) {
  live_or_abort(a);
  const int k = a->cls == mxSTRUCT_CLASS ? field_number(a, fieldname) : -1;
  const std::size_t fields = a->field_names.size();
  if (k < 0 || index < 0 || static_cast<std::size_t>(index) >= a->m * a->n) {
    std::fprintf(stderr, "sigmex host: mxSetField on a missing field or element\n");
    std::abort();
  }
  mxArray*& slot =
      a->field_values[static_cast<std::size_t>(index) * fields + static_cast<std::size_t>(k)];
  // Setting the same value again must not destroy it. A null value just clears the field.
  if (slot != nullptr && slot != value) mxDestroyArray(slot);
  slot = value;
  if (value != nullptr) live_or_abort(value)->owned_by_struct = true;
}

// Unlike mxSetField, answers a missing field or element with null. The struct keeps ownership of
// what is returned.
mxArray* mxGetField(const mxArray* a, mwIndex index, const char* fieldname) {
  live_or_abort(a);
  const int k = a->cls == mxSTRUCT_CLASS ? field_number(a, fieldname) : -1;
  if (k < 0 || index < 0 || static_cast<std::size_t>(index) >= a->m * a->n) return nullptr;
  return a->field_values[static_cast<std::size_t>(index) * a->field_names.size() +
                         static_cast<std::size_t>(k)];
}

int mxGetNumberOfFields(const mxArray* a) {
  return static_cast<int>(live_or_abort(a)->field_names.size());
}

// The pointer leads into the struct's own name, so it is good only while the struct lives.
const char* mxGetFieldNameByNumber(const mxArray* a, int number) {
  live_or_abort(a);
  if (number < 0 || static_cast<std::size_t>(number) >= a->field_names.size()) return nullptr;
  return a->field_names[static_cast<std::size_t>(number)].c_str();
}

}  // extern "C"
