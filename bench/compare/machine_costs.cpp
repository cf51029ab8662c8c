// What this machine charges for memory and arithmetic, the yardsticks of the peer table:
// the first touch of a fresh 4 KiB page, memcpy between buffers already touched (by size),
// and the vector unit's peak of separate multiplications and additions (the core uses no
// fused multiply-adds). Prints one JSON object: machine/<name> -> value.
//   c++ -O2 -march=native machine_costs.cpp -o machine_costs && ./machine_costs
#include <immintrin.h>
#include <sys/mman.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Seconds per page: a fresh anonymous mapping, huge pages refused, one byte written per page.
double page_fault_seconds() {
  constexpr std::size_t kPage = 4096, kPages = 16384;  // 64 MiB
  std::vector<double> samples;
  for (int round = 0; round < 9; ++round) {
    void* p =
        mmap(nullptr, kPage * kPages, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return -1;
    madvise(p, kPage * kPages, MADV_NOHUGEPAGE);
    auto* bytes = static_cast<volatile char*>(p);
    const double start = now();
    for (std::size_t k = 0; k < kPages; ++k) bytes[k * kPage] = 1;
    samples.push_back((now() - start) / kPages);
    munmap(p, kPage * kPages);
  }
  return median(samples);
}

// Bytes copied per second (each byte read once and written once) for a copy of `bytes`.
double memcpy_speed(std::size_t bytes) {
  std::vector<char> from(bytes, 1), to(bytes, 2);
  const int calls = static_cast<int>(std::max<std::size_t>(1, (std::size_t{256} << 20) / bytes));
  std::vector<double> samples;
  for (int round = 0; round < 9; ++round) {
    const double start = now();
    for (int k = 0; k < calls; ++k) {
      std::memcpy(to.data(), from.data(), bytes);
      asm volatile("" : : "r"(to.data()) : "memory");
    }
    samples.push_back((now() - start) / calls);
  }
  return static_cast<double>(bytes) / median(samples);
}

// Double operations per second: independent chains of vector multiplications and additions
// in equal numbers, enough chains to cover both latencies, all in registers. The widest
// vectors this build may use (AVX-512, else AVX).
#if defined(__AVX512F__)
using Vec = __m512d;
inline Vec splat(double v) { return _mm512_set1_pd(v); }
inline Vec mul(Vec x, Vec y) { return _mm512_mul_pd(x, y); }
inline Vec add(Vec x, Vec y) { return _mm512_add_pd(x, y); }
#else
using Vec = __m256d;
inline Vec splat(double v) { return _mm256_set1_pd(v); }
inline Vec mul(Vec x, Vec y) { return _mm256_mul_pd(x, y); }
inline Vec add(Vec x, Vec y) { return _mm256_add_pd(x, y); }
#endif
constexpr int kLanes = sizeof(Vec) / sizeof(double);
constexpr int kChains = 8;  // of each kind

double vector_peak() {
  volatile double start[2 * kChains + 2];
  for (int k = 0; k < 2 * kChains + 2; ++k) start[k] = k;
  const Vec c = splat(start[1]), d = splat(start[0]);  // 1 and 0: the values stay put
  Vec m[kChains], a[kChains];
  for (int k = 0; k < kChains; ++k) {  // distinct values, so that no two chains merge
    m[k] = splat(start[k + 2]);
    a[k] = splat(start[k + 2 + kChains]);
  }
  constexpr long kSteps = 1 << 24;
  std::vector<double> samples;
  for (int round = 0; round < 5; ++round) {
    const double begin = now();
    for (long s = 0; s < kSteps; ++s) {
#pragma GCC unroll 8
      for (int k = 0; k < kChains; ++k) {
        m[k] = mul(m[k], c);
        a[k] = add(a[k], d);
      }
    }
    samples.push_back(now() - begin);
    for (int k = 0; k < kChains; ++k) asm volatile("" : "+x"(m[k]), "+x"(a[k]));
  }
  return 2.0 * kChains * kLanes * static_cast<double>(kSteps) / median(samples);
}

}  // namespace

int main() {
  std::printf("{\"machine/page_fault\": %.4e", page_fault_seconds());
  for (std::size_t mib : {1, 8, 64, 256})
    std::printf(", \"machine/memcpy/%zu\": %.4e", mib, memcpy_speed(mib << 20));
  std::printf(", \"machine/vector_ops\": %.4e, \"machine/vector_lanes\": %d}\n", vector_peak(),
              kLanes);
  return 0;
}
