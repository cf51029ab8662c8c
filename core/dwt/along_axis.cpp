// The filter bank as line kernels of the n-D driver.
#include <cstdint>

#include "sigmex/dwt_axis.h"

namespace sigmex {
namespace {

// Runs one level of the filter bank, forward or inverse, along one axis of an array. Each entry
// point packs filters and mode into a Bank, fills a line_kernel with the double and float kernels,
// and hands it to apply_along_axis; the kernels get the Bank back through the untyped context
// pointer and forward to the dwt_ routines.
struct Bank {
  dwt_bank filters;
  dwt_mode mode;
};

// About the time of db4 per value (analysis reads each value once for both filters), scaled
// by the filter length.
double ns_per_value(int taps) { return 0.15 * taps; }

template <class T>
void analyse(const void* context, const T* const* in, std::int64_t n, T* const* out, std::int64_t) {
  const Bank& b = *static_cast<const Bank*>(context);
  // The filter pointers carry no type, so the cast is unchecked: lo and hi must hold values of T,
  // the type of the lines. With stride 1, dwt_analysis also needs in[0] and both outputs not to
  // overlap.
  dwt_analysis(in[0], n, 1, static_cast<const T*>(b.filters.lo),
               static_cast<const T*>(b.filters.hi), b.filters.taps, b.mode, out[0], out[1]);
}

template <class T>
void synthesise(const void* context, const T* const* in, std::int64_t m, T* const* out,
                std::int64_t) {
  const Bank& b = *static_cast<const Bank*>(context);
  // One length m serves both inputs, so ca and cd must agree along the axis.
  dwt_synthesis(in[0], in[1], m, static_cast<const T*>(b.filters.lo),
                static_cast<const T*>(b.filters.hi), b.filters.taps, b.mode, out[0]);
}

template <class T>
void analyse_side_by_side(const void* context, const T* const* in, std::int64_t along,
                          std::int64_t n, T* const* out, const std::int64_t* out_along,
                          std::int64_t, std::int64_t lines) {
  const Bank& b = *static_cast<const Bank*>(context);
  // Length comes before step here, the reverse of the kernel's own parameters; both are 64-bit
  // integers, so a swap would still compile.
  dwt_analysis_side_by_side(in[0], n, along, lines, static_cast<const T*>(b.filters.lo),
                            static_cast<const T*>(b.filters.hi), b.filters.taps, b.mode, out[0],
                            out_along[0], out[1], out_along[1]);
}

template <class T>
void synthesise_side_by_side(const void* context, const T* const* in, std::int64_t along,
                             std::int64_t m, T* const* out, const std::int64_t* out_along,
                             std::int64_t, std::int64_t lines) {
  const Bank& b = *static_cast<const Bank*>(context);
  dwt_synthesis_side_by_side(in[0], in[1], m, along, lines, static_cast<const T*>(b.filters.lo),
                             static_cast<const T*>(b.filters.hi), b.filters.taps, b.mode, out[0],
                             out_along[0]);
}

}  // namespace

void dwt_along_axis(const array_view& x, const array_view& ca, const array_view& cd, int axis,
                    const dwt_bank& dec, dwt_mode mode, const line_threads& threads) {
  // The filter pointers are copied, not the coefficients, which must stay alive during the call.
  const Bank bank{dec, mode};
  line_kernel k;
  k.inputs = 1;
  k.outputs = 2;
  k.f64 = analyse<double>;
  k.f32 = analyse<float>;
  k.f64_side_by_side = analyse_side_by_side<double>;
  k.f32_side_by_side = analyse_side_by_side<float>;
  k.context = &bank;
  // For 8 taps this gives 1.2.
  k.ns_per_value = ns_per_value(dec.taps);
  // The order is fixed by analyse, which writes approximations to out[0] and details to out[1].
  const array_view out[] = {ca, cd};
  apply_along_axis(k, &x, out, axis, threads);
}

void idwt_along_axis(const array_view& ca, const array_view& cd, const array_view& y, int axis,
                     const dwt_bank& rec, dwt_mode mode, const line_threads& threads) {
  const Bank bank{rec, mode};
  line_kernel k;
  k.inputs = 2;
  k.outputs = 1;
  k.f64 = synthesise<double>;
  k.f32 = synthesise<float>;
  k.f64_side_by_side = synthesise_side_by_side<double>;
  k.f32_side_by_side = synthesise_side_by_side<float>;
  k.context = &bank;
  k.ns_per_value = ns_per_value(rec.taps);
  // Same order as synthesise reads: in[0] meets lo, in[1] meets hi.
  const array_view in[] = {ca, cd};
  apply_along_axis(k, in, &y, axis, threads);
}

}  // namespace sigmex
