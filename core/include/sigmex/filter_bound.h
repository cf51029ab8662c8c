// The longest filter the toolbox's own functions take (sigmex_check_filter, sigmex_denoise and
// the Python functions; the modules take filters of any length). Every catalogue filter has at
// most 102 taps. At this length checking a filter or a pair costs about a tenth of a second,
// and a transform's work is still bounded by its signal's size, not by the filter's.
#ifndef SIGMEX_FILTER_BOUND_H
#define SIGMEX_FILTER_BOUND_H

namespace sigmex {

constexpr int kMaxFilterTaps = 4096;

}  // namespace sigmex

#endif
