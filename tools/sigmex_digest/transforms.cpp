// The digest's lines of the general transforms called on the core directly: the stationary
// kernels, both filter banks along each axis of 3-D arrays through the n-D driver, and the
// continuous wavelets with both forms of their transform.
#include <cmath>
#include <cstdint>
#include <vector>

#include "digest.h"
#include "sigmex/cwt.h"
#include "sigmex/dwt.h"
#include "sigmex/dwt_axis.h"
#include "sigmex/lines.h"
#include "sigmex/swt.h"
#include "sigmex/trig.h"

namespace digest {
namespace {

template <class T>
std::vector<T> drawn(std::size_t count, std::uint64_t seed) {
  const std::vector<double> d = seeded(count, seed);
  return std::vector<T>(d.begin(), d.end());
}

// Every level from 1 to the deepest the length allows (2^level divides n), then the inverse
// of each level's coefficients, for filters of 2, 5, 8 and 20 taps: lengths shorter than the
// filters' spread, and past the vector loops' blocks.
template <class T>
void stationary(const char* analysis, const char* synthesis) {
  int index = 0;
  for (const int taps : {2, 5, 8, 20})
    for (const std::int64_t n : {2, 8, 24, 96, 1024}) {
      const auto lo = drawn<T>(static_cast<std::size_t>(taps), 2000 + taps),
                 hi = drawn<T>(static_cast<std::size_t>(taps), 2100 + taps),
                 x = drawn<T>(static_cast<std::size_t>(n), 2200 + n);
      for (int level = 1; level <= 4 && n % (std::int64_t{1} << level) == 0; ++level) {
        std::vector<T> ca(static_cast<std::size_t>(n)), cd(ca.size()), y(ca.size());
        sigmex::swt_analysis(x.data(), n, lo.data(), hi.data(), taps, level, ca.data(), cd.data());
        Hash h;
        add_values(h, ca);
        add_values(h, cd);
        fold(analysis, index, h);
        sigmex::swt_synthesis(ca.data(), cd.data(), n, lo.data(), hi.data(), taps, level, y.data());
        Hash g;
        add_values(g, y);
        sigmex::swt_synthesis(ca.data(), nullptr, n, lo.data(), hi.data(), taps, level, y.data());
        add_values(g, y);
        fold(synthesis, index++, g);
      }
    }
}

// A C-ordered view of `shape` on `data`.
template <class T>
sigmex::array_view dense(T* data, const std::int64_t (&shape)[3]) {
  sigmex::array_view v;
  v.data = data;
  v.type = sizeof(T) == 8 ? sigmex::element_type::float64 : sigmex::element_type::float32;
  v.ndim = 3;
  for (int d = 0; d < 3; ++d) v.shape[d] = shape[d];
  v.strides[2] = 1;
  v.strides[1] = shape[2];
  v.strides[0] = shape[1] * shape[2];
  return v;
}

// The same shape laid out otherwise: axes stored in the reverse order (column-major), every
// second element of a buffer twice the size, and the middle axis running backwards; so the
// driver gathers some lines and hands others to the kernels side by side.
template <class T>
sigmex::array_view scattered(std::vector<T>& buffer, const std::vector<T>& values,
                             const std::int64_t (&shape)[3]) {
  buffer.assign(2 * values.size(), T(0));
  sigmex::array_view v = dense(buffer.data(), shape);
  v.strides[0] = 2;
  v.strides[1] = 2 * shape[0];
  v.strides[2] = 2 * shape[0] * shape[1];
  v.strides[1] = -v.strides[1];
  T* base = buffer.data() + 2 * shape[0] * (shape[1] - 1);
  v.data = base;
  for (std::int64_t i = 0; i < shape[0]; ++i)
    for (std::int64_t j = 0; j < shape[1]; ++j)
      for (std::int64_t k = 0; k < shape[2]; ++k)
        base[i * v.strides[0] + j * v.strides[1] + k * v.strides[2]] =
            values[static_cast<std::size_t>((i * shape[1] + j) * shape[2] + k)];
  return v;
}

// dwt and idwt along each axis of a 5 by 7 by 6 array, in both layouts and a few modes, and
// swt and iswt (two levels) along each axis of a 4 by 8 by 12 array.
template <class T>
void along_axes(const char* name) {
  int index = 0;
  const int taps = 4;
  const auto lo = drawn<T>(taps, 3000), hi = drawn<T>(taps, 3001);
  const sigmex::dwt_bank bank{lo.data(), hi.data(), taps};
  const std::int64_t shape[3] = {5, 7, 6};
  const auto x = drawn<T>(5 * 7 * 6, 3002);
  const sigmex::dwt_mode modes[] = {sigmex::dwt_mode::symmetric, sigmex::dwt_mode::periodic,
                                    sigmex::dwt_mode::antireflect, sigmex::dwt_mode::periodization};
  for (const bool plain : {true, false})
    for (const sigmex::dwt_mode mode : modes)
      for (int axis = 0; axis < 3; ++axis) {
        std::vector<T> copy = x, buffer;
        const sigmex::array_view in =
            plain ? dense(copy.data(), shape) : scattered(buffer, x, shape);
        std::int64_t half[3] = {shape[0], shape[1], shape[2]};
        half[axis] = sigmex::dwt_analysis_length(shape[axis], taps, mode);
        std::vector<T> ca(static_cast<std::size_t>(half[0] * half[1] * half[2])), cd(ca.size());
        const sigmex::array_view a = dense(ca.data(), half), d = dense(cd.data(), half);
        sigmex::dwt_along_axis(in, a, d, axis, bank, mode);
        std::int64_t full[3] = {shape[0], shape[1], shape[2]};
        full[axis] = sigmex::dwt_synthesis_length(half[axis], taps, mode);
        std::vector<T> y(static_cast<std::size_t>(full[0] * full[1] * full[2]));
        sigmex::idwt_along_axis(a, d, dense(y.data(), full), axis, bank, mode);
        Hash h;
        add_values(h, ca);
        add_values(h, cd);
        add_values(h, y);
        fold(name, index++, h);
      }
  const std::int64_t even[3] = {4, 8, 12};
  const auto z = drawn<T>(4 * 8 * 12, 3003);
  for (const bool plain : {true, false})
    for (int axis = 0; axis < 3; ++axis) {
      std::vector<T> copy = z, buffer;
      const sigmex::array_view in = plain ? dense(copy.data(), even) : scattered(buffer, z, even);
      std::vector<T> ca(z.size()), cd(z.size()), y(z.size());
      const sigmex::array_view a = dense(ca.data(), even), d = dense(cd.data(), even);
      sigmex::swt_along_axis(in, a, d, axis, bank, 2);
      sigmex::iswt_along_axis(a, d, dense(y.data(), even), axis, bank, 2);
      Hash h;
      add_values(h, ca);
      add_values(h, cd);
      add_values(h, y);
      fold(name, index++, h);
    }
}

}  // namespace

void stationary_lines() {
  stationary<double>("swt_analysis", "swt_synthesis");
  stationary<float>("swt_analysis_float", "swt_synthesis_float");
}

void lines_along_axes() {
  along_axes<double>("dwt_along_axis");
  along_axes<float>("dwt_along_axis_float");
}

// Every family's values on one grid, then the transform of a short line by direct convolution
// and by blocks with a filter sampled from some of them, as the transforms take it: the
// wavelet's running integral, its convolution with the line, and the difference of that.
void continuous_wavelets() {
  using sigmex::cwt_family;
  const sigmex::cwt_wavelet wavelets[] = {
      {cwt_family::gaus, 1, 0, 0},   {cwt_family::gaus, 2, 0, 0},   {cwt_family::gaus, 3, 0, 0},
      {cwt_family::gaus, 4, 0, 0},   {cwt_family::gaus, 5, 0, 0},   {cwt_family::gaus, 6, 0, 0},
      {cwt_family::gaus, 7, 0, 0},   {cwt_family::gaus, 8, 0, 0},   {cwt_family::mexh, 0, 0, 0},
      {cwt_family::morl, 0, 0, 0},   {cwt_family::cgau, 1, 0, 0},   {cwt_family::cgau, 2, 0, 0},
      {cwt_family::cgau, 3, 0, 0},   {cwt_family::cgau, 4, 0, 0},   {cwt_family::cgau, 5, 0, 0},
      {cwt_family::cgau, 6, 0, 0},   {cwt_family::cgau, 7, 0, 0},   {cwt_family::cgau, 8, 0, 0},
      {cwt_family::shan, 0, 1.5, 1}, {cwt_family::shan, 0, 0.5, 2}, {cwt_family::fbsp, 1, 1, 0.5},
      {cwt_family::fbsp, 2, 1, 1.5}, {cwt_family::fbsp, 3, 2, 1},   {cwt_family::cmor, 0, 1.5, 1},
      {cwt_family::cmor, 0, 1, 0.5}};
  const std::int64_t points = 129;
  std::vector<double> t(points), re(points), im(points);
  sigmex::cwt_grid(-8.0, 8.0, points, t.data());
  int index = 0;
  const std::int64_t n = 100;
  const std::vector<double> x = seeded(static_cast<std::size_t>(n), 4000);
  for (const sigmex::cwt_wavelet& w : wavelets) {
    sigmex::cwt_wavefun(w, t.data(), points, re.data(),
                        sigmex::cwt_is_complex(w.family) ? im.data() : nullptr);
    Hash h;
    add_values(h, t);
    add_values(h, re);
    if (sigmex::cwt_is_complex(w.family)) add_values(h, im);
    fold("cwt_wavefun", index, h);
    // The integral at scale 2 from every 4th sample (the step of 16 / 128 a sample), reversed
    // as the convolution takes it.
    const double step = t[1] - t[0];
    std::vector<double> f;
    double sum = 0.0;
    for (std::int64_t i = 0; i < points; i += 4) {
      sum += re[static_cast<std::size_t>(i)] * step;
      f.push_back(sum);
    }
    const auto taps = static_cast<std::int64_t>(f.size());
    const std::int64_t first = taps / 2 - 1;
    std::vector<double> c(static_cast<std::size_t>(n + 1)), direct(static_cast<std::size_t>(n));
    sigmex::cwt_convolve(x.data(), n, f.data(), taps, first, n + 1, c.data());
    sigmex::cwt_difference(c.data(), n, -std::sqrt(2.0), direct.data(), 1);
    Hash g;
    add_values(g, direct);
    fold("cwt_conv", index, g);
    // By blocks: L = 64 and hop = L - taps + 1, and L = 128 with a shorter hop.
    Hash b;
    for (const std::uint32_t m : {6u, 7u}) {
      const std::int64_t length = std::int64_t{1} << m, hop = m == 6 ? length - taps + 1 : 40;
      std::vector<double> table(sigmex::trig_table_size(m), 0.0),
          fill(static_cast<std::size_t>(length), 0.0);
      sigmex::fast_hartley(fill.data(), m, table.data());
      const std::int64_t blocks = sigmex::cwt_block_count(n, hop);
      std::vector<double> spectra(static_cast<std::size_t>(blocks * length)),
          scratch(static_cast<std::size_t>(sigmex::cwt_block_scratch_size(m)));
      sigmex::cwt_block_spectra(x.data(), n, hop, m, spectra.data(), table.data());
      std::vector<double> out(static_cast<std::size_t>(2 * n), 0.0);
      sigmex::cwt_block_convolve(spectra.data(), blocks, hop, m, f.data(), taps, first, n, 1.0,
                                 out.data(), 2, scratch.data(), table.data());
      sigmex::cwt_block_convolve(spectra.data(), blocks, hop, m, f.data(), taps, first + 1, n, -1.0,
                                 out.data() + 1, 2, scratch.data(), table.data());
      add_values(b, out);
    }
    fold("cwt_fft", index++, b);
  }
}

}  // namespace digest
