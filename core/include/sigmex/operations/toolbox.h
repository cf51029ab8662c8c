// The catalogue's toolbox functions (functions/sigmex_*): filters, thresholds, denoising and
// the general wavelet transforms, each its own driver over the core. Their length rules,
// arguments and outputs are those their help gives; the messages are exact.
#ifndef SIGMEX_OPERATIONS_TOOLBOX_H
#define SIGMEX_OPERATIONS_TOOLBOX_H

#include "sigmex/operation.h"

namespace sigmex::operations {

namespace tables {
// The whole input is one piece of text, such as 'db4'; no taps are passed in.
inline constexpr Argument filter_name[] = {{"name", 0, Role::text}};
// f2 may be left out, since the entry for this function accepts one or two inputs. With it, a pair
// of filters is checked.
inline constexpr Argument check_filter_arguments[] = {
    {"h", 0, Role::filter},
    {"f2", 1, Role::filter},
};
// kind is the optional argument: the entry accepts two or three inputs, and an argument can only
// be dropped from the end.
inline constexpr Argument threshold_arguments[] = {
    {"w", 0, Role::signal},
    {"t", 1, Role::scalar},
    {"kind", 2, Role::text},
};
// The rule comes second and sigma third, the reverse of the empirical Bayes table below. Sigma is
// the one that may be left out.
inline constexpr Argument threshold_value_arguments[] = {
    {"d", 0, Role::signal},
    {"rule", 1, Role::text},
    {"sigma", 2, Role::scalar},
};
// Sigma comes second and the rule third, so here it is the rule that may be left out. Copying a
// call from threshold_value without swapping the two would put text where a number is expected.
inline constexpr Argument empirical_bayes_arguments[] = {
    {"d", 0, Role::signal},
    {"sigma", 1, Role::scalar},
    {"rule", 2, Role::text},
};
inline constexpr Argument noise_level_arguments[] = {{"d", 0, Role::signal}};
// Name-value options follow the filter.
inline constexpr Argument denoise_arguments[] = {
    {"x", 0, Role::signal},
    {"h", 1, Role::filter},
};
// The extension mode is text and sits last. The positions must agree with the order in which
// callers pass the arguments, as nothing in a call names them.
inline constexpr Argument dwt_arguments[] = {
    {"x", 0, Role::signal},
    {"lo", 1, Role::filter},
    {"hi", 2, Role::filter},
    {"mode", 3, Role::text},
};
// The two channels take the place of x, which moves each later argument up by one position
// compared with dwt.
inline constexpr Argument idwt_arguments[] = {
    {"ca", 0, Role::signal}, {"cd", 1, Role::signal}, {"lo", 2, Role::filter},
    {"hi", 3, Role::filter}, {"mode", 4, Role::text},
};
// Two uses of the word mode meet here: the argument called mode is text that names the extension,
// while dim has Role::mode and is the dimension to work along.
inline constexpr Argument dwt_along_arguments[] = {
    {"x", 0, Role::signal},
    {"lo", 1, Role::filter},
    {"hi", 2, Role::filter},
    {"mode", 3, Role::text},
    {"dim", 4, Role::mode, Rounding::whole_number},
};
// The dimension stays last, at position 5 instead of 4, because two channels replace the single x.
inline constexpr Argument idwt_along_arguments[] = {
    {"ca", 0, Role::signal}, {"cd", 1, Role::signal},
    {"lo", 2, Role::filter}, {"hi", 3, Role::filter},
    {"mode", 4, Role::text}, {"dim", 5, Role::mode, Rounding::whole_number},
};
// There is no extension mode in this table; a level stands in that place. Level and dimension must
// be whole numbers as given, unlike the depths of the shift and packet tables, which are rounded.
inline constexpr Argument swt_along_arguments[] = {
    {"x", 0, Role::signal},
    {"lo", 1, Role::filter},
    {"hi", 2, Role::filter},
    {"level", 3, Role::level, Rounding::whole_number},
    {"dim", 4, Role::mode, Rounding::whole_number},
};
// The level here has to be the one used for the analysis, because the transform is undone one
// level at a time and the call carries no other record of it.
inline constexpr Argument iswt_along_arguments[] = {
    {"ca", 0, Role::signal},
    {"cd", 1, Role::signal},
    {"lo", 2, Role::filter},
    {"hi", 3, Role::filter},
    {"level", 4, Role::level, Rounding::whole_number},
    {"dim", 5, Role::mode, Rounding::whole_number},
};
// The number of levels comes right after x, not after the filters as in swt_along. Both wavedec
// and wavedec2 use this table, so a change to it alters the two signatures together.
inline constexpr Argument wavedec_arguments[] = {
    {"x", 0, Role::signal},  {"n", 1, Role::level, Rounding::whole_number},
    {"lo", 2, Role::filter}, {"hi", 3, Role::filter},
    {"mode", 4, Role::text},
};
// l is the list of lengths that goes with c; without it the coefficients could not be cut into
// levels. The level comes last, after the mode.
inline constexpr Argument waverec_arguments[] = {
    {"c", 0, Role::signal},  {"l", 1, Role::signal},
    {"lo", 2, Role::filter}, {"hi", 3, Role::filter},
    {"mode", 4, Role::text}, {"level", 5, Role::level, Rounding::whole_number},
};
// s holds sizes of two numbers per row where waverec has single lengths, and there is no level
// argument, so the call takes five inputs rather than six.
inline constexpr Argument waverec2_arguments[] = {
    {"c", 0, Role::signal},  {"s", 1, Role::signal},  {"lo", 2, Role::filter},
    {"hi", 3, Role::filter}, {"mode", 4, Role::text},
};

// f2 is filled only for a biorthogonal pair. An orthonormal name gives h alone, and asking for
// both is then refused with single_outputs.
inline constexpr Output filter_outputs[] = {{"h", Shape::row}, {"f2", Shape::row}};
inline constexpr Output report[] = {{"report", Shape::named}};
// The result has the shape of the input, so a matrix of coefficients stays a matrix.
inline constexpr Output same_as_input[] = {{"y", Shape::same}};
inline constexpr Output one_value[] = {{"t", Shape::scalar}};
inline constexpr Output sigma_value[] = {{"sigma", Shape::scalar}};
// y leads, so a call with one output gets the processed coefficients, and t and w are reached only
// by asking for two or three outputs.
inline constexpr Output empirical_bayes_outputs[] = {
    {"y", Shape::same}, {"t", Shape::scalar}, {"w", Shape::scalar}};
// The signal comes first and the details of the run second, so callers who want only the signal
// can ignore info.
inline constexpr Output denoise_outputs[] = {{"y", Shape::same}, {"info", Shape::named}};
inline constexpr Output build_info_outputs[] = {{"info", Shape::named}};
// Shared by dwt, dwt_along and swt_along. The approximation comes before the detail, the same
// order in which the inverse functions take them back.
inline constexpr Output two_channels[] = {{"ca", Shape::named}, {"cd", Shape::named}};
// Shared by the inverse transforms idwt, idwt_along, iswt_along, waverec and waverec2, so the
// output has this one name in the description of each, be it a vector or a matrix.
inline constexpr Output one_line[] = {{"y", Shape::named}};
// Shared by wavedec and wavedec2: the coefficients in one vector, then the record needed to take
// that vector apart again.
inline constexpr Output coefficients[] = {{"c", Shape::named}, {"l", Shape::named}};

// The trailing true marks texts with printf placeholders, which must be filled before use. In
// unknownName, %.40s cuts the caller's text to 40 characters and %s takes the list of families.
// The pair and single texts need the name twice. Both share the identifier outputCount with the
// plain count error, so a handler that matches identifiers cannot tell them apart.
inline constexpr Message sigmex_filter_messages[] = {
    {"input_count", "inputCount", "sigmex_filter requires one input argument."},
    {"output_count", "outputCount", "sigmex_filter gives at most two output arguments."},
    {"argumentClass", "argumentClass", "sigmex_filter requires a filter name such as 'db4'"},
    {"unknownName", "unknownName", "sigmex_filter knows no filter '%.40s'; the families are %s",
     Severity::error, true},
    {"pair_outputs", "outputCount",
     "sigmex_filter('%s') gives a biorthogonal pair: call [f1, f2] = sigmex_filter('%s')",
     Severity::error, true},
    {"single_outputs", "outputCount",
     "sigmex_filter('%s') gives one orthonormal filter: call h = sigmex_filter('%s')",
     Severity::error, true},
};
// The %d in both texts is the number of the argument at fault, so one entry serves h and f2.
// filterLength needs a second number, the largest count of taps, and the two must be supplied in
// that order.
inline constexpr Message sigmex_check_filter_messages[] = {
    {"input_count", "inputCount", "sigmex_check_filter requires one or two input arguments."},
    {"output_count", "outputCount", "sigmex_check_filter gives one output argument."},
    {"filter", "filter", "sigmex_check_filter requires argument %d to be a non-empty real filter",
     Severity::error, true},
    {"filterLength", "filterLength",
     "sigmex_check_filter requires argument %d to have at most %d taps", Severity::error, true},
};
// The number of elements decides whether T fits: for a W of six values, T may hold one or six. The
// keys argumentClass and thresholdClass differ but lead to the same identifier, so only the text
// says whether W or T was wrong. Zero is a valid threshold.
inline constexpr Message sigmex_threshold_messages[] = {
    {"input_count", "inputCount", "sigmex_threshold requires two or three input arguments."},
    {"output_count", "outputCount", "sigmex_threshold gives one output argument."},
    {"argumentClass", "argumentClass",
     "sigmex_threshold requires W to be a real full double array"},
    {"thresholdClass", "argumentClass",
     "sigmex_threshold requires T to be a real full double array"},
    {"thresholdSize", "thresholdSize",
     "sigmex_threshold requires T to be a scalar or to have as many elements as W"},
    {"negativeThreshold", "negativeThreshold",
     "sigmex_threshold requires thresholds that are not negative"},
    {"kind", "kind", "sigmex_threshold requires the kind 'soft' or 'hard'"},
};
// A sigma of zero passes, since only negative values are ruled out. The rule names are matched by
// callers as written here, so a new rule needs its name added to this text.
inline constexpr Message sigmex_threshold_value_messages[] = {
    {"input_count", "inputCount", "sigmex_threshold_value requires two or three input arguments."},
    {"output_count", "outputCount", "sigmex_threshold_value gives one output argument."},
    {"argumentClass", "argumentClass",
     "sigmex_threshold_value requires D to be a real full double array"},
    {"rule", "rule", "sigmex_threshold_value requires the rule 'universal', 'sure' or 'bayes'"},
    {"sigma", "sigma",
     "sigmex_threshold_value requires SIGMA to be a real scalar that is not negative"},
};
// These rules are not those of threshold_value: 'median', 'soft' and 'hard' here, against
// 'universal', 'sure' and 'bayes' there. A name from the other function is refused.
inline constexpr Message sigmex_empirical_bayes_messages[] = {
    {"input_count", "inputCount", "sigmex_empirical_bayes requires two or three input arguments."},
    {"output_count", "outputCount", "sigmex_empirical_bayes gives at most three output arguments."},
    {"argumentClass", "argumentClass",
     "sigmex_empirical_bayes requires D to be a real full double array"},
    {"sigma", "sigma",
     "sigmex_empirical_bayes requires SIGMA to be a real scalar that is not negative"},
    {"rule", "rule", "sigmex_empirical_bayes requires the rule 'median', 'soft' or 'hard'"},
};
// The class of D is the only demand on the data that has a message here.
inline constexpr Message sigmex_noise_level_messages[] = {
    {"input_count", "inputCount", "sigmex_noise_level requires one input argument."},
    {"output_count", "outputCount", "sigmex_noise_level gives one output argument."},
    {"argumentClass", "argumentClass",
     "sigmex_noise_level requires D to be a real full double array"},
};
// Options follow the signal and the filter in pairs, so a lone name at the end fails with
// 'options', while a pair with an unknown name fails with 'option'. Giving both 'mode' and
// 'extension' has one text for images and one for signals. The size limit is on the square, not on
// the image: 32768 by 32768 holds exactly 2^30 values and passes, but one more row needs a side of
// 65536, or 2^32 values, and is refused.
inline constexpr Message sigmex_denoise_messages[] = {
    {"input_count", "inputCount", "sigmex_denoise requires a signal and a filter."},
    {"options", "options", "sigmex_denoise requires options as name-value pairs"},
    {"output_count", "outputCount", "sigmex_denoise gives at most two output arguments."},
    {"argumentClass", "argumentClass", "sigmex_denoise requires X to be a real full double array"},
    {"filter", "filter",
     "sigmex_denoise requires the filter as a name such as 'sym8' or a non-empty real vector of "
     "taps"},
    {"unknownFilter", "unknownFilter",
     "sigmex_denoise knows no filter '%.40s'; the families are %s", Severity::error, true},
    {"biorthogonalFilter", "biorthogonalFilter",
     "sigmex_denoise requires an orthonormal filter; '%.40s' is a biorthogonal pair",
     Severity::error, true},
    {"filterLength", "filterLength", "sigmex_denoise requires a filter of at most %d taps",
     Severity::error, true},
    {"option", "option",
     "sigmex_denoise knows the options 'method', 'threshold', 'level', 'transform', 'mode', "
     "'extension' and 'sigma'"},
    {"method", "method",
     "sigmex_denoise requires the method 'sure', 'universal', 'bayes' or 'ebayes'"},
    {"threshold", "threshold", "sigmex_denoise requires the threshold 'soft' or 'hard'"},
    {"mode", "mode",
     "sigmex_denoise requires the mode 'zero', 'constant', 'symmetric', 'reflect', 'periodic', "
     "'smooth', 'antisymmetric', 'antireflect' or 'periodization'"},
    {"modeAndExtension", "modeAndExtension",
     "sigmex_denoise takes 'mode' or 'extension' for an image ('transform', '2d'), not both"},
    {"modeAndExtensionOfSignal", "modeAndExtensionOfSignal",
     "sigmex_denoise takes 'mode' or 'extension' for a signal, not both"},
    {"level", "level", "sigmex_denoise requires LEVEL to be a whole number that is not negative"},
    {"transform", "transform", "sigmex_denoise requires the transform 'ti', 'decimated' or '2d'"},
    {"extension", "extension", "sigmex_denoise requires the extension 'symmetric' or 'periodic'"},
    {"sigma", "sigma",
     "sigmex_denoise requires SIGMA to be a finite real scalar that is not negative"},
    {"tooLarge", "tooLarge",
     "sigmex_denoise requires an image whose square of power-of-two side holds at most 2^30 "
     "values"},
    {"outOfMemory", "outOfMemory", "sigmex_denoise ran out of memory"},
};
// With no arguments to check, the counts are all that can be wrong.
inline constexpr Message sigmex_build_info_messages[] = {
    {"input_count", "inputCount", "sigmex_build_info takes no input argument."},
    {"output_count", "outputCount", "sigmex_build_info gives one output argument."},
};
// LO and HI are checked as a pair, so one message covers a wrong class in either and a difference
// in length. The short line concerns two modes only: they mirror about the end value without
// repeating it, and a line of one value has no neighbour to mirror.
inline constexpr Message sigmex_dwt_messages[] = {
    {"input_count", "inputCount", "sigmex_dwt requires four input arguments."},
    {"output_count", "outputCount", "sigmex_dwt gives at most two output arguments."},
    {"argumentClass", "argumentClass",
     "sigmex_dwt requires X to be a real double or single vector"},
    {"filters", "filters",
     "sigmex_dwt requires LO and HI to be real double or single vectors of one length"},
    {"mode", "mode",
     "sigmex_dwt requires the mode 'zero', 'constant', 'symmetric', 'reflect', 'periodic', "
     "'smooth', 'antisymmetric', 'antireflect' or 'periodization'"},
    {"shortLine", "shortLine",
     "sigmex_dwt requires at least two values in the modes 'reflect' and 'antireflect'"},
};
// Either channel may be [], which leaves it out of the sum, but not both, since then nothing would
// fix the length of the result. Outside 'periodization' an 8-tap filter needs at least four
// coefficients per channel; three give tooShort.
inline constexpr Message sigmex_idwt_messages[] = {
    {"input_count", "inputCount", "sigmex_idwt requires five input arguments."},
    {"output_count", "outputCount", "sigmex_idwt gives one output argument."},
    {"argumentClass", "argumentClass",
     "sigmex_idwt requires CA and CD to be real vectors of one length and class, or []"},
    {"noChannel", "noChannel", "sigmex_idwt requires CA or CD to hold coefficients"},
    {"filters", "filters",
     "sigmex_idwt requires LO and HI to be real double or single vectors of one length"},
    {"mode", "mode",
     "sigmex_idwt requires the mode 'zero', 'constant', 'symmetric', 'reflect', 'periodic', "
     "'smooth', 'antisymmetric', 'antireflect' or 'periodization'"},
    {"tooShort", "tooShort",
     "sigmex_idwt requires at least taps/2 coefficients per channel outside 'periodization'"},
};
// The minimum of two values applies along DIM, not to the matrix as a whole: a 1-by-100 matrix
// fails in 'reflect' with DIM = 1 and passes with DIM = 2.
inline constexpr Message sigmex_dwt_along_messages[] = {
    {"input_count", "inputCount", "sigmex_dwt_along requires five input arguments."},
    {"output_count", "outputCount", "sigmex_dwt_along gives at most two output arguments."},
    {"argumentClass", "argumentClass",
     "sigmex_dwt_along requires X to be a real double or single matrix"},
    {"filters", "filters",
     "sigmex_dwt_along requires LO and HI to be real double or single vectors of one length"},
    {"mode", "mode",
     "sigmex_dwt_along requires the mode 'zero', 'constant', 'symmetric', 'reflect', "
     "'periodic', 'smooth', 'antisymmetric', 'antireflect' or 'periodization'"},
    {"dimension", "dimension", "sigmex_dwt_along requires DIM to be 1 or 2"},
    {"shortLine", "shortLine",
     "sigmex_dwt_along requires at least two values along DIM in the modes 'reflect' and "
     "'antireflect'"},
};
// CA and CD must agree in size and class when both are given. The minimum of taps/2 is counted
// along DIM, so the same pair of matrices can be long enough in one dimension and too short in the
// other.
inline constexpr Message sigmex_idwt_along_messages[] = {
    {"input_count", "inputCount", "sigmex_idwt_along requires six input arguments."},
    {"output_count", "outputCount", "sigmex_idwt_along gives one output argument."},
    {"argumentClass", "argumentClass",
     "sigmex_idwt_along requires CA and CD to be real matrices of one size and class, or []"},
    {"noChannel", "noChannel", "sigmex_idwt_along requires CA or CD to hold coefficients"},
    {"filters", "filters",
     "sigmex_idwt_along requires LO and HI to be real double or single vectors of one length"},
    {"mode", "mode",
     "sigmex_idwt_along requires the mode 'zero', 'constant', 'symmetric', 'reflect', "
     "'periodic', 'smooth', 'antisymmetric', 'antireflect' or 'periodization'"},
    {"dimension", "dimension", "sigmex_idwt_along requires DIM to be 1 or 2"},
    {"tooShort", "tooShort",
     "sigmex_idwt_along requires at least taps/2 coefficients along DIM outside 'periodization'"},
};
// The level starts at 1, so a call for level 0, which would leave X as it is, is an error. No
// message restricts the length, so a line can be accepted here that the inverse refuses.
inline constexpr Message sigmex_swt_along_messages[] = {
    {"input_count", "inputCount", "sigmex_swt_along requires five input arguments."},
    {"output_count", "outputCount", "sigmex_swt_along gives at most two output arguments."},
    {"argumentClass", "argumentClass",
     "sigmex_swt_along requires X to be a real double or single matrix"},
    {"filters", "filters",
     "sigmex_swt_along requires LO and HI to be real double or single vectors of one length"},
    {"level", "level", "sigmex_swt_along requires LEVEL to be a whole number from 1 to 62"},
    {"dimension", "dimension", "sigmex_swt_along requires DIM to be 1 or 2"},
};
// The length along DIM must divide evenly at every level. For LEVEL = 3 the multiple is 8, so 24
// rows pass with DIM = 1 and 20 rows do not.
inline constexpr Message sigmex_iswt_along_messages[] = {
    {"input_count", "inputCount", "sigmex_iswt_along requires six input arguments."},
    {"output_count", "outputCount", "sigmex_iswt_along gives one output argument."},
    {"argumentClass", "argumentClass",
     "sigmex_iswt_along requires CA and CD to be real matrices of one size and class, or []"},
    {"noChannel", "noChannel", "sigmex_iswt_along requires CA or CD to hold coefficients"},
    {"filters", "filters",
     "sigmex_iswt_along requires LO and HI to be real double or single vectors of one length"},
    {"level", "level", "sigmex_iswt_along requires LEVEL to be a whole number from 1 to 62"},
    {"dimension", "dimension", "sigmex_iswt_along requires DIM to be 1 or 2"},
    {"length", "length",
     "sigmex_iswt_along requires the length along DIM to be a multiple of 2^LEVEL"},
};
// shortLine and emptyLevel speak of every level, since an X that is long enough at the start may
// still be too short further down. The size limit is on C, the vector of all levels together, not
// on X.
inline constexpr Message sigmex_wavedec_messages[] = {
    {"input_count", "inputCount", "sigmex_wavedec requires five input arguments."},
    {"output_count", "outputCount", "sigmex_wavedec gives at most two output arguments."},
    {"argumentClass", "argumentClass",
     "sigmex_wavedec requires X to be a real double or single vector"},
    {"level", "level", "sigmex_wavedec requires N to be a positive whole number"},
    {"filters", "filters",
     "sigmex_wavedec requires LO and HI to be real double or single vectors of one length"},
    {"mode", "mode",
     "sigmex_wavedec requires the mode 'zero', 'constant', 'symmetric', 'reflect', 'periodic', "
     "'smooth', 'antisymmetric', 'antireflect' or 'periodization'"},
    {"shortLine", "shortLine",
     "sigmex_wavedec requires at least two values at every level in the modes 'reflect' and "
     "'antireflect'"},
    {"emptyLevel", "emptyLevel", "sigmex_wavedec requires at least one value at every level"},
    {"tooLarge", "tooLarge", "sigmex_wavedec requires C of at most 2^30 elements"},
};
// L lists the approximation, then the details, then the length of the signal itself, which is left
// out of the sum. With L = [2 2 4 8], C must have 2 + 2 + 4 = 8 elements, and LEVEL may run from 0
// to 4 - 2 = 2. Three lengths are the fewest possible, as they describe a single level. The checks
// on channels and length apply to each level, not just the first.
inline constexpr Message sigmex_waverec_messages[] = {
    {"input_count", "inputCount", "sigmex_waverec requires six input arguments."},
    {"output_count", "outputCount", "sigmex_waverec gives one output argument."},
    {"argumentClass", "argumentClass",
     "sigmex_waverec requires C to be a real double or single vector"},
    {"bookkeeping", "bookkeeping",
     "sigmex_waverec requires L to be a double vector of at least three whole lengths, all but "
     "the last adding up to numel(C)"},
    {"level", "level", "sigmex_waverec requires LEVEL to be a whole number from 0 to numel(L) - 2"},
    {"filters", "filters",
     "sigmex_waverec requires LO and HI to be real double or single vectors of one length"},
    {"mode", "mode",
     "sigmex_waverec requires the mode 'zero', 'constant', 'symmetric', 'reflect', 'periodic', "
     "'smooth', 'antisymmetric', 'antireflect' or 'periodization'"},
    {"noChannel", "noChannel",
     "sigmex_waverec requires the approximation or the detail of every level to hold "
     "coefficients"},
    {"channels", "channels",
     "sigmex_waverec requires the approximation and the detail of a level to have one length"},
    {"tooShort", "tooShort",
     "sigmex_waverec requires at least taps/2 coefficients per level outside 'periodization'"},
};
// Both directions are transformed at each level, so 'reflect' and 'antireflect' need two rows and
// also two columns throughout. A single row, which wavedec would take as a vector, therefore fails
// here in those modes.
inline constexpr Message sigmex_wavedec2_messages[] = {
    {"input_count", "inputCount", "sigmex_wavedec2 requires five input arguments."},
    {"output_count", "outputCount", "sigmex_wavedec2 gives at most two output arguments."},
    {"argumentClass", "argumentClass",
     "sigmex_wavedec2 requires X to be a real double or single matrix"},
    {"filters", "filters",
     "sigmex_wavedec2 requires LO and HI to be real double or single vectors of one length"},
    {"mode", "mode",
     "sigmex_wavedec2 requires the mode 'zero', 'constant', 'symmetric', 'reflect', "
     "'periodic', 'smooth', 'antisymmetric', 'antireflect' or 'periodization'"},
    {"level", "level", "sigmex_wavedec2 requires N to be a whole number from 1 to 62"},
    {"shortLine", "shortLine",
     "sigmex_wavedec2 requires at least two rows and two columns at every level in the modes "
     "'reflect' and 'antireflect'"},
};
// S has one row per level plus two more, so three levels need a 5-by-2 S. It is checked against C
// and against the filter as well, so the S of another decomposition can be refused even when its
// shape is right.
inline constexpr Message sigmex_waverec2_messages[] = {
    {"input_count", "inputCount", "sigmex_waverec2 requires five input arguments."},
    {"output_count", "outputCount", "sigmex_waverec2 gives one output argument."},
    {"argumentClass", "argumentClass",
     "sigmex_waverec2 requires C to be a real double or single vector"},
    {"filters", "filters",
     "sigmex_waverec2 requires LO and HI to be real double or single vectors of one length"},
    {"mode", "mode",
     "sigmex_waverec2 requires the mode 'zero', 'constant', 'symmetric', 'reflect', "
     "'periodic', 'smooth', 'antisymmetric', 'antireflect' or 'periodization'"},
    {"bookkeeping", "bookkeeping",
     "sigmex_waverec2 requires S to be the (N + 2)-by-2 sizes of wavedec2 for C and the filter"},
};
}  // namespace tables

// The range of 0 to 2 outputs is only the outer limit. Which number is right depends on the name,
// and the pair and single messages cover that second check.
inline constexpr Operation sigmex_filter{
    "sigmex_filter",
    "filter",
    Family::toolbox,
    Kind::function,
    1,
    1,
    0,
    2,
    Line::named,
    LengthRule::any,
    list(tables::filter_name),
    list(tables::filter_outputs),
    nullptr,
    list(tables::sigmex_filter_messages),
    Kernel::filter_catalogue,
};
// Two inputs at most, and one output whatever their number: the pair is judged together in a
// single report.
inline constexpr Operation sigmex_check_filter{
    "sigmex_check_filter",
    "check_filter",
    Family::toolbox,
    Kind::function,
    1,
    2,
    0,
    1,
    Line::named,
    LengthRule::any,
    list(tables::check_filter_arguments),
    list(tables::report),
    nullptr,
    list(tables::sigmex_check_filter_messages),
    Kernel::check_filter,
};
// The fewest outputs are 0, so a bare call that assigns nothing passes the count, as in the other
// entries of this namespace that are functions.
inline constexpr Operation sigmex_threshold{
    "sigmex_threshold",
    "threshold",
    Family::toolbox,
    Kind::function,
    2,
    3,
    0,
    1,
    Line::named,
    LengthRule::any,
    list(tables::threshold_arguments),
    list(tables::same_as_input),
    nullptr,
    list(tables::sigmex_threshold_messages),
    Kernel::hard_soft_threshold,
};
// The result is one number, which can be handed on as the T of sigmex_threshold.
inline constexpr Operation sigmex_threshold_value{
    "sigmex_threshold_value",
    "threshold_value",
    Family::toolbox,
    Kind::function,
    2,
    3,
    0,
    1,
    Line::named,
    LengthRule::any,
    list(tables::threshold_value_arguments),
    list(tables::one_value),
    nullptr,
    list(tables::sigmex_threshold_value_messages),
    Kernel::threshold_value,
};
// The second field is nullptr. In the shift_split entry it holds the name used from Python, so
// code that reads the field must allow for null.
inline constexpr Operation sigmex_empirical_bayes{
    "sigmex_empirical_bayes",
    nullptr,
    Family::toolbox,
    Kind::function,
    2,
    3,
    0,
    3,
    Line::named,
    LengthRule::any,
    list(tables::empirical_bayes_arguments),
    list(tables::empirical_bayes_outputs),
    nullptr,
    list(tables::sigmex_empirical_bayes_messages),
    Kernel::empirical_bayes,
};
// A single scalar comes out however many values D holds, ready to serve as the sigma of the
// threshold functions.
inline constexpr Operation sigmex_noise_level{
    "sigmex_noise_level",
    "noise_level",
    Family::toolbox,
    Kind::function,
    1,
    1,
    0,
    1,
    Line::named,
    LengthRule::any,
    list(tables::noise_level_arguments),
    list(tables::sigma_value),
    nullptr,
    list(tables::sigmex_noise_level_messages),
    Kernel::noise_level,
};
// The most inputs are -1, meaning no upper limit, because any number of option pairs may follow.
// Code that compares counts has to treat -1 apart: a plain test for more inputs than the maximum
// would refuse every call. The argument table lists only the two fixed inputs.
inline constexpr Operation sigmex_denoise{
    "sigmex_denoise",
    "denoise",
    Family::toolbox,
    Kind::function,
    2,
    -1,
    0,
    2,
    Line::named,
    LengthRule::any,
    list(tables::denoise_arguments),
    list(tables::denoise_outputs),
    nullptr,
    list(tables::sigmex_denoise_messages),
    Kernel::denoise,
};
// The empty list is written out because C++ has no arrays of zero elements, so there can be no
// table to pass to list. This is also the one entry here in Family::about, so a walk over
// Family::toolbox misses it.
inline constexpr Operation sigmex_build_info{
    "sigmex_build_info",
    nullptr,
    Family::about,
    Kind::function,
    0,
    0,
    0,
    1,
    Line::named,
    LengthRule::any,
    List<Argument>{},
    list(tables::build_info_outputs),
    nullptr,
    list(tables::sigmex_build_info_messages),
    Kernel::build_info,
};
// The length rule matters only in the modes 'reflect' and 'antireflect'; the shortLine message is
// its counterpart for the caller.
inline constexpr Operation sigmex_dwt{
    "sigmex_dwt",
    nullptr,
    Family::toolbox,
    Kind::function,
    4,
    4,
    0,
    2,
    Line::named,
    LengthRule::reflect_needs_two,
    list(tables::dwt_arguments),
    list(tables::two_channels),
    nullptr,
    list(tables::sigmex_dwt_messages),
    Kernel::dwt_analysis,
};
// LengthRule::any does not mean that every length is accepted: the minimum of taps/2 depends on
// the filter and is described only by the tooShort message.
inline constexpr Operation sigmex_idwt{
    "sigmex_idwt",
    nullptr,
    Family::toolbox,
    Kind::function,
    5,
    5,
    0,
    1,
    Line::named,
    LengthRule::any,
    list(tables::idwt_arguments),
    list(tables::one_line),
    nullptr,
    list(tables::sigmex_idwt_messages),
    Kernel::dwt_synthesis,
};
// It differs from dwt by one more input, the dimension, and by a kernel that works along an axis.
inline constexpr Operation sigmex_dwt_along{
    "sigmex_dwt_along",
    nullptr,
    Family::toolbox,
    Kind::function,
    5,
    5,
    0,
    2,
    Line::named,
    LengthRule::reflect_needs_two,
    list(tables::dwt_along_arguments),
    list(tables::two_channels),
    nullptr,
    list(tables::sigmex_dwt_along_messages),
    Kernel::dwt_axis_analysis,
};
// All six inputs are required, so a missing channel must be passed as [] and cannot be left out.
inline constexpr Operation sigmex_idwt_along{
    "sigmex_idwt_along",
    nullptr,
    Family::toolbox,
    Kind::function,
    6,
    6,
    0,
    1,
    Line::named,
    LengthRule::any,
    list(tables::idwt_along_arguments),
    list(tables::one_line),
    nullptr,
    list(tables::sigmex_idwt_along_messages),
    Kernel::dwt_axis_synthesis,
};
// The length rule is the one of a single dwt step, but its message asks for it at every level.
inline constexpr Operation sigmex_wavedec{
    "sigmex_wavedec",
    nullptr,
    Family::toolbox,
    Kind::function,
    5,
    5,
    0,
    2,
    Line::named,
    LengthRule::reflect_needs_two,
    list(tables::wavedec_arguments),
    list(tables::coefficients),
    nullptr,
    list(tables::sigmex_wavedec_messages),
    Kernel::wavedec,
};
// LEVEL is required even for a full reconstruction, since the fewest and the most inputs are both
// six.
inline constexpr Operation sigmex_waverec{
    "sigmex_waverec",
    nullptr,
    Family::toolbox,
    Kind::function,
    6,
    6,
    0,
    1,
    Line::named,
    LengthRule::any,
    list(tables::waverec_arguments),
    list(tables::one_line),
    nullptr,
    list(tables::sigmex_waverec_messages),
    Kernel::waverec,
};
// Any length is allowed, in contrast to the inverse below, whose rule ties the length to the
// level.
inline constexpr Operation sigmex_swt_along{
    "sigmex_swt_along",
    nullptr,
    Family::toolbox,
    Kind::function,
    5,
    5,
    0,
    2,
    Line::named,
    LengthRule::any,
    list(tables::swt_along_arguments),
    list(tables::two_channels),
    nullptr,
    list(tables::sigmex_swt_along_messages),
    Kernel::swt_axis_analysis,
};
// The only entry here with this length rule. It has to agree with the length message, which tells
// the caller about a multiple of 2^LEVEL.
inline constexpr Operation sigmex_iswt_along{
    "sigmex_iswt_along",
    nullptr,
    Family::toolbox,
    Kind::function,
    6,
    6,
    0,
    1,
    Line::named,
    LengthRule::multiple_of_two_to_level,
    list(tables::iswt_along_arguments),
    list(tables::one_line),
    nullptr,
    list(tables::sigmex_iswt_along_messages),
    Kernel::swt_axis_synthesis,
};
// Arguments and outputs are the tables of wavedec; the messages and the kernel make it the
// transform of a matrix.
inline constexpr Operation sigmex_wavedec2{
    "sigmex_wavedec2",
    nullptr,
    Family::toolbox,
    Kind::function,
    5,
    5,
    0,
    2,
    Line::named,
    LengthRule::reflect_needs_two,
    list(tables::wavedec_arguments),
    list(tables::coefficients),
    nullptr,
    list(tables::sigmex_wavedec2_messages),
    Kernel::wavedec2,
};
// One input fewer than waverec, as no level is passed. The sizes in S determine the result, and a
// mismatch is reported as bookkeeping, not as a length error.
inline constexpr Operation sigmex_waverec2{
    "sigmex_waverec2",
    nullptr,
    Family::toolbox,
    Kind::function,
    5,
    5,
    0,
    1,
    Line::named,
    LengthRule::any,
    list(tables::waverec2_arguments),
    list(tables::one_line),
    nullptr,
    list(tables::sigmex_waverec2_messages),
    Kernel::waverec2,
};

}  // namespace sigmex::operations

#endif
