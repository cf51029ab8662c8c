// One level of analysis: a left edge region, where outputs read before x[0], the interior,
// which reads the line as it is, and a right edge region, where outputs read past x[n - 1].
// Only the edges know the mode.
#include <cassert>
#include <cstdint>

#include "extension.h"
#include "float_lanes.h"
#include "interior.h"
#include "sigmex/dwt.h"

namespace sigmex {
namespace {
using dwt_detail::Line;

// Outputs an edge copy serves, and the filters short enough for one on the stack.
constexpr std::int64_t kEdgeBlock = 16;
constexpr int kEdgeTaps = 128;

// ca[k], cd[k] for k in [from, to) from the extended line: output k reads x~[2k + offset - j].
// The samples a block of outputs reads are extended once, into a copy the sums then read.
template <dwt_mode M, class T>
void edge_outputs(const Line<T>& line, const T* lo, const T* hi, int taps, std::int64_t offset,
                  std::int64_t from, std::int64_t to, T* ca, T* cd) {
  if (taps <= kEdgeTaps) {
    T copy[2 * kEdgeBlock + kEdgeTaps];
    for (std::int64_t first = from; first < to; first += kEdgeBlock) {
      const std::int64_t last = first + kEdgeBlock < to ? first + kEdgeBlock : to;
      const std::int64_t low = 2 * first + offset - taps + 1;
      boundary::extend<M>(line, low, 2 * (last - 1) + offset + 1 - low, copy);
      for (std::int64_t k = first; k < last; ++k) {
        const T* p = copy + (2 * k + offset - low);
        T a = T(0), d = T(0);
        for (int j = 0; j < taps; ++j) {
          a += lo[j] * p[-j];
          d += hi[j] * p[-j];
        }
        ca[k] = a;
        cd[k] = d;
      }
    }
    return;
  }
  for (std::int64_t k = from; k < to; ++k) {
    const std::int64_t top = 2 * k + offset;
    T a = T(0), d = T(0);
    for (int j = 0; j < taps; ++j) {
      const T v = dwt_detail::extended<M>(line, top - j);
      a += lo[j] * v;
      d += hi[j] * v;
    }
    ca[k] = a;
    cd[k] = d;
  }
}

// The same where every sample read lies inside the line: no mode, no test. Stride 1 gets its
// own copy, which finishes what the vector loop leaves.
template <class T, bool Contiguous>
void interior_outputs(const T* x, std::int64_t stride, const T* lo, const T* hi, int taps,
                      std::int64_t offset, std::int64_t from, std::int64_t to, T* ca, T* cd) {
  const std::int64_t step = Contiguous ? 1 : stride;
  for (std::int64_t k = from; k < to; ++k) {
    const T* p = x + (2 * k + offset) * step;
    T a = T(0), d = T(0);
    for (int j = 0; j < taps; ++j) {
      const T v = p[-j * step];
      a += lo[j] * v;
      d += hi[j] * v;
    }
    ca[k] = a;
    cd[k] = d;
  }
}

// Details of this many bytes and more (the interior's) are stored past the caches: nothing of
// a decomposition reads them again, and stored through the caches each of their cache lines
// is first read in. wavedec of 64 x 2^16 (db4, symmetric), AMD EPYC whose memory one thread
// nearly fills: 0.94 of the time on one thread, 0.91 on eight.
constexpr std::int64_t kStreamBytes = std::int64_t{128} << 10;

// A line of stride 1: whole vectors of outputs through the vector loop, the scalar loop
// finishing. Runs too short for two vectors skip the dispatch.
template <class T>
void contiguous_interior(const T* x, const T* lo, const T* hi, int taps, std::int64_t offset,
                         std::int64_t from, std::int64_t to, T* ca, T* cd) {
  std::int64_t k = from;
  bool stream = false;
  if ((to - from) * std::int64_t{sizeof(T)} >= kStreamBytes) {
    // The vector loop starts where cd meets a 64-byte boundary.
    const auto at = reinterpret_cast<std::uintptr_t>(cd + k);
    if (at % sizeof(T) == 0) {
      const auto lead = static_cast<std::int64_t>((64 - at % 64) % 64 / sizeof(T));
      interior_outputs<T, true>(x, 1, lo, hi, taps, offset, k, k + lead, ca, cd);
      k += lead;
      stream = true;
    }
  }
  if (to - k >= 16)
    k = simd::widest(k, [&](auto use) {
      using S = typename simd::lanes_of<T, typename decltype(use)::type>::type;
      return detail::DwtLoops<S, T>::analysis(x, lo, hi, taps, offset, ca, cd, k, to, stream);
    });
  interior_outputs<T, true>(x, 1, lo, hi, taps, offset, k, to, ca, cd);
}

// Lines of stride 1 up to this long, with filters of up to kEdgeTaps: the extended line is
// copied once and all the outputs, the edges' too, come from the vector loop in whole vectors
// (those past the last output discarded). Such a line left the edges and up to a vector of the
// interior to the scalar loop, most of a float line's time at 128 values (the last axis of
// wavedecn on 128^3, float32: 0.55 of the time).
constexpr std::int64_t kShortLine = 256;
constexpr std::int64_t kShortWhole = (kShortLine + kEdgeTaps) / 2 + 16;  // outputs, rounded up
constexpr std::int64_t kShortCopy = 2 * kShortWhole + kEdgeTaps;

// False on the scalar path, which leaves the line to the edge and interior loops.
template <dwt_mode M, class T>
bool short_line(const Line<T>& line, const T* lo, const T* hi, int taps, std::int64_t offset,
                std::int64_t count, T* ca, T* cd) {
  return simd::widest(false, [&](auto use) {
    using S = typename simd::lanes_of<T, typename decltype(use)::type>::type;
    const std::int64_t whole = (count + S::lanes - 1) / S::lanes * S::lanes;
    // copy[i] = x~[i + low]: from output 0's first read to the vector loop's last (one past
    // the last vector's reads), zero past what the outputs kept read.
    const std::int64_t low = offset - taps + 1, last = 2 * (count - 1) + offset;
    const std::int64_t size = 2 * whole + taps - 1;
    T copy[kShortCopy], a[S::lanes], d[S::lanes];
    const std::int64_t read = dwt_detail::clamp(last + 1 - low, 0, size);
    boundary::extend<M>(line, low, read, copy);
    for (std::int64_t i = read; i < size; ++i) copy[i] = T(0);
    // The whole vectors of outputs straight into ca and cd, the last part of one through a
    // and d.
    using Loops = detail::DwtLoops<S, T>;
    const std::int64_t direct = count / S::lanes * S::lanes;
    std::int64_t done = Loops::analysis(copy, lo, hi, taps, taps - 1, ca, cd, 0, direct + 1);
    if (direct < count)
      done += Loops::analysis(copy + 2 * direct, lo, hi, taps, taps - 1, a, d, 0, S::lanes + 1);
    assert(done == whole);
    (void)done;
    for (std::int64_t k = direct; k < count; ++k) ca[k] = a[k - direct], cd[k] = d[k - direct];
    return true;
  });
}

template <class T>
void analysis(const T* x, std::int64_t n, std::int64_t stride, const T* lo, const T* hi, int taps,
              dwt_mode mode, T* ca, T* cd) {
  assert(n >= 1 && taps >= 1);
  assert(n >= 2 || (mode != dwt_mode::reflect && mode != dwt_mode::antireflect));
  const std::int64_t count = dwt_analysis_length(n, taps, mode);
  assert(dwt_detail::disjoint(ca, count, cd, count));
  assert(stride != 1 ||
         (dwt_detail::disjoint(x, n, ca, count) && dwt_detail::disjoint(x, n, cd, count)));
  const std::int64_t offset = mode == dwt_mode::periodization ? taps / 2 : 1;
  // Output k reads x~[2k + offset - taps + 1] to x~[2k + offset].
  const std::int64_t begin =
      dwt_detail::clamp(dwt_detail::ceil_div(taps - 1 - offset, 2), 0, count);
  const std::int64_t end =
      dwt_detail::clamp(dwt_detail::floor_div(n - 1 - offset, 2) + 1, begin, count);
  const Line<T> line{x, n, stride};
  if (stride == 1 && n <= kShortLine && taps <= kEdgeTaps) {
    bool done = false;
    dwt_detail::with_mode(mode, [&](auto m) {
      done = short_line<decltype(m)::value>(line, lo, hi, taps, offset, count, ca, cd);
    });
    if (done) return;
  }
  dwt_detail::with_mode(mode, [&](auto m) {
    edge_outputs<decltype(m)::value>(line, lo, hi, taps, offset, 0, begin, ca, cd);
  });
  if (stride == 1)
    contiguous_interior(x, lo, hi, taps, offset, begin, end, ca, cd);
  else
    interior_outputs<T, false>(x, stride, lo, hi, taps, offset, begin, end, ca, cd);
  dwt_detail::with_mode(mode, [&](auto m) {
    edge_outputs<decltype(m)::value>(line, lo, hi, taps, offset, end, count, ca, cd);
  });
}
}  // namespace

void dwt_analysis(const double* x, std::int64_t n, std::int64_t stride, const double* lo,
                  const double* hi, int taps, dwt_mode mode, double* ca, double* cd) {
  analysis(x, n, stride, lo, hi, taps, mode, ca, cd);
}

void dwt_analysis(const float* x, std::int64_t n, std::int64_t stride, const float* lo,
                  const float* hi, int taps, dwt_mode mode, float* ca, float* cd) {
  analysis(x, n, stride, lo, hi, taps, mode, ca, cd);
}

}  // namespace sigmex
