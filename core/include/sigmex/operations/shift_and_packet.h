// The catalogue's translation-invariant and wavelet packet transforms: tables of n rows and
// D + 1 columns.
#ifndef SIGMEX_OPERATIONS_SHIFT_AND_PACKET_H
#define SIGMEX_OPERATIONS_SHIFT_AND_PACKET_H

#include "sigmex/operation.h"
#include "sigmex/operations/scratch_sizes.h"

namespace sigmex::operations {

namespace tables {
inline constexpr Argument shift_split[] = {
    {"x", 0, Role::signal},
    {"L", 1, Role::level, Rounding::round_half_up, Bound::depth_from_level},
    {"h", 2, Role::filter},
};
// Here the second argument is the depth itself and is checked as such. Swapping this table with
// the one above would compile, yet would change what the number means.
inline constexpr Argument packet_split[] = {
    {"x", 0, Role::signal},
    {"D", 1, Role::depth, Rounding::round_half_up, Bound::checked_as_depth},
    {"h", 2, Role::filter},
};
// The depth of a table is its column count less one.
inline constexpr Argument table_and_filter[] = {
    {"T", 0, Role::table},
    {"h", 1, Role::filter},
};
// Both splits share this output, and it has the layout that the joins take as their first
// argument.
inline constexpr Output table[] = {{"T", Shape::table}};
// The joins give a row, even where the signal that was split was a column.
inline constexpr Output row[] = {{"y", Shape::row}};

// The misspelt and older module names are the texts callers match on.
inline constexpr Message shift_split_messages[] = {
    {"input_count", "inputCount", "ShiftSplit requires three input arguments."},
    {"output_count", "outputCount", "ShiftSpilt requires one output argument."},
    {"length", "length", "ShiftSpilt requires dyadic length"},
    {"depth_high", "level", "UndecimatedSplit requires D < log_2(n)"},
    {"depth_low", "level", "UndecimatedSplit requires D >= 0"},
    {"every_column", "firstColumnOnly",
     "call it once per column, or sigmex.shift_split(x, L, h, axis=0) from Python, to transform "
     "every column",
     Severity::warning},
};
// The depth comes from the width of T. For n = 8, four columns mean D = 3, which equals log_2(8)
// and is allowed, while five mean D = 4 and are too many. A T with no columns would give D = -1,
// the case of depth_low.
inline constexpr Message shift_join_messages[] = {
    {"input_count", "inputCount", "ShiftJoin requires two input arguments."},
    {"output_count", "outputCount", "ShiftJoin requires one output argument."},
    {"length", "length", "ShiftJoin requires dyadic length"},
    {"depth_high", "depth", "ShiftJoin requires D <= log_2(n)"},
    {"depth_low", "depth", "ShiftJoin requires D >= 0"},
};
// D = J is accepted, whatever depth_high says.
inline constexpr Message packet_split_messages[] = {
    {"input_count", "inputCount", "PacketSplit requires three input arguments."},
    {"output_count", "outputCount", "PacketSplit requires one output argument."},
    {"length", "length", "PacketSplit requires dyadic length"},
    {"depth_high", "depth", "PacketSplit requires D < log_2(n)"},
    {"depth_low", "depth", "PacketSplit requires D >= 0"},
    {"every_column", "firstColumnOnly",
     "call it once per column, or sigmex.packet_split(x, D, h, axis=0) from Python, to transform "
     "every column",
     Severity::warning},
};
// The limits read as for ShiftJoin, with equality allowed at the top. Each text names its own
// module, so the two tables cannot be merged.
inline constexpr Message packet_join_messages[] = {
    {"input_count", "inputCount", "PacketJoin requires two input arguments."},
    {"output_count", "outputCount", "PacketJoin requires one output argument."},
    {"length", "length", "PacketJoin requires dyadic length"},
    {"depth_high", "depth", "PacketJoin requires D <= log_2(n)"},
    {"depth_low", "depth", "PacketJoin requires D >= 0"},
};
}  // namespace tables

// At least one output is required, so a bare call that assigns nothing fails the count. The
// scratch field holds the function itself, to be called once n and D are known.
inline constexpr Operation shift_split{
    "ShiftSplit",
    "shift_split",
    Family::shift_and_packet,
    Kind::module,
    3,
    3,
    1,
    1,
    Line::row_or_column,
    LengthRule::dyadic,
    list(tables::shift_split),
    list(tables::table),
    shift_analysis_scratch,
    list(tables::shift_split_messages),
    Kernel::shift_analysis,
};
// Line::rows makes n the number of rows of T, and that number must be a power of two.
inline constexpr Operation shift_join{
    "ShiftJoin",
    "shift_join",
    Family::shift_and_packet,
    Kind::module,
    2,
    2,
    1,
    1,
    Line::rows,
    LengthRule::dyadic,
    list(tables::table_and_filter),
    list(tables::row),
    shift_synthesis_scratch,
    list(tables::shift_join_messages),
    Kernel::shift_synthesis,
};
// The scratch field is nullptr, unlike in the other three entries here, so a reader of the
// catalogue must test it before calling.
inline constexpr Operation packet_split{
    "PacketSplit",
    "packet_split",
    Family::shift_and_packet,
    Kind::module,
    3,
    3,
    1,
    1,
    Line::row_or_column,
    LengthRule::dyadic,
    list(tables::packet_split),
    list(tables::table),
    nullptr,
    list(tables::packet_split_messages),
    Kernel::packet_analysis,
};
// The argument and output tables are those of shift_join; only the messages, the scratch size and
// the kernel tell the two joins apart.
inline constexpr Operation packet_join{
    "PacketJoin",
    "packet_join",
    Family::shift_and_packet,
    Kind::module,
    2,
    2,
    1,
    1,
    Line::rows,
    LengthRule::dyadic,
    list(tables::table_and_filter),
    list(tables::row),
    packet_synthesis_scratch,
    list(tables::packet_join_messages),
    Kernel::packet_synthesis,
};

}  // namespace sigmex::operations

#endif
