// The middle order statistics of |d| are values of the set, the same whichever way they are
// found: here a sorted sample of |d| brackets them, one pass counts the values below the bracket
// and gathers those inside it (a small share of the set), and the selection runs on those alone.
// A bracket that misses the middle ranks (a sample that is not representative) falls back to
// selecting on the whole set.
#include "magnitude_median.h"

#include <algorithm>
#include <cmath>

namespace sigmex {

namespace {
// Below this count one selection on the whole set is as quick.
constexpr std::int64_t kSampledFrom = 4096;
constexpr std::int64_t kSample = 1024;
// The bracket: the sample's middle value +- this many sample ranks. The rank of the middle
// within the sample has a standard deviation of sqrt(kSample) / 2 = 16.
constexpr std::int64_t kBracket = 64;

// The mean of the values of ranks mid - 1 and mid of v[0, count) (mid alone for an odd total),
// offset being the rank of v[0] in the whole set of `total` values.
double middle_of(double* v, std::int64_t count, std::int64_t offset, std::int64_t total) {
  const std::int64_t mid = total / 2 - offset;
  std::nth_element(v, v + mid, v + count);
  double median = v[mid];
  if (total % 2 == 0) {
    const double below = *std::max_element(v, v + mid);
    median = 0.5 * (below + median);
  }
  return median;
}

double whole_set_median(const double* d, std::int64_t count, double* scratch) {
  for (std::int64_t i = 0; i < count; ++i) scratch[i] = std::fabs(d[i]);
  return middle_of(scratch, count, 0, count);
}
}  // namespace

double magnitude_median(const double* d, std::int64_t count, double* scratch) {
  if (count < kSampledFrom) return whole_set_median(d, count, scratch);
  const std::int64_t stride = count / kSample;
  for (std::int64_t k = 0; k < kSample; ++k) scratch[k] = std::fabs(d[k * stride]);
  std::sort(scratch, scratch + kSample);
  const double lo = scratch[kSample / 2 - kBracket], hi = scratch[kSample / 2 + kBracket];
  std::int64_t below = 0, inside = 0;
  for (std::int64_t i = 0; i < count; ++i) {
    const double v = std::fabs(d[i]);
    below += v < lo;
    scratch[inside] = v;  // kept when inside the bracket (no branch to mispredict)
    inside += (v >= lo) & (v <= hi);
  }
  // Ranks mid - 1 (even counts) and mid must both lie in the bracket.
  const std::int64_t first = (count - 1) / 2, mid = count / 2;
  if (below > first || below + inside <= mid) return whole_set_median(d, count, scratch);
  return middle_of(scratch, inside, below, count);
}

}  // namespace sigmex
