/*
 * Puts the scratch-size functions of the transforms behind one signature, a length and a 32-bit
 * parameter, so that a single function pointer type can hold any of them. The wrappers keep no
 * state and leave the sizing to the function they forward to. The parameter counts only for the
 * two local cosine wrappers; the others ignore it.
 */
#include "sigmex/operations/scratch_sizes.h"

#include "sigmex/cosine_packets.h"
#include "sigmex/dct4.h"
#include "sigmex/dual_filters.h"
#include "sigmex/packets.h"
#include "sigmex/trig.h"
#include "sigmex/wavelets.h"

namespace sigmex::operations {

std::int64_t periodic_analysis_from_scratch(std::int64_t n, std::int32_t) {
  return periodic_analysis_from_scratch_size(n);
}
std::int64_t periodic_synthesis_scratch(std::int64_t n, std::int32_t) {
  return periodic_synthesis_scratch_size(n);
}
std::int64_t periodic_analysis_2d_scratch(std::int64_t n, std::int32_t) {
  return periodic_analysis_2d_scratch_size(n);
}
std::int64_t periodic_synthesis_2d_scratch(std::int64_t n, std::int32_t) {
  return periodic_synthesis_2d_scratch_size(n);
}
std::int64_t shift_analysis_scratch(std::int64_t n, std::int32_t) {
  return shift_analysis_scratch_size(n);
}
std::int64_t shift_synthesis_scratch(std::int64_t n, std::int32_t) {
  return shift_synthesis_scratch_size(n);
}
std::int64_t packet_synthesis_scratch(std::int64_t n, std::int32_t) {
  return packet_synthesis_scratch_size(n);
}
std::int64_t dual_analysis_scratch(std::int64_t n, std::int32_t) {
  return dual_analysis_scratch_size(n);
}
std::int64_t dual_synthesis_scratch(std::int64_t n, std::int32_t) {
  return dual_synthesis_scratch_size(n);
}
std::int64_t trig_transform_scratch(std::int64_t n, std::int32_t) {
  // The size function takes an exponent, so m becomes the smallest value with 2^m >= n: 8 gives 3,
  // 5 also gives 3, and n <= 1 gives 0.
  std::uint32_t m = 0;
  while ((std::int64_t{1} << m) < n) ++m;
  return static_cast<std::int64_t>(trig_transform_scratch_size(m));
}
std::int64_t dct4_scratch(std::int64_t n, std::int32_t) { return dct4_scratch_size(n); }
std::int64_t local_cos_analysis_scratch(std::int64_t n, std::int32_t D) {
  // n is narrowed to int here, so it has to fit one.
  return local_cos_analysis_scratch_size(static_cast<int>(n), D);
}
std::int64_t local_cos_synthesis_scratch(std::int64_t n, std::int32_t D) {
  return local_cos_synthesis_scratch_size(static_cast<int>(n), D);
}

}  // namespace sigmex::operations
