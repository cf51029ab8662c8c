// The constants of the Hartley engine and the rotation table, exactly as the results are
// defined with them: sqrt(2) to 16 and 1/sqrt(2) to 15 significant digits, not the nearest
// doubles.
#ifndef SIGMEX_TRIG_HARTLEY_CONSTANTS_H
#define SIGMEX_TRIG_HARTLEY_CONSTANTS_H

#include <cmath>
#include <cstddef>

namespace sigmex::trig_detail {

constexpr double kR2 = 1.414213562373095;
constexpr double kH2 = 0.707106781186547;
constexpr double kPi = 3.14159265358979323846;

// The tag in entry 0, truncated toward zero, equals n. Written on doubles so that a NaN or
// out-of-range tag simply does not match.
inline bool table_tagged(const double* table, std::size_t n) {
  return std::trunc(table[0]) == static_cast<double>(n);
}

}  // namespace sigmex::trig_detail

#endif
