// The catalogue's two-channel filter steps: one filtering of the first signal.
#ifndef SIGMEX_OPERATIONS_FILTER_STEPS_H
#define SIGMEX_OPERATIONS_FILTER_STEPS_H

#include "sigmex/operation.h"

namespace sigmex::operations {

namespace tables {
// Describes four single filtering steps that share one argument table, a signal and its filter
// taps. The two decimating steps halve the line and the two expanding steps double it; within each
// pair the descriptors differ only in names, messages and kernel. None of them takes a level or
// needs scratch.
inline constexpr Argument signal_and_filter[] = {
    {"x", 0, Role::signal},
    {"h", 1, Role::filter},
};
// Orientation follows the input: a 1 by 8 row gives 1 by 4, and a column of 8 gives 4 by 1.
inline constexpr Output half_line[] = {{"y", Shape::half_line}};
inline constexpr Output twice_line[] = {{"y", Shape::twice_line}};

// The last text is a clause rather than a sentence, fitting the end of the shared
// first_column_only message. Level log2(n)-1 asks CircSplit for a single step: for n = 8 that is L
// = 2, with the coarse values in rows 1 to 4.
inline constexpr Message decimate_coarse_messages[] = {
    {"input_count", "inputCount", "DecimateCoarse requires two input arguments."},
    {"output_count", "outputCount", "DecimateCoarse requires one output argument."},
    {"length", "length", "DecimateCoarse requires dyadic length"},
    {"every_column", "firstColumnOnly",
     "rows 1:n/2 of CircSplit(X, log2(n)-1, H) hold it for every column", Severity::warning},
};
// The same single step as for the coarse half, but the detail values lie below it, in rows 5 to 8
// for n = 8.
inline constexpr Message decimate_detail_messages[] = {
    {"input_count", "inputCount", "DecimateDetail requires two input arguments."},
    {"output_count", "outputCount", "DecimateDetail requires one output argument."},
    {"length", "length", "DecimateDetail requires dyadic length"},
    {"every_column", "firstColumnOnly",
     "rows n/2+1:n of CircSplit(X, log2(n)-1, H) hold it for every column", Severity::warning},
};
// Stacking zeros under X stands in for an absent detail half. With 4 rows in X the stack has 8, so
// J = 3 and L = log2(4) = 2 leaves one joining step.
inline constexpr Message expand_coarse_messages[] = {
    {"input_count", "inputCount", "ExpandCoarse requires two input arguments."},
    {"output_count", "outputCount", "ExpandCoarse requires one output argument."},
    {"length", "length", "ExpandCoarse requires dyadic length"},
    {"every_column", "firstColumnOnly",
     "CircJoin([X; zeros(size(X))], log2(n), H) expands every column", Severity::warning},
};
// The zeros go on top here, because the coarse half comes first in CircJoin's layout; swapping the
// blocks would expand X as coarse values.
inline constexpr Message expand_detail_messages[] = {
    {"input_count", "inputCount", "ExpandDetail requires two input arguments."},
    {"output_count", "outputCount", "ExpandDetail requires one output argument."},
    {"length", "length", "ExpandDetail requires dyadic length"},
    {"every_column", "firstColumnOnly",
     "CircJoin([zeros(size(X)); X], log2(n), H) expands every column", Severity::warning},
};
}  // namespace tables

// The nullptr means no scratch, so code that sizes buffers must test the pointer before calling
// it.
inline constexpr Operation decimate_coarse{
    "DecimateCoarse",
    "decimate_coarse",
    Family::filter_steps,
    Kind::module,
    2,
    2,
    1,
    1,
    Line::row_or_column,
    LengthRule::dyadic,
    list(tables::signal_and_filter),
    list(tables::half_line),
    nullptr,
    list(tables::decimate_coarse_messages),
    Kernel::decimate_coarse,
};
inline constexpr Operation decimate_detail{
    "DecimateDetail",
    "decimate_detail",
    Family::filter_steps,
    Kind::module,
    2,
    2,
    1,
    1,
    Line::row_or_column,
    LengthRule::dyadic,
    list(tables::signal_and_filter),
    list(tables::half_line),
    nullptr,
    list(tables::decimate_detail_messages),
    Kernel::decimate_detail,
};
// The length rule applies to the input, not the doubled output: 4 values in give 8 out.
inline constexpr Operation expand_coarse{
    "ExpandCoarse",
    "expand_coarse",
    Family::filter_steps,
    Kind::module,
    2,
    2,
    1,
    1,
    Line::row_or_column,
    LengthRule::dyadic,
    list(tables::signal_and_filter),
    list(tables::twice_line),
    nullptr,
    list(tables::expand_coarse_messages),
    Kernel::expand_coarse,
};
inline constexpr Operation expand_detail{
    "ExpandDetail",
    "expand_detail",
    Family::filter_steps,
    Kind::module,
    2,
    2,
    1,
    1,
    Line::row_or_column,
    LengthRule::dyadic,
    list(tables::signal_and_filter),
    list(tables::twice_line),
    nullptr,
    list(tables::expand_detail_messages),
    Kernel::expand_detail,
};

}  // namespace sigmex::operations

#endif
