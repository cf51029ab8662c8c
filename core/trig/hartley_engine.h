// The Hartley engine with room to lay its twiddles out per block length.
#ifndef SIGMEX_TRIG_HARTLEY_ENGINE_H
#define SIGMEX_TRIG_HARTLEY_ENGINE_H

#include <cstddef>
#include <cstdint>

namespace sigmex::trig_detail {

// fast_hartley(x, m, table), the same bits. scratch is null or holds 2^m doubles the engine
// may overwrite; with it, long signals read their twiddles from contiguous copies.
void hartley_engine(double* x, std::uint32_t m, double* table, double* scratch);

// hartley_engine without its closing bit reversal for m >= 3 (shorter lengths are closed forms
// in natural order).
void hartley_unpermuted(double* x, std::uint32_t m, double* table, double* scratch);

// Fills the Hartley twiddles of n >= 8 (table entries 1 .. n/2 - 4) and tags the table with n.
void fill_twiddles(double* table, std::size_t n);

}  // namespace sigmex::trig_detail

#endif
