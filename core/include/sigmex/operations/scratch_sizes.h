// The scratch sizes of the kernels in the one form the catalogue keeps: doubles for a line of
// length n (an image of side n) at depth D, each the kernel's own *_scratch_size.
#ifndef SIGMEX_OPERATIONS_SCRATCH_SIZES_H
#define SIGMEX_OPERATIONS_SCRATCH_SIZES_H

#include <cstdint>

namespace sigmex::operations {

std::int64_t periodic_analysis_from_scratch(std::int64_t n, std::int32_t D);
std::int64_t periodic_synthesis_scratch(std::int64_t n, std::int32_t D);
std::int64_t periodic_analysis_2d_scratch(std::int64_t n, std::int32_t D);
std::int64_t periodic_synthesis_2d_scratch(std::int64_t n, std::int32_t D);
std::int64_t shift_analysis_scratch(std::int64_t n, std::int32_t D);
std::int64_t shift_synthesis_scratch(std::int64_t n, std::int32_t D);
std::int64_t packet_synthesis_scratch(std::int64_t n, std::int32_t D);
std::int64_t dual_analysis_scratch(std::int64_t n, std::int32_t D);
std::int64_t dual_synthesis_scratch(std::int64_t n, std::int32_t D);
// n = 2^m: the transforms take m.
std::int64_t trig_transform_scratch(std::int64_t n, std::int32_t D);
std::int64_t dct4_scratch(std::int64_t n, std::int32_t D);
std::int64_t local_cos_analysis_scratch(std::int64_t n, std::int32_t D);
std::int64_t local_cos_synthesis_scratch(std::int64_t n, std::int32_t D);

}  // namespace sigmex::operations

#endif
