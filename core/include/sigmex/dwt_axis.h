// The one-level filter bank of dwt.h along one axis of an n-D array, through the n-D driver
// (lines.h): every line off the axis analysed or synthesised on its own, the same bits as
// dwt_analysis / dwt_synthesis on that line alone, for any layout and thread count.
#ifndef SIGMEX_DWT_AXIS_H
#define SIGMEX_DWT_AXIS_H

#include <cstdint>

#include "sigmex/dwt.h"
#include "sigmex/lines.h"

namespace sigmex {

// Two filters of `taps` taps each, of the element type of the views they are used with
// (double for float64, float for float32).
struct dwt_bank {
  const void* lo = nullptr;
  const void* hi = nullptr;
  int taps = 0;
};

// ca and cd along `axis`: x.shape[axis] = n, ca.shape[axis] = cd.shape[axis] =
// dwt_analysis_length(n, taps, mode), the other dimensions equal; `dec` holds dec_lo and
// dec_hi. Preconditions as dwt_analysis's, for every line; ca and cd overlap nothing.
void dwt_along_axis(const array_view& x, const array_view& ca, const array_view& cd, int axis,
                    const dwt_bank& dec, dwt_mode mode, const line_threads& threads = {});

// y along `axis` from ca and cd (m = their shape[axis]; either may be absent: null data, its
// shape still given): y.shape[axis] = dwt_synthesis_length(m, taps, mode); `rec` holds rec_lo
// and rec_hi. Preconditions as dwt_synthesis's; y overlaps neither input.
void idwt_along_axis(const array_view& ca, const array_view& cd, const array_view& y, int axis,
                     const dwt_bank& rec, dwt_mode mode, const line_threads& threads = {});

// The same on `lines` lines side by side, each contiguous across the others: sample i of line
// b at x[i * along + b], coefficient k at ca[k * ca_along + b] and cd[k * cd_along + b]. Every
// line gets dwt_analysis's bits; vectors run across the lines.
void dwt_analysis_side_by_side(const double* x, std::int64_t n, std::int64_t along,
                               std::int64_t lines, const double* lo, const double* hi, int taps,
                               dwt_mode mode, double* ca, std::int64_t ca_along, double* cd,
                               std::int64_t cd_along);
void dwt_analysis_side_by_side(const float* x, std::int64_t n, std::int64_t along,
                               std::int64_t lines, const float* lo, const float* hi, int taps,
                               dwt_mode mode, float* ca, std::int64_t ca_along, float* cd,
                               std::int64_t cd_along);

// Synthesis of lines side by side: coefficient k of line b at ca[k * along + b] and
// cd[k * along + b] (either null: left out), output t at y[t * y_along + b]; dwt_synthesis's
// bits for every line.
void dwt_synthesis_side_by_side(const double* ca, const double* cd, std::int64_t m,
                                std::int64_t along, std::int64_t lines, const double* lo,
                                const double* hi, int taps, dwt_mode mode, double* y,
                                std::int64_t y_along);
void dwt_synthesis_side_by_side(const float* ca, const float* cd, std::int64_t m,
                                std::int64_t along, std::int64_t lines, const float* lo,
                                const float* hi, int taps, dwt_mode mode, float* y,
                                std::int64_t y_along);

}  // namespace sigmex

#endif
