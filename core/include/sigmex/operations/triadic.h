// The catalogue's triadic pyramids and single refinement steps. The mean-interpolating
// pyramid's fixed messages name the median one, word for word; the built ones name the module.
#ifndef SIGMEX_OPERATIONS_TRIADIC_H
#define SIGMEX_OPERATIONS_TRIADIC_H

#include "sigmex/operation.h"

namespace sigmex::operations {

namespace tables {
// Builds the records of two single refinement steps, which turn n values into 3n, and of the
// pyramids that repeat such steps over levels. The split writes a vector of 2n values holding a
// coarse block and detail blocks, and a join predicts each finer level from the coarser one and
// adds the details back. A join therefore needs the L and mode its pyramid was made with. In the
// kernels mode 0 repeats values, mode 2 interpolates, and any other mode writes nothing.
inline constexpr Argument refine_step[] = {
    {"m", 0, Role::signal},
    {"mode", 1, Role::mode, Rounding::round_trunc},
};
// L is refused below 1 and as NaN before it is truncated.
inline constexpr Argument pyramid[] = {
    {"x", 0, Role::signal},
    {"L", 1, Role::level, Rounding::round_trunc},
    {"mode", 2, Role::mode, Rounding::round_trunc},
};
// The inverses read the pyramid W that the split writes.
inline constexpr Argument pyramid_join[] = {
    {"w", 0, Role::signal},
    {"L", 1, Role::level, Rounding::round_trunc},
    {"mode", 2, Role::mode, Rounding::round_trunc},
};
// Each cell yields its left, middle and right thirds in turn: in mode 0, (1, 2) becomes (1, 1, 1,
// 2, 2, 2).
inline constexpr Output row_thrice[] = {{"y", Shape::row_thrice}};
inline constexpr Output pyramid_row[] = {{"y", Shape::row}};
// Twice the signal's length, with gaps: for 27 values and L = 1 the coarse block is w[0..2], the
// details w[9..17] and w[27..53]. The split does not write the positions between, and the joins do
// not read them.
inline constexpr Output pyramid_layout[] = {{"w", Shape::row_twice}};

inline constexpr Message tri_rank_step_messages[] = {
    {"input_count", "inputCount", "TriRankStep requires two input arguments."},
    {"output_count", "outputCount", "TriRankStep requires one output argument."},
    {"length", "length", "TriRankStep requires at least three values in mode 2"},
};
inline constexpr Message tri_poly_step_messages[] = {
    {"input_count", "inputCount", "TriPolyStep requires two input arguments."},
    {"output_count", "outputCount", "TriPolyStep requires one output argument."},
    {"length", "length", "TriPolyStep requires at least three values in mode 2"},
};
// The length entry concerns w, not the signal: w holds 2n values with n a power of 3, such as 54
// for n = 27.
inline constexpr Message median_ternary_join_messages[] = {
    {"input_count", "inputCount", "MedianTernaryJoin requires three input arguments."},
    {"output_count", "outputCount", "MedianTernaryJoin requires one output argument."},
    {"level_below_one", "level", "In MedianTernaryJoin: L must be >= 1"},
    {"length", "length", "Input WC to MedianTernaryJoin is of incompatible size"},
};
inline constexpr Message mean_ternary_split_messages[] = {
    {"input_count", "inputCount", "MedianTernarySplit requires three input arguments."},
    {"output_count", "outputCount", "MedianTernarySplit requires one output argument."},
    {"level_below_one", "level", "In MedianTernarySplit: L must be >= 1"},
    {"length", "length", "MedianTernarySplit requires triadic length input"},
};
// Holds the same entries as median_ternary_join_messages in an array of its own, so a change to
// one does not reach the other.
inline constexpr Message mean_ternary_join_messages[] = {
    {"input_count", "inputCount", "MedianTernaryJoin requires three input arguments."},
    {"output_count", "outputCount", "MedianTernaryJoin requires one output argument."},
    {"level_below_one", "level", "In MedianTernaryJoin: L must be >= 1"},
    {"length", "length", "Input WC to MedianTernaryJoin is of incompatible size"},
};
}  // namespace tables

// The nullptr stands where other records name a scratch size; median_refine takes no scratch. In
// mode 2 it fits a quadratic through three neighbouring medians, so (1, 4, 7) gives the middle
// cell 3, 4, 5.
inline constexpr Operation tri_rank_step{
    "TriRankStep",
    "tri_rank_step",
    Family::triadic,
    Kind::module,
    2,
    2,
    1,
    1,
    Line::columns_unless_single,
    LengthRule::three_in_mode_2,
    list(tables::refine_step),
    list(tables::row_thrice),
    nullptr,
    list(tables::tri_rank_step_messages),
    Kernel::median_refine,
};
// ternary_join obtains its own working array of n values, hence no scratch here, and returns false
// with nothing written when it cannot.
inline constexpr Operation median_ternary_join{
    "MedianTernaryJoin",
    "median_ternary_join",
    Family::triadic,
    Kind::module,
    3,
    3,
    1,
    1,
    Line::columns_unless_single,
    LengthRule::triadic_pyramid,
    list(tables::pyramid_join),
    list(tables::pyramid_row),
    nullptr,
    list(tables::median_ternary_join_messages),
    Kernel::ternary_join_median,
};
// Blocks are stored scaled by 3^((J - j)/2): with 27 values (J = 3) and L = 1, the coarse values
// are multiplied by 3, the level 2 details by the square root of 3 and the level 3 details by 1.
inline constexpr Operation mean_ternary_split{
    "MeanTernarySplit",
    "mean_ternary_split",
    Family::triadic,
    Kind::module,
    3,
    3,
    1,
    1,
    Line::columns_unless_single,
    LengthRule::triadic,
    list(tables::pyramid),
    list(tables::pyramid_layout),
    nullptr,
    list(tables::mean_ternary_split_messages),
    Kernel::ternary_split,
};
// Differs from the median join in the refinement step: predictions must come from averages, as in
// the split, or the details would correct the wrong values.
inline constexpr Operation mean_ternary_join{
    "MeanTernaryJoin",
    "mean_ternary_join",
    Family::triadic,
    Kind::module,
    3,
    3,
    1,
    1,
    Line::columns_unless_single,
    LengthRule::triadic_pyramid,
    list(tables::pyramid_join),
    list(tables::pyramid_row),
    nullptr,
    list(tables::mean_ternary_join_messages),
    Kernel::ternary_join_average,
};
inline constexpr Operation tri_poly_step{
    "TriPolyStep",
    "tri_poly_step",
    Family::triadic,
    Kind::module,
    2,
    2,
    1,
    1,
    Line::columns_unless_single,
    LengthRule::three_in_mode_2,
    list(tables::refine_step),
    list(tables::row_thrice),
    nullptr,
    list(tables::tri_poly_step_messages),
    Kernel::poly_refine,
};

}  // namespace sigmex::operations

#endif
