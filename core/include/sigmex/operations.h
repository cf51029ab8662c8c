// The operation catalogue: every module and toolbox function of sigmex, declared once (see
// sigmex/operation.h for what a descriptor holds). The gateways take their messages from it;
// the build lists, the digest, the memory table and the fuzz corpus are checked against it.
// Order: that of build_settings.txt's module list, then that of the toolbox functions in
// package/families.txt.
#ifndef SIGMEX_OPERATIONS_H
#define SIGMEX_OPERATIONS_H

#include <iterator>

#include "sigmex/operation.h"
#include "sigmex/operations/cosine_packets.h"
#include "sigmex/operations/dual.h"
#include "sigmex/operations/filter_steps.h"
#include "sigmex/operations/hadamard.h"
#include "sigmex/operations/periodized.h"
#include "sigmex/operations/projection.h"
#include "sigmex/operations/shift_and_packet.h"
#include "sigmex/operations/toolbox.h"
#include "sigmex/operations/total_variation.h"
#include "sigmex/operations/triadic.h"
#include "sigmex/operations/trigonometric.h"

namespace sigmex::operations {

inline constexpr const Operation* every_operation[] = {
    &decimate_coarse,
    &decimate_detail,
    &expand_coarse,
    &expand_detail,
    &circ_split,
    &circ_join,
    &circ_split_2d,
    &circ_join_2d,
    &shift_split,
    &shift_join,
    &packet_split,
    &packet_join,
    &dual_split,
    &dual_join,
    &cos_two,
    &sin_two,
    &cos_three,
    &sin_three,
    &cos_four,
    &local_cos_split,
    &local_cos_join,
    &tri_rank_step,
    &median_ternary_join,
    &mean_ternary_split,
    &mean_ternary_join,
    &tri_poly_step,
    &hadamard,
    &form_gradient,
    &form_divergence,
    &form_shrinkage,
    &form_magnitude,
    &norm_ball_proj,
    &sigmex_filter,
    &sigmex_check_filter,
    &sigmex_threshold,
    &sigmex_threshold_value,
    &sigmex_empirical_bayes,
    &sigmex_noise_level,
    &sigmex_denoise,
    &sigmex_build_info,
    &sigmex_dwt,
    &sigmex_idwt,
    &sigmex_dwt_along,
    &sigmex_idwt_along,
    &sigmex_wavedec,
    &sigmex_waverec,
    &sigmex_swt_along,
    &sigmex_iswt_along,
    &sigmex_wavedec2,
    &sigmex_waverec2,
};

namespace tables {
// Messages every module may raise, built from the module's name (the first %s) and an
// argument number where gateway/ raises them.
inline constexpr Message shared[] = {
    {"argument_class", "argumentClass", "%s requires argument %d to be a full double array",
     Severity::error, true},
    {"parameter_class", "parameterClass", "%s requires argument %d to be a numeric scalar",
     Severity::error, true},
    {"too_large", "tooLarge", "%s requires arrays of at most 2^30 elements", Severity::error, true},
    {"imaginary_ignored", "imaginaryIgnored", "%s ignores the imaginary part of argument %d",
     Severity::warning, true},
    {"imaginary_ignored_many", "imaginaryIgnored",
     "%s ignores the imaginary parts of arguments %s and %d", Severity::warning, true},
    {"first_column_only", "firstColumnOnly",
     "%s ignores every column of argument 1 but the first; %s", Severity::warning, true},
    // The triadic pyramids' (MeanTernarySplit, MeanTernaryJoin, MedianTernaryJoin).
    {"level_nan", "level", "In %s: L must not be NaN", Severity::error, true},
    {"level_high", "level", "In %s: L must be <= log_3(n)", Severity::error, true},
    {"mode", "mode", "In %s: mode must be 0 or 2", Severity::error, true},
    {"memory", "memory", "%s could not obtain its working arrays", Severity::error, true},
};
}  // namespace tables

// Every operation, modules first.
inline constexpr List<const Operation*> all_operations() { return list(every_operation); }

inline constexpr List<Message> shared_messages() { return list(tables::shared); }

// The shared message of `key`; in a constant expression a missing key does not compile.
constexpr const Message& shared_message(const char* key) {
  std::size_t i = 0;
  while (i < std::size(tables::shared) && !same_text(tables::shared[i].key, key)) ++i;
  return i < std::size(tables::shared) ? tables::shared[i] : throw "no shared message of this key";
}

// By the name the host calls (module or function name), or nullptr.
constexpr const Operation* find_operation(const char* name) {
  for (const Operation* op : every_operation)
    if (same_text(op->name, name)) return op;
  return nullptr;
}

// By the name the sigmex Python package gives it (circ_split, filter, ...), or nullptr.
constexpr const Operation* find_python_operation(const char* python_name) {
  for (const Operation* op : every_operation)
    if (op->python_name != nullptr && same_text(op->python_name, python_name)) return op;
  return nullptr;
}

}  // namespace sigmex::operations

#endif
