// The catalogue's dual-filter (biorthogonal) wavelet transforms of every column.
#ifndef SIGMEX_OPERATIONS_DUAL_H
#define SIGMEX_OPERATIONS_DUAL_H

#include "sigmex/operation.h"
#include "sigmex/operations/scratch_sizes.h"

namespace sigmex::operations {

namespace tables {
// Describes the forward and inverse dual-filter transforms, which take the same four arguments in
// the same positions and keep the input's shape. Their main difference as descriptors is how L is
// bounded, besides their names, messages, scratch functions and kernels.
inline constexpr Argument dual_split[] = {
    {"x", 0, Role::signal},
    {"L", 1, Role::level, Rounding::round_half_up},
    {"f1", 2, Role::filter},
    {"f2", 3, Role::filter},
};
// Here L is rounded, then clamped into [0, J], unlike the split's L, which has no bound. For n =
// 8, J is 3: L = 4.6 rounds to 5 and becomes 3, and L = -2 becomes 0.
inline constexpr Argument dual_join[] = {
    {"w", 0, Role::signal},
    {"L", 1, Role::level, Rounding::round_half_up, Bound::clamped_to_levels},
    {"f1", 2, Role::filter},
    {"f2", 3, Role::filter},
};
// Used by both operations, so a change of name or shape here reaches the join as well.
inline constexpr Output dual_same[] = {{"w", Shape::same}};

inline constexpr Message dual_split_messages[] = {
    {"input_count", "inputCount", "DualSplit requires four input arguments."},
    {"output_count", "outputCount", "DualSplit requires one output argument."},
    {"length", "length", "DualSplit requires dyadic length"},
};
inline constexpr Message dual_join_messages[] = {
    {"input_count", "inputCount", "DualJoin requires four input arguments."},
    {"output_count", "outputCount", "DualJoin requires one output argument."},
    {"length", "length", "DualJoin requires dyadic length"},
};
}  // namespace tables

// A 1 by 8 input is one signal of 8 values, while an 8 by 3 input is three signals of 8.
inline constexpr Operation dual_split{
    "DualSplit",
    "dual_split",
    Family::dual,
    Kind::module,
    4,
    4,
    1,
    1,
    Line::row_or_column,
    LengthRule::dyadic,
    list(tables::dual_split),
    list(tables::dual_same),
    dual_analysis_scratch,
    list(tables::dual_split_messages),
    Kernel::dual_analysis,
};
inline constexpr Operation dual_join{
    "DualJoin",
    "dual_join",
    Family::dual,
    Kind::module,
    4,
    4,
    1,
    1,
    Line::row_or_column,
    LengthRule::dyadic,
    list(tables::dual_join),
    list(tables::dual_same),
    dual_synthesis_scratch,
    list(tables::dual_join_messages),
    Kernel::dual_synthesis,
};

}  // namespace sigmex::operations

#endif
