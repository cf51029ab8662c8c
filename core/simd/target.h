// Internal to the core: which vector code this build compiles, and the one way to mark a
// function as using an instruction set beyond the build's baseline.
//
// SIGMEX_SIMD_X86  1 when the AVX2/AVX-512 files are compiled: x86 with GCC or clang (their
//                  target attribute lets one binary carry every path; the processor is asked
//                  at run time which one to take).
// SIGMEX_SIMD_NEON 1 on aarch64, where NEON is part of the baseline and needs no attribute.
// Defining SIGMEX_NO_SIMD (the SIGMEX_SIMD=OFF build) turns both off: only the scalar loops
// remain, and they give the same bits.
#ifndef SIGMEX_CORE_SIMD_TARGET_H
#define SIGMEX_CORE_SIMD_TARGET_H

// Not with GCC on Windows (MinGW-w64): it keeps 32- and 64-byte vectors spilled to the stack
// with aligned moves on a stack only 16-byte aligned there (GCC bug 54412), so that build
// stays scalar, which gives the same bits.
#if !defined(SIGMEX_NO_SIMD) && (defined(__x86_64__) || defined(__i386__)) && \
    (defined(__GNUC__) || defined(__clang__)) && !(defined(_WIN32) && !defined(__clang__))
#define SIGMEX_SIMD_X86 1
#else
#define SIGMEX_SIMD_X86 0
#endif

#if !defined(SIGMEX_NO_SIMD) && defined(__aarch64__) && (defined(__GNUC__) || defined(__clang__))
#define SIGMEX_SIMD_NEON 1
#else
#define SIGMEX_SIMD_NEON 0
#endif

// GCC's predictive commoning (-O3) keeps loaded vectors in registers for reuse by later
// iterations. In the stride-two filter loops each vector is read again two iterations on, and
// keeping them all runs out of registers: the loop is unrolled threefold and spills every
// iteration, 15 to 25% slower (decimate_coarse, 8 taps) than reloading from the first-level
// cache. Loops like that opt out with SIGMEX_RELOAD_LOADS; other compilers have no such pass.
// The attribute must stand on a function's first declaration.
#if defined(__GNUC__) && !defined(__clang__)
#define SIGMEX_RELOAD_LOADS __attribute__((optimize("no-predictive-commoning")))
#else
#define SIGMEX_RELOAD_LOADS
#endif

// For the pieces of a vector loop written as their own templates (one block of outputs, say):
// left to itself GCC calls them out of line, spilling the accumulators around each call.
#if defined(__GNUC__) || defined(__clang__)
#define SIGMEX_FORCE_INLINE inline __attribute__((always_inline))
#elif defined(_MSC_VER)
#define SIGMEX_FORCE_INLINE __forceinline
#else
#define SIGMEX_FORCE_INLINE inline
#endif

// Intel processors with the JCC-erratum microcode (Skylake-derived ones) run a jump that
// crosses or ends on a 32-byte boundary from the legacy decoders, slowing short loops.
// Where a function starts decides which of its jumps land on a boundary: expand_coarse's AVX2
// loop, the same instructions at 16 bytes past a boundary, ran 15 to 30% slower than at one.
// Vector loops start on a 32-byte boundary with SIGMEX_LOOP_ALIGN.
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define SIGMEX_LOOP_ALIGN __attribute__((aligned(32)))
#else
#define SIGMEX_LOOP_ALIGN
#endif

#if SIGMEX_SIMD_X86
// The one spelling of each x86 target. Every processor with AVX2 has POPCNT; the AVX-512 code
// uses only the foundation subset, and its path is taken only where AVX2 is present too.
#define SIGMEX_ISA_AVX2 "avx2,popcnt"
#define SIGMEX_ISA_AVX512 "avx512f,avx2,popcnt"
#define SIGMEX_AVX2 __attribute__((target(SIGMEX_ISA_AVX2)))
#define SIGMEX_AVX512 __attribute__((target(SIGMEX_ISA_AVX512)))
#define SIGMEX_AVX2_INLINE __attribute__((target(SIGMEX_ISA_AVX2), always_inline))
#define SIGMEX_AVX512_INLINE __attribute__((target(SIGMEX_ISA_AVX512), always_inline))

// Everything defined between SIGMEX_BEGIN_TARGET(isa) and SIGMEX_END_TARGET is compiled for
// `isa`: the way a loop written once as a template gets the instruction set of the file that
// instantiates it. Include the standard headers before the region.
#define SIGMEX_PRAGMA(text) _Pragma(#text)
#if defined(__clang__)
#define SIGMEX_BEGIN_TARGET(isa) \
  SIGMEX_PRAGMA(clang attribute push(__attribute__((target(isa))), apply_to = function))
#define SIGMEX_END_TARGET SIGMEX_PRAGMA(clang attribute pop)
#else
#define SIGMEX_BEGIN_TARGET(isa) SIGMEX_PRAGMA(GCC push_options) SIGMEX_PRAGMA(GCC target(isa))
#define SIGMEX_END_TARGET SIGMEX_PRAGMA(GCC pop_options)
#endif
#endif
#endif
