// Turns the fuzzer's bytes into one module call: the requested output count and the
// input arrays, of any class and shape the own host knows.
//
// Byte layout (every read past the end gives 0, so short inputs mean scalar doubles):
//   nlhs = byte % 6, nrhs = byte % 8, then per input:
//   kind byte (kKinds), row byte and column byte (indices into kSizes), then the values.
//   Double values, real part then imaginary part, one value byte each: below 40 a special
//   value, below 128 a small multiple of 1/4 around 0, otherwise 8 raw bytes of a double.
//   Other numeric, logical and char arrays take their raw element bytes from the stream.
//   When the stream runs dry, remaining double values follow a short periodic pattern so
//   large signals are not all zero.
#ifndef SIGMEX_FUZZ_CALL_INPUT_H
#define SIGMEX_FUZZ_CALL_INPUT_H

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "sigmex_host.h"

namespace sigmex::fuzz {

enum class Kind : std::uint8_t {
  kReal,
  kComplex,
  kSingle,
  kInt8,
  kUint8,
  kInt16,
  kUint16,
  kInt32,
  kUint32,
  kInt64,
  kUint64,
  kLogical,
  kChar,
  kCell,
  kStruct,
  kSparse,
  kCount
};
constexpr int kKinds = static_cast<int>(Kind::kCount);

// Zero, one, the sizes just below, at and above powers of two and of three, and twice
// the powers of three (triadic pyramids hold 2 * 3^J values).
constexpr std::size_t kSizes[] = {
    1,   0,   2,   3,   4,   5,   7,    8,    9,    10,  15,  16,  17,  26,  27,  28,  31,
    32,  33,  63,  64,  65,  80,  81,   82,   127,  128, 129, 242, 243, 244, 255, 256, 257,
    511, 512, 513, 728, 729, 730, 1023, 1024, 1025, 6,   18,  54,  162, 486, 2049};
constexpr std::size_t kSizeCount = sizeof kSizes / sizeof kSizes[0];
// Keeps one call fast under the sanitizers: wide shapes lose columns past this.
constexpr std::size_t kMaxElements = std::size_t{1} << 13;
constexpr int kMaxOutputs = 6;
constexpr int kMaxInputs = 8;
constexpr int kSpecialCount = 40;

inline double special_value(int k) {
  const double inf = std::numeric_limits<double>::infinity();
  const double table[kSpecialCount] = {0.0,
                                       -0.0,
                                       1.0,
                                       -1.0,
                                       0.5,
                                       -0.5,
                                       1.5,
                                       2.5,
                                       -0.7,
                                       0.49,
                                       2.0,
                                       3.0,
                                       4.0,
                                       7.0,
                                       std::nan(""),
                                       -std::nan(""),
                                       inf,
                                       -inf,
                                       std::numeric_limits<double>::max(),
                                       -std::numeric_limits<double>::max(),
                                       std::numeric_limits<double>::min(),
                                       std::numeric_limits<double>::denorm_min(),
                                       1e-300,
                                       1e300,
                                       -1e300,
                                       2147483647.0,
                                       2147483648.0,
                                       -2147483648.0,
                                       -2147483649.0,
                                       4294967296.0,
                                       9007199254740992.0,
                                       -9007199254740992.0,
                                       1073741824.0,
                                       1073741825.0,
                                       1e10,
                                       -1e10,
                                       9.0,
                                       27.0,
                                       100.0,
                                       -100.0};
  return table[k];
}

class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  void bytes(unsigned char* out, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) out[k] = byte();
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

struct Call {
  int nlhs = 0;
  std::vector<host::Array> inputs;
  std::string description;  // for reports: one entry per input
  std::vector<const mxArray*> pointers() const {
    std::vector<const mxArray*> p;
    for (const auto& a : inputs) p.push_back(a.get());
    return p;
  }
};

inline std::size_t element_bytes(Kind kind) {
  switch (kind) {
    case Kind::kInt8:
    case Kind::kUint8:
    case Kind::kLogical: return 1;
    case Kind::kInt16:
    case Kind::kUint16:
    case Kind::kChar: return 2;
    case Kind::kSingle:
    case Kind::kInt32:
    case Kind::kUint32: return 4;
    case Kind::kInt64:
    case Kind::kUint64: return 8;
    default: return 0;  // cells and structs keep their empty handles
  }
}

inline mxClassID class_of(Kind kind) {
  switch (kind) {
    case Kind::kSingle: return mxSINGLE_CLASS;
    case Kind::kInt8: return mxINT8_CLASS;
    case Kind::kUint8: return mxUINT8_CLASS;
    case Kind::kInt16: return mxINT16_CLASS;
    case Kind::kUint16: return mxUINT16_CLASS;
    case Kind::kInt32: return mxINT32_CLASS;
    case Kind::kUint32: return mxUINT32_CLASS;
    case Kind::kInt64: return mxINT64_CLASS;
    case Kind::kUint64: return mxUINT64_CLASS;
    case Kind::kLogical: return mxLOGICAL_CLASS;
    case Kind::kChar: return mxCHAR_CLASS;
    case Kind::kCell: return mxCELL_CLASS;
    case Kind::kStruct: return mxSTRUCT_CLASS;
    default: return mxDOUBLE_CLASS;
  }
}

inline const char* kind_name(Kind kind) {
  static const char* names[kKinds] = {"double", "complex", "single", "int8",  "uint8",  "int16",
                                      "uint16", "int32",   "uint32", "int64", "uint64", "logical",
                                      "char",   "cell",    "struct", "sparse"};
  return names[static_cast<int>(kind)];
}

inline void read_doubles(ByteReader& in, std::vector<double>& out, std::size_t count) {
  out.resize(count);
  for (std::size_t k = 0; k < count; ++k) {
    if (in.empty()) {
      out[k] = static_cast<double>(static_cast<int>(k % 7) - 3) * 0.25;
      continue;
    }
    const int v = in.byte();
    if (v < kSpecialCount) {
      out[k] = special_value(v);
    } else if (v < 128) {
      out[k] = (v - 84) * 0.25;
    } else {
      unsigned char raw[8];
      in.bytes(raw, 8);
      std::memcpy(&out[k], raw, 8);
    }
  }
}

inline host::Array read_array(ByteReader& in, std::string* description) {
  const auto kind = static_cast<Kind>(in.byte() % kKinds);
  const std::size_t m = kSizes[in.byte() % kSizeCount];
  std::size_t n = kSizes[in.byte() % kSizeCount];
  if (m * n > kMaxElements) n = kMaxElements / m;
  *description += std::string(kind_name(kind)) + " " + std::to_string(m) + "x" + std::to_string(n);

  const std::size_t count = m * n;
  if (kind == Kind::kReal || kind == Kind::kComplex) {
    std::vector<double> re, im;
    read_doubles(in, re, count);
    if (kind == Kind::kComplex) read_doubles(in, im, count);
    if (count > 0 && count <= 4) {
      *description += " [";
      for (std::size_t k = 0; k < count; ++k)
        *description += (k ? " " : "") + std::to_string(re[k]);
      *description += "]";
    }
    // An empty complex array still needs an imaginary part to be complex.
    if (kind == Kind::kComplex && im.empty()) im.push_back(0.0);
    return host::make_double(m, n, re, im);
  }
  if (kind == Kind::kSparse) return host::make_sparse(m, n);
  host::Array a = host::make_of_class(class_of(kind), m, n);
  const std::size_t size = element_bytes(kind);
  // The own host, like a real one, hands out the raw storage of a non-double array.
  if (size > 0 && count > 0)
    in.bytes(reinterpret_cast<unsigned char*>(mxGetPr(a.get())), count * size);
  return a;
}

inline Call decode_call(const std::uint8_t* data, std::size_t size) {
  ByteReader in(data, size);
  Call call;
  call.nlhs = in.byte() % kMaxOutputs;
  const int nrhs = in.byte() % kMaxInputs;
  call.description = "nlhs=" + std::to_string(call.nlhs) + " inputs:";
  for (int k = 0; k < nrhs; ++k) {
    call.description += k == 0 ? " " : ", ";
    call.inputs.push_back(read_array(in, &call.description));
  }
  return call;
}

}  // namespace sigmex::fuzz

#endif
