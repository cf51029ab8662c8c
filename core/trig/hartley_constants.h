// The constants of the Hartley engine and the rotation table, exactly as the results are
// defined with them; each fixes result bits, so none is to be "tidied": sqrt(2) to 16 and
// 1/sqrt(2) to 15 significant digits, not the nearest doubles; pi to full precision (its
// literal rounds to the double nearest pi), from which the twiddle angle 2 pi / n and the
// rotation angle pi / (2n) are computed as written.
#ifndef SIGMEX_TRIG_HARTLEY_CONSTANTS_H
#define SIGMEX_TRIG_HARTLEY_CONSTANTS_H

#include <cmath>
#include <cstddef>

namespace sigmex::trig_detail {

constexpr double kR2 = 1.414213562373095;
constexpr double kH2 = 0.707106781186547;
constexpr double kPi = 3.14159265358979323846;

// Entry 0 of a trig table tags what it holds: n once the Hartley twiddles of length n are
// filled, n + 0.5 once the DCT rotations of n are filled as well. Only the DCT cores write the
// half, so a table the engine alone filled never passes for one with rotations.
constexpr double kRotationsMark = 0.5;

// The Hartley twiddles of n are there: the tag, truncated toward zero, equals n. Compared as
// doubles so that a NaN or out-of-range tag simply does not match.
inline bool table_tagged(const double* table, std::size_t n) {
  return std::trunc(table[0]) == static_cast<double>(n);
}

// Twiddles and rotations of n are both there.
inline bool table_complete(const double* table, std::size_t n) {
  return table[0] == static_cast<double>(n) + kRotationsMark;
}

}  // namespace sigmex::trig_detail

#endif
