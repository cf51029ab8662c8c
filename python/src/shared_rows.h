// circ_split and circ_join on one block of n rows of signals side by side (the columns of a
// C-ordered array) when the signals are too few to give each thread columns of its own: the
// threads share each level of the cascade by rows instead.
#ifndef SIGMEX_PYTHON_SHARED_ROWS_H
#define SIGMEX_PYTHON_SHARED_ROWS_H

#include <cstdint>

#include "sigmex/lines.h"

namespace sigmex::python {

// x: n = 2^J rows of `post` values, row r at x + r * post, out alike; h, g: the filters, at
// most kSideBySideTaps taps. Each value gets the bits of periodic_analysis_side_by_side
// (split) or periodic_synthesis_side_by_side; threads.threads_for sizes each level, at most
// threads.workers threads.
void circ_rows_shared(bool split, const double* x, double* out, std::int64_t n, std::int64_t post,
                      int J, int L, const double* h, const double* g, int taps,
                      const line_threads& threads);

}  // namespace sigmex::python

#endif
