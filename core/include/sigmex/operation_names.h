// The catalogue's enumerations by name, as the surfaces that print or hand on a descriptor
// (the Python binding, the fuzz corpus's generator) spell them.
#ifndef SIGMEX_OPERATION_NAMES_H
#define SIGMEX_OPERATION_NAMES_H

#include "sigmex/operation.h"

namespace sigmex::operations {

// Turns the catalogue's enumerators into text spelled exactly like their identifiers, with one
// switch per enumeration, so that a descriptor's fields can be printed or handed on. The functions
// are constexpr, share no state and can be called in any order; they return string literals, so a
// result stays valid for the whole program and is not to be freed. None of the switches has a
// default, which lets a compiler that warns about unhandled enumerators point out one added to
// sigmex/operation.h but not here. A value outside the listed cases gives an empty string.
constexpr const char* role_name(Role r) {
  switch (r) {
    case Role::signal: return "signal";
    case Role::table: return "table";
    case Role::filter: return "filter";
    case Role::level: return "level";
    case Role::depth: return "depth";
    case Role::mode: return "mode";
    case Role::count: return "count";
    case Role::scalar: return "scalar";
    case Role::field: return "field";
    case Role::text: return "text";
    case Role::unread: return "unread";
  }
  // Reached only when the Role holds a number with no enumerator, as after a cast; without it
  // control would run off the end of a function that returns a value, which is undefined
  // behaviour.
  return "";
}

// Argument defaults to Rounding::value, so array arguments such as signals and filters come out as
// "value" too.
constexpr const char* rounding_name(Rounding r) {
  switch (r) {
    case Rounding::value: return "value";
    case Rounding::round_half_up: return "round_half_up";
    case Rounding::round_trunc_half: return "round_trunc_half";
    case Rounding::round_trunc: return "round_trunc";
    case Rounding::whole_number: return "whole_number";
  }
  return "";
}

// Tells a split from its join where L differs: DualSplit's L gives "none", DualJoin's gives
// "clamped_to_levels".
constexpr const char* bound_name(Bound b) {
  switch (b) {
    case Bound::none: return "none";
    case Bound::clamped_to_levels: return "clamped_to_levels";
    case Bound::depth_from_level: return "depth_from_level";
    case Bound::checked_as_depth: return "checked_as_depth";
  }
  return "";
}

constexpr const char* length_name(LengthRule l) {
  switch (l) {
    case LengthRule::any: return "any";
    case LengthRule::dyadic: return "dyadic";
    case LengthRule::square_dyadic: return "square_dyadic";
    case LengthRule::dyadic_at_least_two: return "dyadic_at_least_two";
    case LengthRule::triadic: return "triadic";
    case LengthRule::triadic_pyramid: return "triadic_pyramid";
    case LengthRule::three_in_mode_2: return "three_in_mode_2";
    case LengthRule::prefix_of_values: return "prefix_of_values";
    case LengthRule::same_size: return "same_size";
    case LengthRule::reflect_needs_two: return "reflect_needs_two";
    case LengthRule::multiple_of_two_to_level: return "multiple_of_two_to_level";
  }
  return "";
}

constexpr const char* line_name(Line l) {
  switch (l) {
    case Line::row_or_column: return "row_or_column";
    case Line::rows: return "rows";
    case Line::columns_unless_single: return "columns_unless_single";
    case Line::elements: return "elements";
    case Line::named: return "named";
  }
  return "";
}

constexpr const char* shape_name(Shape s) {
  switch (s) {
    case Shape::same: return "same";
    case Shape::half_line: return "half_line";
    case Shape::twice_line: return "twice_line";
    case Shape::row: return "row";
    case Shape::row_twice: return "row_twice";
    case Shape::row_thrice: return "row_thrice";
    case Shape::table: return "table";
    case Shape::prefix_column: return "prefix_column";
    case Shape::scalar: return "scalar";
    case Shape::named: return "named";
  }
  return "";
}

// The short key, not the heading family_title gives: Family::dual is "dual" here and "Dual-filter
// (biorthogonal) wavelet transforms" there.
constexpr const char* family_key(Family f) {
  switch (f) {
    case Family::filter_steps: return "filter_steps";
    case Family::periodized: return "periodized";
    case Family::shift_and_packet: return "shift_and_packet";
    case Family::dual: return "dual";
    case Family::trigonometric: return "trigonometric";
    case Family::cosine_packets: return "cosine_packets";
    case Family::triadic: return "triadic";
    case Family::hadamard: return "hadamard";
    case Family::total_variation: return "total_variation";
    case Family::projection: return "projection";
    case Family::toolbox: return "toolbox";
    case Family::about: return "about";
  }
  return "";
}

}  // namespace sigmex::operations

#endif
