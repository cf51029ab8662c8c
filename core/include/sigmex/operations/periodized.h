// The catalogue's periodized orthogonal wavelet transforms, of every column and of a square
// image.
#ifndef SIGMEX_OPERATIONS_PERIODIZED_H
#define SIGMEX_OPERATIONS_PERIODIZED_H

#include "sigmex/operation.h"
#include "sigmex/operations/scratch_sizes.h"

namespace sigmex::operations {

namespace tables {
// Describes the periodized transforms in forward and inverse pairs, one pair for lines and one for
// square images. The two splits share one argument table and the two joins another, and all four
// share one output, so an edit to a table reaches more than one module. Each operation keeps its
// own messages, scratch function and kernel.
inline constexpr Argument split_level[] = {
    {"x", 0, Role::signal},
    {"L", 1, Role::level, Rounding::round_half_up},
    {"h", 2, Role::filter},
};
// The same arguments as the split, but L is clamped into [0, J] after rounding, so that the
// inverse undoes the forward transform for every L. With n = 16, J is 4: L = 2.5 rounds up to 3,
// and L = 9 becomes 4.
inline constexpr Argument join_level[] = {
    {"w", 0, Role::signal},
    {"L", 1, Role::level, Rounding::round_half_up, Bound::clamped_to_levels},
    {"h", 2, Role::filter},
};
inline constexpr Output same[] = {{"w", Shape::same}};

// There is no message for L, so the catalogue offers no text for a level out of range.
inline constexpr Message circ_split_messages[] = {
    {"input_count", "inputCount", "CircSplit requires three input arguments."},
    {"output_count", "outputCount", "CircSplit requires one output argument."},
    {"length", "length", "CircSplit requires dyadic length"},
};
inline constexpr Message circ_join_messages[] = {
    {"input_count", "inputCount", "CircJoin requires three input arguments."},
    {"output_count", "outputCount", "CircJoin requires one output argument."},
    {"length", "length", "CircJoin requires dyadic length"},
};
// Shape and length are separate reasons: an 8 by 4 array breaks the first, a 6 by 6 array only the
// second.
inline constexpr Message circ_split_2d_messages[] = {
    {"input_count", "inputCount", "CircSplit2D requires 3 input arguments."},
    {"output_count", "outputCount", "CircSplit2D requires one output argument."},
    {"shape", "shape", "CircSplit2D requires a square array"},
    {"length", "length", "CircSplit2D requires dyadic length sides"},
};
inline constexpr Message circ_join_2d_messages[] = {
    {"input_count", "inputCount", "CircJoin2D requires 3 input arguments."},
    {"output_count", "outputCount", "CircJoin2D requires one output argument."},
    {"shape", "shape", "CircJoin2D requires a square array"},
    {"length", "length", "CircJoin2 requires dyadic length sides"},
};
}  // namespace tables

// Each column is a signal of its own unless the input is a row, so an 8 by 3 array holds three
// signals of length 8.
inline constexpr Operation circ_split{
    "CircSplit",
    "circ_split",
    Family::periodized,
    Kind::module,
    3,
    3,
    1,
    1,
    Line::row_or_column,
    LengthRule::dyadic,
    list(tables::split_level),
    list(tables::same),
    periodic_analysis_from_scratch,
    list(tables::circ_split_messages),
    Kernel::periodic_analysis_from,
};
inline constexpr Operation circ_join{
    "CircJoin",
    "circ_join",
    Family::periodized,
    Kind::module,
    3,
    3,
    1,
    1,
    Line::row_or_column,
    LengthRule::dyadic,
    list(tables::join_level),
    list(tables::same),
    periodic_synthesis_scratch,
    list(tables::circ_join_messages),
    Kernel::periodic_synthesis,
};
// Here n is the side, read from the row count, not the number of elements: an 8 by 8 image has n =
// 8 and J = 3. A single row is not taken as a signal, as CircSplit would take it.
inline constexpr Operation circ_split_2d{
    "CircSplit2D",
    "circ_split_2d",
    Family::periodized,
    Kind::module,
    3,
    3,
    1,
    1,
    Line::rows,
    LengthRule::square_dyadic,
    list(tables::split_level),
    list(tables::same),
    periodic_analysis_2d_scratch,
    list(tables::circ_split_2d_messages),
    Kernel::periodic_analysis_2d,
};
// L is clamped against the side's J, so for an 8 by 8 image the highest level is 3.
inline constexpr Operation circ_join_2d{
    "CircJoin2D",
    "circ_join_2d",
    Family::periodized,
    Kind::module,
    3,
    3,
    1,
    1,
    Line::rows,
    LengthRule::square_dyadic,
    list(tables::join_level),
    list(tables::same),
    periodic_synthesis_2d_scratch,
    list(tables::circ_join_2d_messages),
    Kernel::periodic_synthesis_2d,
};

}  // namespace sigmex::operations

#endif
