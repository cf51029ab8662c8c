// Internal to the vector loops of the filter banks: in_register(v) is v, held in a vector
// register. Left to itself GCC folds a loaded vector into every multiplication that uses it,
// as a memory operand each, so the samples two filters share are loaded once per filter; an
// unaligned AVX-512 load reads two cache lines, and the loads bound the loop (swt_analysis
// with 8 taps on AMD EPYC ran in 0.66 of the time with its sample vectors held). The empty
// statement changes no value. Included only inside the vector files' target regions.
#ifndef SIGMEX_CORE_DWT_IN_REGISTER_H
#define SIGMEX_CORE_DWT_IN_REGISTER_H

#include "../simd/target.h"

namespace sigmex::detail {

template <class V>
SIGMEX_FORCE_INLINE V in_register(V v) {
#if SIGMEX_SIMD_X86
  asm("" : "+v"(v.v));
#elif SIGMEX_SIMD_NEON
  asm("" : "+w"(v.v));
#endif
  return v;
}

}  // namespace sigmex::detail

#endif
