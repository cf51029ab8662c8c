// X = sigmex_waverec2(C, S, lo, hi, mode): the image back from MATLAB's [C, S] layout in one
// call: from A_N, each level's columns, then rows, synthesised and cut to the size S stores.
// The bits of those levels done one by one with sigmex_idwt_along; one output crosses back to
// the host, which copies every value it is given.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "../sigmex_dwt/line_arguments.h"
#include "../sigmex_dwt/mode_names.h"
#include "../sigmex_dwt_along/matrix_lines.h"
#include "sigmex/dwt_axis.h"
#include "sigmex/operations.h"
#include "sigmex_gateway.h"

namespace {
constexpr const sigmex::operations::Operation& kOp = sigmex::operations::sigmex_waverec2;
constexpr const char* kName = kOp.name;
constexpr const char* kInputCount = kOp.text("input_count");
constexpr const char* kOutputCount = kOp.text("output_count");
constexpr const char* kCoefficients = kOp.text("argumentClass");
constexpr const char* kFilters = kOp.text("filters");
constexpr const char* kMode = kOp.text("mode");
constexpr const char* kBookkeeping = kOp.text("bookkeeping");

struct Size {
  std::int64_t rows = 0;
  std::int64_t columns = 0;
  std::int64_t count() const { return rows * columns; }
};

// What one synthesis step gives from m coefficients, and where the kept part starts in it.
std::int64_t synthesis_length(std::int64_t m, int taps, sigmex::dwt_mode mode) {
  return sigmex::dwt_synthesis_length(m, taps, mode);
}
std::int64_t kept_from(std::int64_t length, std::int64_t keep, sigmex::dwt_mode mode) {
  return mode == sigmex::dwt_mode::periodization ? 0 : (length - keep) / 2;
}

// S read and checked: whole non-negative sizes, N >= 1, the bands' counts adding up to C's,
// and every level's synthesis at least as large as the size kept from it.
std::vector<Size> read_sizes(const mxArray* s, std::int64_t count, int taps,
                             sigmex::dwt_mode mode) {
  if (!mxIsDouble(s) || mxIsComplex(s) || mxIsSparse(s) || mxGetNumberOfDimensions(s) != 2 ||
      mxGetN(s) != 2 || mxGetM(s) < 3 || mxGetM(s) > 64)
    sigmex::gateway::fail(kName, kOp.reason("bookkeeping"), kBookkeeping);
  const auto rows = static_cast<std::size_t>(mxGetM(s));
  const double* p = mxGetPr(s);
  std::vector<Size> sizes(rows);
  for (std::size_t i = 0; i < rows; ++i) {
    const double r = p[i], c = p[rows + i];
    if (!(r >= 1 && c >= 1 && r <= 1073741824.0 && c <= 1073741824.0) || r != std::floor(r) ||
        c != std::floor(c))
      sigmex::gateway::fail(kName, kOp.reason("bookkeeping"), kBookkeeping);
    sizes[i] = Size{static_cast<std::int64_t>(r), static_cast<std::int64_t>(c)};
  }
  std::int64_t total = sizes[0].count();
  for (std::size_t i = 1; i + 1 < rows; ++i) total += 3 * sizes[i].count();
  bool ok =
      total == count && sizes[0].rows == sizes[1].rows && sizes[0].columns == sizes[1].columns;
  for (std::size_t i = 1; ok && i + 1 < rows; ++i)
    ok = synthesis_length(sizes[i].rows, taps, mode) >= sizes[i + 1].rows &&
         synthesis_length(sizes[i].columns, taps, mode) >= sizes[i + 1].columns;
  if (!ok) sigmex::gateway::fail(kName, kOp.reason("bookkeeping"), kBookkeeping);
  return sizes;
}

template <class T>
void reconstruct(mxArray* plhs[], const mxArray* c_arg, const std::vector<Size>& sizes,
                 const mxArray* lo_arg, const mxArray* hi_arg, sigmex::dwt_mode mode,
                 mxClassID id) {
  using sigmex::gateway::matrix_view;
  const int taps = static_cast<int>(mxGetNumberOfElements(lo_arg));
  std::vector<T> lo(static_cast<std::size_t>(taps)), hi(static_cast<std::size_t>(taps));
  sigmex::gateway::copy_taps(lo_arg, lo.data());
  sigmex::gateway::copy_taps(hi_arg, hi.data());
  const sigmex::dwt_bank bank{lo.data(), hi.data(), taps};
  const T* c = static_cast<const T*>(mxGetData(c_arg));
  const std::size_t last = sizes.size() - 1;

  // Working columns (the column synthesis of one level, both halves) and two images taking
  // turns for the levels above the last, as large as the largest level needs; every value is
  // written before it is read. The last level writes into the output itself. Kept small, the
  // scratch comes back from the allocator's free memory on the next call instead of fresh
  // pages.
  std::int64_t most_columns = 0, most_image = 0;
  for (std::size_t i = 1; i < last; ++i) {
    const std::int64_t tall = synthesis_length(sizes[i].rows, taps, mode);
    most_columns = std::max(most_columns, tall * sizes[i].columns);
    if (i + 1 < last)
      most_image =
          std::max(most_image, sizes[i + 1].rows * synthesis_length(sizes[i].columns, taps, mode));
  }
  std::unique_ptr<T[]> low(new T[static_cast<std::size_t>(most_columns)]);
  std::unique_ptr<T[]> high(new T[static_cast<std::size_t>(most_columns)]);
  std::unique_ptr<T[]> turns[2] = {
      std::unique_ptr<T[]>(new T[static_cast<std::size_t>(most_image)]),
      std::unique_ptr<T[]>(new T[static_cast<std::size_t>(most_image)])};
  // The output holds the last level's whole synthesis; its kept columns are one block, moved to
  // the front, and the shape then cut to them.
  const Size image = sizes[last];
  const std::int64_t last_wide = synthesis_length(sizes[last - 1].columns, taps, mode);
  plhs[0] = mxCreateNumericMatrix(static_cast<mwSize>(image.rows), static_cast<mwSize>(last_wide),
                                  id, mxREAL);
  T* x = static_cast<T*>(mxGetData(plhs[0]));

  sigmex::array_view a = matrix_view(const_cast<T*>(c), sizes[0].rows, sizes[0].columns, id);
  std::int64_t at = sizes[0].count();
  for (std::size_t i = 1; i < last; ++i) {
    const Size s = sizes[i], keep = sizes[i + 1];
    const auto band = [&](int b) {
      return matrix_view(const_cast<T*>(c + at + b * s.count()), s.rows, s.columns, id);
    };
    const std::int64_t tall = synthesis_length(s.rows, taps, mode);
    const std::int64_t wide = synthesis_length(s.columns, taps, mode);
    const sigmex::array_view l = matrix_view(low.get(), tall, s.columns, id);
    const sigmex::array_view h = matrix_view(high.get(), tall, s.columns, id);
    sigmex::idwt_along_axis(a, band(0), l, 0, bank, mode);
    sigmex::idwt_along_axis(band(1), band(2), h, 0, bank, mode);
    at += 3 * s.count();
    // The rows kept: a view into the columns' synthesis, no copy.
    const std::int64_t top = kept_from(tall, keep.rows, mode);
    sigmex::array_view lk = l, hk = h;
    lk.data = low.get() + top;
    hk.data = high.get() + top;
    lk.shape[0] = hk.shape[0] = keep.rows;
    T* out = i + 1 == last ? x : turns[i % 2].get();
    sigmex::idwt_along_axis(lk, hk, matrix_view(out, keep.rows, wide, id), 1, bank, mode);
    a = matrix_view(out + kept_from(wide, keep.columns, mode) * keep.rows, keep.rows, keep.columns,
                    id);
  }
  const T* kept = static_cast<const T*>(a.data);
  if (kept != x) std::copy(kept, kept + image.count(), x);
  mxSetN(plhs[0], static_cast<mwSize>(image.columns));
}
}  // namespace

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using namespace sigmex::gateway;
  require_inputs(kName, nrhs, 5, kInputCount);
  if (nlhs > 1) fail(kName, kOp.reason("output_count"), kOutputCount);
  if (!is_line(prhs[0], false)) fail(kName, kOp.reason("argumentClass"), kCoefficients);
  if (!is_filter(prhs[2]) || !is_filter(prhs[3]) ||
      mxGetNumberOfElements(prhs[2]) != mxGetNumberOfElements(prhs[3]))
    fail(kName, kOp.reason("filters"), kFilters);
  dims_of(kName, prhs[0]);
  const sigmex::dwt_mode mode = read_dwt_mode(kName, prhs[4], kMode);
  const int taps = static_cast<int>(mxGetNumberOfElements(prhs[2]));
  const std::vector<Size> sizes =
      read_sizes(prhs[1], static_cast<std::int64_t>(mxGetNumberOfElements(prhs[0])), taps, mode);
  if (mxIsSingle(prhs[0]))
    reconstruct<float>(plhs, prhs[0], sizes, prhs[2], prhs[3], mode, mxSINGLE_CLASS);
  else
    reconstruct<double>(plhs, prhs[0], sizes, prhs[2], prhs[3], mode, mxDOUBLE_CLASS);
}
