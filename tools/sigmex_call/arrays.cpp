/*
 * Converts both ways between the tool's Value, which holds elements as doubles, and the host's
 * arrays in their own classes. Going in, to_array passes doubles straight on and sends other
 * classes through store, which narrows each element. Coming back, from_array widens logical and
 * char elements to doubles, calls itself for struct fields, and throws on results it cannot
 * represent.
 */
#include "arrays.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace sigmex::call {

Value real_matrix(std::size_t m, std::size_t n, std::vector<double> values) {
  Value v;
  v.m = m;
  v.n = n;
  v.re = std::move(values);
  return v;
}

namespace {
// Integer values arrive rounded and clamped to the class's range as doubles; only the 64-bit
// bounds are not doubles (2^63 - 1 rounds up to 2^63), so the cast saturates.
template <typename T>
T element(double x) {
  // Floating types skip the limits and go straight to the cast. For integers, 300 as uint8 gives
  // 255 and -3 gives 0.
  if constexpr (std::is_integral_v<T>) {
    // NaN has no integer value and the cast would be undefined; it also fails both comparisons
    // below, so it must be caught here.
    if (std::isnan(x)) return 0;
    if (x >= static_cast<double>(std::numeric_limits<T>::max()))
      return std::numeric_limits<T>::max();
    if (x <= static_cast<double>(std::numeric_limits<T>::lowest()))
      return std::numeric_limits<T>::lowest();
  }
  return static_cast<T>(x);
}

// Writes values.size() elements, so data must have room for that many. memcpy copies the bytes
// without treating the storage as an array of T.
template <typename T>
void store(void* data, const std::vector<double>& values) {
  for (std::size_t k = 0; k < values.size(); ++k) {
    const T x = element<T>(values[k]);
    std::memcpy(static_cast<unsigned char*>(data) + k * sizeof(T), &x, sizeof(T));
  }
}
}  // namespace

host::Array to_array(const Value& v) {
  if (v.cls == mxDOUBLE_CLASS) return host::make_double(v.m, v.n, v.re, v.im);
  host::Array a = host::make_of_class(v.cls, v.m, v.n);
  void* data = mxGetPr(a.get());  // the raw storage of a non-double array
  // With no storage there is nothing to fill; the array keeps its class and shape.
  if (data == nullptr) return a;
  switch (v.cls) {
    case mxSINGLE_CLASS: store<float>(data, v.re); break;
    case mxLOGICAL_CLASS: store<std::uint8_t>(data, v.re); break;
    case mxCHAR_CLASS: store<std::uint16_t>(data, v.re); break;
    case mxINT8_CLASS: store<std::int8_t>(data, v.re); break;
    case mxUINT8_CLASS: store<std::uint8_t>(data, v.re); break;
    case mxINT16_CLASS: store<std::int16_t>(data, v.re); break;
    case mxUINT16_CLASS: store<std::uint16_t>(data, v.re); break;
    case mxINT32_CLASS: store<std::int32_t>(data, v.re); break;
    case mxUINT32_CLASS: store<std::uint32_t>(data, v.re); break;
    case mxINT64_CLASS: store<std::int64_t>(data, v.re); break;
    case mxUINT64_CLASS: store<std::uint64_t>(data, v.re); break;
    default: break;
  }
  return a;
}

Value from_array(const mxArray* a) {
  if (mxIsStruct(a)) {
    // A Value holds a single list of fields, enough for one struct element only.
    if (mxGetM(a) != 1 || mxGetN(a) != 1)
      throw std::runtime_error("a struct array that is not 1 by 1");
    Value v;
    v.cls = mxSTRUCT_CLASS;
    v.m = v.n = 1;
    for (int k = 0; k < mxGetNumberOfFields(a); ++k) {
      const char* name = mxGetFieldNameByNumber(a, k);
      const mxArray* value = mxGetField(a, 0, name);
      // A field that was never set is a null pointer and becomes a 0 by 0 matrix. An unsupported
      // field throws and ends the whole conversion.
      v.fields.push_back(Field{name, value != nullptr ? from_array(value) : real_matrix(0, 0, {})});
    }
    return v;
  }
  if (mxIsChar(a) || mxIsLogical(a)) {
    Value v;
    v.cls = mxGetClassID(a);
    v.m = mxGetM(a);
    v.n = mxGetN(a);
    // mxGetPr has type double*, but the elements here are 1 byte for logical and 2 bytes for char,
    // so they are read through raw bytes.
    const auto* raw = reinterpret_cast<const unsigned char*>(mxGetPr(a));
    for (std::size_t k = 0; k < v.count(); ++k) {
      if (v.cls == mxLOGICAL_CLASS) {
        v.re.push_back(raw[k] != 0 ? 1.0 : 0.0);
      } else {
        std::uint16_t code;
        std::memcpy(&code, raw + 2 * k, 2);
        v.re.push_back(code);
      }
    }
    return v;
  }
  // A sparse array can also be of class double, so it needs its own test.
  if (!mxIsDouble(a) || mxIsSparse(a))
    throw std::runtime_error("a result that is not a full double array");
  Value v;
  v.m = mxGetM(a);
  v.n = mxGetN(a);
  const double* re = mxGetPr(a);
  // Without real storage the values count as zeros, so re still has one entry for each element.
  if (re != nullptr)
    v.re.assign(re, re + v.count());
  else
    v.re.assign(v.count(), 0.0);
  // im stays empty for a real array, which is how a Value tells real from complex.
  if (mxIsComplex(a) && mxGetPi(a) != nullptr) v.im.assign(mxGetPi(a), mxGetPi(a) + v.count());
  return v;
}

}  // namespace sigmex::call
