// What every part of sigmex-digest shares: the hash of result bits, the seeded draws that give
// every platform the same inputs, and the running total that ends the output.
#ifndef SIGMEX_DIGEST_H
#define SIGMEX_DIGEST_H

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace digest {

// FNV-1a over the bytes of each double, little-endian whatever the machine.
struct Hash {
  std::uint64_t h = 1469598103934665603ULL;
  void add(std::uint64_t word) {
    for (int b = 0; b < 8; ++b) {
      h ^= (word >> (8 * b)) & 0xFF;
      h *= 1099511628211ULL;
    }
  }
  void add(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    add(bits);
  }
};

// Values in [-1, 1) from a 64-bit generator of our own, so every platform draws the same.
struct Draw {
  std::uint64_t s;
  explicit Draw(std::uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ULL + 1) {}
  double next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return static_cast<double>(s >> 11) * (2.0 / 9007199254740992.0) - 1.0;
  }
};

inline std::vector<double> seeded(std::size_t count, std::uint64_t seed) {
  Draw d(seed);
  std::vector<double> v(count);
  for (double& x : v) x = d.next();
  return v;
}

// The hash of every line printed so far.
inline std::uint64_t all_calls = 1469598103934665603ULL;

// Prints one line of a core kernel's results and folds it into the total.
inline void fold(const char* name, int index, const Hash& h) {
  std::printf("%s %d %016llx\n", name, index, static_cast<unsigned long long>(h.h));
  Hash total{all_calls};
  total.add(h.h);
  all_calls = total.h;
}

// Doubles by their 64 bits, floats by their 32.
template <class T>
void add_values(Hash& h, const T* v, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if constexpr (sizeof(T) == 8) {
      h.add(static_cast<double>(v[i]));
    } else {
      std::uint32_t bits;
      std::memcpy(&bits, &v[i], sizeof bits);
      h.add(static_cast<std::uint64_t>(bits));
    }
  }
}

template <class T>
void add_values(Hash& h, const std::vector<T>& v) {
  add_values(h, v.data(), v.size());
}

// The stationary kernels, the n-D driver's filter banks along each axis, and the continuous
// wavelets with both forms of their transform (transforms.cpp).
void stationary_lines();
void lines_along_axes();
void continuous_wavelets();

}  // namespace digest

#endif
