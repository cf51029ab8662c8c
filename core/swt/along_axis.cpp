// The stationary transform as line kernels of the n-D driver.
#include <cstdint>

#include "sigmex/swt.h"

namespace sigmex {
namespace {

// What a line kernel needs beyond its samples, handed through line_kernel's untyped context
// pointer. The kernels cast it back, so both entry points must store exactly this type there.
struct Level {
  dwt_bank filters;
  int level;
};

// About the time per value of one level with sym4 (both filters from each sample read),
// scaled by the filter length.
double ns_per_value(int taps) { return 0.12 * taps; }

// One line forward: in[0] is the signal, out[0] takes the approximation and out[1] the detail. The
// bank's coefficients are untyped and cast to T without conversion, so they must already be stored
// in the type of the lines.
template <class T>
void analyse(const void* context, const T* const* in, std::int64_t n, T* const* out, std::int64_t) {
  const Level& l = *static_cast<const Level*>(context);
  swt_analysis(in[0], n, static_cast<const T*>(l.filters.lo), static_cast<const T*>(l.filters.hi),
               l.filters.taps, l.level, out[0], out[1]);
}

template <class T>
void synthesise(const void* context, const T* const* in, std::int64_t n, T* const* out,
                std::int64_t) {
  const Level& l = *static_cast<const Level*>(context);
  swt_synthesis(in[0], in[1], n, static_cast<const T*>(l.filters.lo),
                static_cast<const T*>(l.filters.hi), l.filters.taps, l.level, out[0]);
}

}  // namespace

void swt_along_axis(const array_view& x, const array_view& ca, const array_view& cd, int axis,
                    const dwt_bank& dec, int level, const line_threads& threads) {
  const Level context{dec, level};
  line_kernel k;
  k.inputs = 1;
  k.outputs = 2;
  k.f64 = analyse<double>;
  k.f32 = analyse<float>;
  // The kernel holds only this address, so the local must stay alive until apply_along_axis
  // returns.
  k.context = &context;
  k.ns_per_value = ns_per_value(dec.taps);
  const array_view out[] = {ca, cd};
  apply_along_axis(k, &x, out, axis, threads);
}

void iswt_along_axis(const array_view& ca, const array_view& cd, const array_view& y, int axis,
                     const dwt_bank& rec, int level, const line_threads& threads) {
  const Level context{rec, level};
  line_kernel k;
  k.inputs = 2;
  k.outputs = 1;
  k.f64 = synthesise<double>;
  k.f32 = synthesise<float>;
  k.context = &context;
  k.ns_per_value = ns_per_value(rec.taps);
  // This order fixes in[0] and in[1] in synthesise; swapped, the approximation would be filtered
  // with hi.
  const array_view in[] = {ca, cd};
  apply_along_axis(k, in, &y, axis, threads);
}

}  // namespace sigmex
