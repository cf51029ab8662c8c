// What an operation of the toolbox is, as every front end sees it: one descriptor per module
// and per toolbox function (its names, parameters, length rule, outputs, scratch, messages and
// the line kernel it runs), declared once in the operation catalogue (sigmex/operations.h).
// Plain constant data: the gateways read their message texts from it at compile time.
#ifndef SIGMEX_OPERATION_H
#define SIGMEX_OPERATION_H

#include <cstddef>
#include <cstdint>

namespace sigmex::operations {

// A constant array seen through a pointer and a count, so descriptors of different sizes share
// one type.
template <class T>
struct List {
  const T* data = nullptr;
  std::size_t size = 0;
  constexpr const T* begin() const { return data; }
  constexpr const T* end() const { return data + size; }
  constexpr const T& operator[](std::size_t i) const { return data[i]; }
};

template <class T, std::size_t N>
constexpr List<T> list(const T (&a)[N]) {
  return List<T>{a, N};
}

// Texts (neither null) compared in constant expressions. No pointer is compared with null
// here or in the lookups below: GCC cannot fold such a comparison in a constant expression
// under -fsanitize=undefined, which keeps null checks.
constexpr bool same_text(const char* a, const char* b) {
  while (*a != '\0' && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

// The families, in the order `help sigmex` and the package index list them.
enum class Family : std::uint8_t {
  filter_steps,
  periodized,
  shift_and_packet,
  dual,
  trigonometric,
  cosine_packets,
  triadic,
  hadamard,
  total_variation,
  projection,
  toolbox,
  about,
};

// The title package/families.txt gives the family.
constexpr const char* family_title(Family f) {
  switch (f) {
    case Family::filter_steps: return "Two-channel filter steps";
    case Family::periodized: return "Periodized wavelet transforms";
    case Family::shift_and_packet: return "Translation-invariant and packet wavelet transforms";
    case Family::dual: return "Dual-filter (biorthogonal) wavelet transforms";
    case Family::trigonometric: return "Fast trigonometric transforms";
    case Family::cosine_packets: return "Cosine packets";
    case Family::triadic: return "Triadic pyramids and refinement";
    case Family::hadamard: return "Walsh-Hadamard transform";
    case Family::total_variation: return "Total-variation kernels";
    case Family::projection: return "Projection onto the l1 ball";
    case Family::toolbox: return "Wavelet toolbox: filters, thresholds and denoising";
    case Family::about: return "About this build";
  }
  return "";
}

// Modules are the 32 gateways of modules/; functions the toolbox functions of functions/.
enum class Kind : std::uint8_t { module, function };

// How a level, depth or mode argument becomes an integer (gateway/sigmex_gateway/rounding.h):
// NaN counts as the most negative value, and values past the 32-bit range saturate.
enum class Rounding : std::uint8_t {
  value,             // read as a double, not rounded
  round_half_up,     // floor(x + 0.5)
  round_trunc_half,  // x + 0.5 truncated toward zero
  round_trunc,       // truncated toward zero
  whole_number,      // refused unless whole (the toolbox functions)
};

// What happens to the rounded value before the kernel sees it.
enum class Bound : std::uint8_t {
  none,
  clamped_to_levels,  // into [0, J], so the inverse undoes the forward transform for every L
  depth_from_level,   // D = J - L, checked as a depth
  checked_as_depth,   // D itself, checked against J
};

// What an argument is to the operation.
enum class Role : std::uint8_t {
  signal,  // the values transformed (a line, a matrix of lines, an image)
  table,   // a table of coefficients, one column per depth
  filter,  // filter taps, every element in storage order
  level,   // a coarse level L
  depth,   // a depth D
  mode,    // a rule number or mode
  count,   // a count of values
  scalar,  // a real number read by value
  field,   // one of the four fields of the total-variation kernels
  text,    // a name, a choice or an option name
  unread,  // part of the call form only
};

// An argument at its 0-based position in the call, with the rounding of a parameter
// (Rounding::value for arrays).
struct Argument {
  const char* name;
  std::int8_t position;
  Role role;
  Rounding rounding = Rounding::value;
  Bound bound = Bound::none;
};

// Where the signal length n of the first argument is read.
enum class Line : std::uint8_t {
  row_or_column,          // a row is one signal; otherwise every column is one
  rows,                   // the row count (tables, hadamard)
  columns_unless_single,  // the column count unless there is one column (the triadic modules)
  elements,               // every element (the fields, NormBallProj)
  named,                  // the function's help says (toolbox functions)
};

// What the length n must be.
enum class LengthRule : std::uint8_t {
  any,
  dyadic,                    // n = 2^J
  square_dyadic,             // a square image of side 2^J
  dyadic_at_least_two,       // n = 2^J with J >= 1 (hadamard)
  triadic,                   // n = 3^J
  triadic_pyramid,           // half the length is 3^J (the pyramid's layout)
  three_in_mode_2,           // at least three values in mode 2
  prefix_of_values,          // 1 <= n <= numel(v)
  same_size,                 // the fields all of one size
  reflect_needs_two,         // at least two values in the modes 'reflect' and 'antireflect'
  multiple_of_two_to_level,  // n a multiple of 2^LEVEL
};

// Output shapes, with n the signal length and D the depth.
enum class Shape : std::uint8_t {
  same,           // the input's shape
  half_line,      // n/2 values: a row for a row input, a column otherwise
  twice_line,     // 2n values, likewise
  row,            // 1 by n
  row_twice,      // 1 by 2n (the pyramid's layout)
  row_thrice,     // 1 by 3n
  table,          // n by D + 1
  prefix_column,  // n by 1
  scalar,
  named,  // the function's help says
};

struct Output {
  const char* name;
  Shape shape;
};

// printed: a text the module writes to the console and goes on, with no identifier (its reason
// is empty).
enum class Severity : std::uint8_t { error, warning, printed };

// A message the operation raises, with identifier sigmex:<name>:<reason>. `key` tells messages
// of one reason apart (depth_high and depth_low both have reason "depth"); it is unique within
// an operation. Texts are exact, odd spellings and older module names included. A text with
// `pattern` set is a printf format the gateway completes (an argument number, a tap count).
struct Message {
  const char* key;
  const char* reason;
  const char* text;
  Severity severity = Severity::error;
  bool pattern = false;
};

// Messages every module shares, built from the module's name (the first %s) where they are
// raised; listed once in sigmex/operations.h as shared_messages.

// The kernel an operation runs, one line (or image, or table) at a time.
enum class Kernel : std::uint8_t {
  decimate_coarse,
  decimate_detail,
  expand_coarse,
  expand_detail,
  periodic_analysis_from,
  periodic_synthesis,
  periodic_analysis_2d,
  periodic_synthesis_2d,
  shift_analysis,
  shift_synthesis,
  packet_analysis,
  packet_synthesis,
  dual_analysis,
  dual_synthesis,
  dct2_transform,
  dst2_transform,
  dct3_transform,
  dst3_transform,
  dct4_transform,
  local_cos_analysis,
  local_cos_synthesis,
  median_refine,
  ternary_join_median,
  ternary_split,
  ternary_join_average,
  poly_refine,
  walsh_hadamard,
  periodic_gradient,
  periodic_divergence,
  isotropic_shrink,
  pair_magnitude,
  project_l1_ball,
  // The toolbox functions: each its own driver in the core.
  filter_catalogue,
  check_filter,
  hard_soft_threshold,
  threshold_value,
  empirical_bayes,
  noise_level,
  denoise,
  build_info,
  dwt_analysis,
  dwt_synthesis,
  dwt_axis_analysis,
  dwt_axis_synthesis,
  wavedec,
  waverec,
  swt_axis_analysis,
  swt_axis_synthesis,
  wavedec2,
  waverec2,
};

// Doubles of scratch for one line of length n at depth D (0 where the kernel takes none).
using ScratchSize = std::int64_t (*)(std::int64_t n, std::int32_t depth);

struct Operation {
  const char* name;         // as the host calls it: the module or function name
  const char* python_name;  // as the sigmex Python package exposes it, or nullptr
  Family family;
  Kind kind;
  std::int8_t least_inputs;
  std::int8_t most_inputs;  // -1: any number beyond least_inputs (name-value options)
  std::int8_t least_outputs;
  std::int8_t most_outputs;
  Line line;
  LengthRule length;
  List<Argument> arguments;  // every argument the module reads, in call order
  List<Output> outputs;
  ScratchSize scratch;  // nullptr: no scratch
  List<Message> messages;
  Kernel kernel;

  // The position of `key` among the messages, or messages.size.
  constexpr std::size_t message_index(const char* key) const {
    std::size_t i = 0;
    while (i < messages.size && !same_text(messages[i].key, key)) ++i;
    return i;
  }
  // The message of `key`, or nullptr.
  constexpr const Message* find_message(const char* key) const {
    const std::size_t i = message_index(key);
    return i < messages.size ? &messages[i] : nullptr;
  }
  // The message of `key`; in a constant expression a missing key does not compile.
  constexpr const Message& message(const char* key) const {
    const std::size_t i = message_index(key);
    return i < messages.size ? messages[i] : throw "no message of this key";
  }
  // Its text and its reason (the last part of its identifier).
  constexpr const char* text(const char* key) const { return message(key).text; }
  constexpr const char* reason(const char* key) const { return message(key).reason; }
};

}  // namespace sigmex::operations

#endif
