// The rotation pairs shared by the DCT-II and DCT-III cores, and the arrays the cores run on.
#ifndef SIGMEX_TRIG_DCT2_ROTATIONS_H
#define SIGMEX_TRIG_DCT2_ROTATIONS_H

#include <cstddef>
#include <cstdint>

namespace sigmex::trig_detail {

// Makes the table complete for n: fills the Hartley twiddles unless they are there, and R_k
// (entries n/2 + k) and S_k (entries n + k), k < n/2, unless the table is already marked
// complete for n; then marks it so.
void prepare_rotations(double* table, std::size_t n);

// Fills R_k and S_k (entries n/2 .. 3n/2 - 1) and nothing else: entries 0 .. n/2 - 1 of
// `table` are neither read nor written, so they may belong to another array.
void fill_rotations(double* table, std::size_t n);

// The pairwise rotations: out[k] = in[k] R_k + in[n-k] S_k, out[n-k] = in[k] S_k - in[n-k] R_k
// for 0 < k < n/2; out[0] = in[0], out[n/2] = in[n/2]. in and out are one array or do not
// overlap.
void rotate_pairs(const double* in, double* out, std::size_t n, const double* table);

// Where a DCT-II/III core keeps what it works on, n = 2^m. in is read before anything else
// is written; out receives the result and may be in. hartley holds the n values the engine
// transforms, apart from in and out. twiddles is the engine's table, rotations a table whose
// entries n/2 .. 3n/2 - 1 hold the rotation pairs; engine is null or n/2 doubles the engine
// may overwrite (hartley_engine's scratch).
// Kept (`fresh` false): twiddles and rotations are one caller-kept table, completed first as
// prepare_rotations does. Fresh: nothing is kept and out is not in; the twiddles (entries
// 0 .. n/2 - 1 of their table) and the rotations are filled first, in places apart from
// each other and from hartley; twiddles and engine may lie in out, which the results
// overwrite last.
struct CoreArrays {
  const double* in;
  double* out;
  double* hartley;
  double* twiddles;
  double* rotations;
  double* engine;
  bool fresh;
};

// x (n), y (n) and scratch (trig_transform_scratch_size(m)) of a *_transform call do not
// overlap: what its debug builds assert.
bool transform_arrays_apart(const double* x, const double* y, std::uint32_t m,
                            const double* scratch);

// Fills (fresh) or completes (kept) the twiddles and rotations of n.
void prepare_tables(const CoreArrays& a, std::size_t n);

// The DCT-II (the DST-II with `sine`) and the DCT-III (the DST-III) on those arrays.
void dct2_steps(const CoreArrays& a, std::uint32_t m, bool sine);
void dct3_steps(const CoreArrays& a, std::uint32_t m, bool sine);

}  // namespace sigmex::trig_detail

#endif
