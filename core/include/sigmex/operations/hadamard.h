// The catalogue's Walsh-Hadamard transform of every column.
#ifndef SIGMEX_OPERATIONS_HADAMARD_H
#define SIGMEX_OPERATIONS_HADAMARD_H

#include "sigmex/operation.h"

namespace sigmex::operations {

namespace tables {
// Describes a Walsh-Hadamard transform that takes one real array, works along its rows' count as
// the length, and returns the same shape without scratch.
inline constexpr Argument hadamard_x[] = {{"x", 0, Role::signal}};
inline constexpr Output hadamard_same[] = {{"y", Shape::same}};

// Two keys share the reason "length": n = 1 is a power of 2 yet falls under too_short, while n = 6
// falls under not_dyadic.
inline constexpr Message hadamard_messages[] = {
    {"input_count", "inputCount",
     "One and only one input required; must be a column vector or matrix, with # rows a power of "
     "2."},
    {"output_count", "outputCount", "Too many output arguments."},
    {"too_short", "length", "Vector length must be greater than 1."},
    {"not_dyadic", "length", "Vector length must be power of 2."},
    {"complex", "argumentClass", "Input must be real."},
};
}  // namespace tables

// Zero outputs are allowed, unlike in the wavelet modules. A 1 by 8 row has n = 1, so it is
// refused rather than read as one signal.
inline constexpr Operation hadamard{
    "hadamard",
    "hadamard",
    Family::hadamard,
    Kind::module,
    1,
    1,
    0,
    1,
    Line::rows,
    LengthRule::dyadic_at_least_two,
    list(tables::hadamard_x),
    list(tables::hadamard_same),
    nullptr,
    list(tables::hadamard_messages),
    Kernel::walsh_hadamard,
};

}  // namespace sigmex::operations

#endif
