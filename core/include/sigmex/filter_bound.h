// The longest filter the toolbox's own functions take (sigmex_check_filter, sigmex_denoise and
// the Python functions; the modules take filters of any length). Every catalogue filter has at
// most 102 taps. Checking a filter costs time in the square of its length: at this length at
// most about a tenth of a second (a pair of all-zero filters, every moment vanishing), and
// under the address and undefined-behaviour sanitizers well within the fuzzer's time limit.
// A transform's work stays bounded by its signal's size, not by a filter's.
#ifndef SIGMEX_FILTER_BOUND_H
#define SIGMEX_FILTER_BOUND_H

namespace sigmex {

constexpr int kMaxFilterTaps = 2048;

}  // namespace sigmex

#endif
