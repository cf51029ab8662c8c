// The catalogue's fast trigonometric transforms of the first signal: an output of the input's
// shape, the transform in its first column and the rest 0.
#ifndef SIGMEX_OPERATIONS_TRIGONOMETRIC_H
#define SIGMEX_OPERATIONS_TRIGONOMETRIC_H

#include "sigmex/operation.h"
#include "sigmex/operations/scratch_sizes.h"

namespace sigmex::operations {

namespace tables {
// Builds the records of five orthonormal-style trigonometric transforms that share one output
// table and one length rule, and differ in kernel, messages and, for the last, scratch size. The
// type III transforms undo the type II ones, so cos_three reverses cos_two and sin_three reverses
// sin_two. Lengths must be powers of two because the kernels are told the exponent m, not n.
inline constexpr Argument trig_x[] = {{"x", 0, Role::signal}};
// The inverses call their input y, the name the forward transforms give their output; the index
// and role are those of trig_x.
inline constexpr Argument trig_y[] = {{"y", 0, Role::signal}};
inline constexpr Output trig_same[] = {{"y", Shape::same}};

// The first three entries leave the severity to Message's default; every_column sets it to
// warning, because a further column is left out of the transform rather than being an invalid
// input. Its two keys differ in wording, so neither can be derived from the other.
inline constexpr Message cos_two_messages[] = {
    {"input_count", "inputCount", "cos_two requires one input argument."},
    {"output_count", "outputCount", "cos_two requires one output argument."},
    {"length", "length", "cos_two requires dyadic length"},
    {"every_column", "firstColumnOnly",
     "call it once per column, or sigmex.cos_two(x, axis=0) from Python, to transform every column",
     Severity::warning},
};
inline constexpr Message sin_two_messages[] = {
    {"input_count", "inputCount", "sin_two requires one input argument."},
    {"output_count", "outputCount", "sin_two requires one output argument."},
    {"length", "length", "sin_two requires dyadic length"},
    {"every_column", "firstColumnOnly",
     "call it once per column, or sigmex.sin_two(x, axis=0) from Python, to transform every column",
     Severity::warning},
};
// The suggested call names the argument y, matching trig_y, so the text and that table have to
// change together.
inline constexpr Message cos_three_messages[] = {
    {"input_count", "inputCount", "cos_three requires one input argument."},
    {"output_count", "outputCount", "cos_three requires one output argument."},
    {"length", "length", "cos_three requires dyadic length"},
    {"every_column", "firstColumnOnly",
     "call it once per column, or sigmex.cos_three(y, axis=0) from Python, to transform every "
     "column",
     Severity::warning},
};
inline constexpr Message sin_three_messages[] = {
    {"input_count", "inputCount", "sin_three requires one input argument."},
    {"output_count", "outputCount", "sin_three requires one output argument."},
    {"length", "length", "sin_three requires dyadic length"},
    {"every_column", "firstColumnOnly",
     "call it once per column, or sigmex.sin_three(y, axis=0) from Python, to transform every "
     "column",
     Severity::warning},
};
inline constexpr Message cos_four_messages[] = {
    {"input_count", "inputCount", "COSFOUR requires one input arguments."},
    {"output_count", "outputCount", "COSFOUR requires one output argument."},
    {"length", "length", "COSFOUR requires dyadic length"},
    {"every_column", "firstColumnOnly",
     "call it once per column, or sigmex.cos_four(x, axis=0) from Python, to transform every "
     "column",
     Severity::warning},
};
}  // namespace tables

// The kernel keeps no table between calls and needs 2n doubles of scratch, 16 for n = 8; it holds
// its twiddles in the output until the results overwrite them, so output and input must not
// overlap. For example (1, 3) gives about (2.828, -1.414).
inline constexpr Operation cos_two{
    "cos_two",
    "cos_two",
    Family::trigonometric,
    Kind::module,
    1,
    1,
    1,
    1,
    Line::row_or_column,
    LengthRule::dyadic,
    list(tables::trig_x),
    list(tables::trig_same),
    trig_transform_scratch,
    list(tables::cos_two_messages),
    Kernel::dct2_transform,
};
// Computed as the type II cosine transform of the sign-alternated signal, then reversed: (1, 3)
// becomes (1, -3), which transforms to about (-1.414, 2.828) and is returned as (2.828, -1.414).
inline constexpr Operation sin_two{
    "sin_two",
    "sin_two",
    Family::trigonometric,
    Kind::module,
    1,
    1,
    1,
    1,
    Line::row_or_column,
    LengthRule::dyadic,
    list(tables::trig_x),
    list(tables::trig_same),
    trig_transform_scratch,
    list(tables::sin_two_messages),
    Kernel::dst2_transform,
};
// Takes (2.828, -1.414) back to about (1, 3), with the same scratch need as cos_two.
inline constexpr Operation cos_three{
    "cos_three",
    "cos_three",
    Family::trigonometric,
    Kind::module,
    1,
    1,
    1,
    1,
    Line::row_or_column,
    LengthRule::dyadic,
    list(tables::trig_y),
    list(tables::trig_same),
    trig_transform_scratch,
    list(tables::cos_three_messages),
    Kernel::dct3_transform,
};
// Must be paired with sin_two, not cos_two: the reversal and the alternating signs have to be
// undone as well.
inline constexpr Operation sin_three{
    "sin_three",
    "sin_three",
    Family::trigonometric,
    Kind::module,
    1,
    1,
    1,
    1,
    Line::row_or_column,
    LengthRule::dyadic,
    list(tables::trig_y),
    list(tables::trig_same),
    trig_transform_scratch,
    list(tables::sin_three_messages),
    Kernel::dst3_transform,
};
// Names dct4_scratch where the other four name trig_transform_scratch, so the kernel and its
// scratch function must be changed as a pair.
inline constexpr Operation cos_four{
    "cos_four",
    "cos_four",
    Family::trigonometric,
    Kind::module,
    1,
    1,
    1,
    1,
    Line::row_or_column,
    LengthRule::dyadic,
    list(tables::trig_x),
    list(tables::trig_same),
    dct4_scratch,
    list(tables::cos_four_messages),
    Kernel::dct4_transform,
};

}  // namespace sigmex::operations

#endif
