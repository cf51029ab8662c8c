// The catalogue's cosine packet tables: analysis of the first signal, synthesis summed over
// the table's columns.
#ifndef SIGMEX_OPERATIONS_COSINE_PACKETS_H
#define SIGMEX_OPERATIONS_COSINE_PACKETS_H

#include "sigmex/operation.h"
#include "sigmex/operations/scratch_sizes.h"

namespace sigmex::operations {

namespace tables {
// Describes the two cosine packet modules as constant data: the tables come first, then the
// Operation objects that view them through list(), which keeps only a pointer and a count, so the
// tables must outlive the descriptors, as these static ones do. The split turns n values into an n
// by D + 1 table, 8 by 3 for n = 8 and D = 2; the join turns a table into a row of n.
inline constexpr Argument local_cos_split[] = {
    {"x", 0, Role::signal},
    {"D", 1, Role::depth, Rounding::round_trunc_half, Bound::checked_as_depth},
    {"w", 2, Role::unread},
};
// Inputs after the table are accepted and not read.
inline constexpr Argument local_cos_join[] = {{"T", 0, Role::table}};
inline constexpr Output local_cos_table[] = {{"T", Shape::table}};
inline constexpr Output local_cos_row[] = {{"x", Shape::row}};

// Both depth messages share the reason "depth", so code must look them up by key. With n = 8, D =
// 4 is too high; D = -0.7 still passes, since -0.2 truncates to 0.
inline constexpr Message local_cos_split_messages[] = {
    {"input_count", "inputCount", "LocalCosSplit requires three input arguments."},
    {"output_count", "outputCount", "LocalCosSplit requires one output argument."},
    {"length", "length", "LocalCosSplit requires dyadic length"},
    {"depth_high", "depth", "LocalCosSplit requires D <= log_2(n)"},
    {"depth_low", "depth", "LocalCosSplit requires D >= 0"},
    {"every_column", "firstColumnOnly",
     "call it once per column, or sigmex.local_cos_split(x, D, axis=0) from Python, to transform "
     "every column",
     Severity::warning},
};
// The join takes no D argument; a table has D + 1 columns, so with 8 rows more than 4 columns is
// too deep.
inline constexpr Message local_cos_join_messages[] = {
    {"input_count", "inputCount", "LocalCosJoin requires one input argument."},
    {"output_count", "outputCount", "LocalCosJoin requires one output argument."},
    {"length", "length", "LocalCosJoin requires dyadic length"},
    {"depth_high", "depth", "LocalCosJoin requires D <= log_2(n)"},
    {"depth_low", "depth", "LocalCosJoin requires D >= 0"},
};
}  // namespace tables

// The initializers are positional and must follow Operation's member order. The unread w still
// counts towards the three inputs required.
inline constexpr Operation local_cos_split{
    "LocalCosSplit",
    "local_cos_split",
    Family::cosine_packets,
    Kind::module,
    3,
    3,
    1,
    1,
    Line::row_or_column,
    LengthRule::dyadic,
    list(tables::local_cos_split),
    list(tables::local_cos_table),
    local_cos_analysis_scratch,
    list(tables::local_cos_split_messages),
    Kernel::local_cos_analysis,
};
// The length is the row count, because each column holds one depth. The output is a row even if
// the signal split was a column.
inline constexpr Operation local_cos_join{
    "LocalCosJoin",
    "local_cos_join",
    Family::cosine_packets,
    Kind::module,
    1,
    -1,
    1,
    1,
    Line::rows,
    LengthRule::dyadic,
    list(tables::local_cos_join),
    list(tables::local_cos_row),
    local_cos_synthesis_scratch,
    list(tables::local_cos_join_messages),
    Kernel::local_cos_synthesis,
};

}  // namespace sigmex::operations

#endif
