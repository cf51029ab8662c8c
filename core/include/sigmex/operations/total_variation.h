// The catalogue's total-variation kernels: periodic differences of an image and pointwise
// operations on four fields of one size, real or complex.
#ifndef SIGMEX_OPERATIONS_TOTAL_VARIATION_H
#define SIGMEX_OPERATIONS_TOTAL_VARIATION_H

#include "sigmex/operation.h"

namespace sigmex::operations {

namespace tables {
// Builds four compile-time records, each tying a kernel to its tables of arguments, outputs and
// messages. The gradient makes two difference fields from one image; the divergence, shrinkage and
// magnitude each combine four fields. A1 pairs with A3 and A2 with A4, so the argument indices
// must keep the order of the kernels' a1 to a4. The records are filled by position, so an entry
// moved changes its meaning.
inline constexpr Argument gradient_u[] = {{"U", 0, Role::signal}};
inline constexpr Argument four_fields[] = {
    {"A1", 0, Role::field},
    {"A2", 1, Role::field},
    {"A3", 2, Role::field},
    {"A4", 3, Role::field},
};
// s multiplies the result in the divergence but is the threshold in the shrinkage.
inline constexpr Argument scaled_fields[] = {
    {"A1", 0, Role::field}, {"A2", 1, Role::field}, {"A3", 2, Role::field},
    {"A4", 3, Role::field}, {"s", 4, Role::scalar},
};
inline constexpr Output gradient[] = {{"D1", Shape::same}, {"D2", Shape::same}};
inline constexpr Output divergence[] = {{"R", Shape::same}};
inline constexpr Output shrinkage[] = {{"W1", Shape::same}, {"W2", Shape::same}};
inline constexpr Output magnitude[] = {{"V", Shape::same}};

inline constexpr Message form_gradient_messages[] = {
    {"input_count", "inputCount", "Exactly one input argument is required."},
    {"output_count", "outputCount", "Need two output arguments."},
};
inline constexpr Message form_divergence_messages[] = {
    {"input_count", "inputCount", "Exactly 5 input arguments are required."},
    {"output_count", "outputCount", "Need 1 output argument."},
    {"shape", "shape", "First 4 input must have the same size. 5th input must be a scalar."},
    {"complexity", "complexity", "First 4 input must be consistently real or complex."},
    {"value", "value", "5th input must be a scalar > 0."},
};
// Real and complex fields cannot mix, because isotropic_shrink takes the imaginary planes of all
// four or of none; its single count likewise forces one size.
inline constexpr Message form_shrinkage_messages[] = {
    {"input_count", "inputCount", "Exactly 5 input arguments are required."},
    {"output_count", "outputCount", "Need 2 output argument."},
    {"shape", "shape", "First 4 input must have the same size. 5th input must be a scalar."},
    {"complexity", "complexity", "First 4 input must be consistently real or complex."},
    {"value", "value", "5th input must be a scalar > 0."},
};
inline constexpr Message form_magnitude_messages[] = {
    {"input_count", "inputCount", "Exactly 4 input arguments are required."},
    {"output_count", "outputCount", "Need 1 output argument."},
    {"shape", "shape", "All input must have the same size."},
    {"complexity", "complexity", "All input must be consistently real or complex."},
};
}  // namespace tables

// A 1 by 3 image (1, 4, 9) gives D1 = (3, 5, -8), the last entry wrapping round, and D2 = 0, as
// the only row is its own neighbour.
inline constexpr Operation form_gradient{
    "Form_Gradient",
    "form_gradient",
    Family::total_variation,
    Kind::module,
    1,
    1,
    2,
    2,
    Line::elements,
    LengthRule::any,
    list(tables::gradient_u),
    list(tables::gradient),
    nullptr,
    list(tables::form_gradient_messages),
    Kernel::periodic_gradient,
};
// With 1 by 3 fields A1 = (1, 0, 0), the others 0 and s = 2, R = (-2, 2, 0).
inline constexpr Operation form_divergence{
    "Form_Divergence",
    "form_divergence",
    Family::total_variation,
    Kind::module,
    5,
    5,
    1,
    1,
    Line::elements,
    LengthRule::same_size,
    list(tables::scaled_fields),
    list(tables::divergence),
    nullptr,
    list(tables::form_divergence_messages),
    Kernel::periodic_divergence,
};
// A1 + A3 = 3 and A2 + A4 = 4 have length 5: s = 1 gives W1 = 2.4 and W2 = 3.2, while s = 5 gives
// +0 for both.
inline constexpr Operation form_shrinkage{
    "Form_Shrinkage",
    "form_shrinkage",
    Family::total_variation,
    Kind::module,
    5,
    5,
    2,
    2,
    Line::elements,
    LengthRule::same_size,
    list(tables::scaled_fields),
    list(tables::shrinkage),
    nullptr,
    list(tables::form_shrinkage_messages),
    Kernel::isotropic_shrink,
};
// Complex fields still give one real plane V, since the length runs over real and imaginary parts
// together.
inline constexpr Operation form_magnitude{
    "Form_Magnitude",
    "form_magnitude",
    Family::total_variation,
    Kind::module,
    4,
    4,
    1,
    1,
    Line::elements,
    LengthRule::same_size,
    list(tables::four_fields),
    list(tables::magnitude),
    nullptr,
    list(tables::form_magnitude_messages),
    Kernel::pair_magnitude,
};

}  // namespace sigmex::operations

#endif
