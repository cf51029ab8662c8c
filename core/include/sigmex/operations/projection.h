// The catalogue's projection onto the l1 ball.
#ifndef SIGMEX_OPERATIONS_PROJECTION_H
#define SIGMEX_OPERATIONS_PROJECTION_H

#include "sigmex/operation.h"

namespace sigmex::operations {

namespace tables {
// Positions count from 0 and follow the order of the call. n is truncated rather than rounded, so
// 3.9 selects the first three values of v.
inline constexpr Argument norm_ball_proj[] = {
    {"v", 0, Role::signal},
    {"n", 1, Role::count, Rounding::round_trunc},
    {"z", 2, Role::scalar},
    {"lambda0", 3, Role::scalar},
};
// Only x is a column, with its length set by the prefix n rather than by the whole of v.
inline constexpr Output norm_ball_outputs[] = {
    {"x", Shape::prefix_column},
    {"lambda", Shape::scalar},
    {"passes", Shape::scalar},
};

// Finite values can still overflow once summed: 1e308 twice exceeds the largest double, so that
// case has its own entry. A negative radius is printed and carries an empty identifier.
inline constexpr Message norm_ball_proj_messages[] = {
    {"input_count", "inputCount", "NormBallProj requires four input arguments."},
    {"output_count", "outputCount", "NormBallProj requires at most three output arguments."},
    {"length", "length", "NormBallProj requires 1 <= n <= numel(v)"},
    {"non_finite", "value", "NormBallProj requires finite values in v(1:n)"},
    {"overflow", "value", "NormBallProj requires sum(abs(v(1:n))) to be finite"},
    {"radius", "value", "NormBallProj requires a radius z that is not NaN"},
    {"negative_radius", "", "\n z should be nonnegative!", Severity::printed},
};
}  // namespace tables

// The four counts are the fewest and most inputs, then the fewest and most outputs.
inline constexpr Operation norm_ball_proj{
    "NormBallProj",
    "norm_ball_proj",
    Family::projection,
    Kind::module,
    4,
    4,
    0,
    3,
    Line::elements,
    LengthRule::prefix_of_values,
    list(tables::norm_ball_proj),
    list(tables::norm_ball_outputs),
    nullptr,
    list(tables::norm_ball_proj_messages),
    Kernel::project_l1_ball,
};

}  // namespace sigmex::operations

#endif
