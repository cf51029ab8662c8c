/*
 * Reads the texts of one call in order and turns each into a host array, charging its elements to
 * a budget shared by the whole call. Each text is parsed under what the earlier ones left over, so
 * a long list cannot exceed the bound piece by piece. Failures leave as ArgumentError naming the
 * argument, counted from 1.
 */
#include "arguments.h"

#include "arrays.h"

namespace sigmex::call {
namespace {

// A long argument is shown by its first characters only; positions still count from its start.
std::string quoted(const std::string& text) {
  constexpr std::size_t kShown = 60;
  return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
}

[[noreturn]] void too_many(std::size_t argument, std::size_t before, std::size_t max_elements) {
  const std::string bound = std::to_string(max_elements);
  const std::string name = "argument " + std::to_string(argument);
  // With nothing charged before it, the argument breaks the bound alone, so the message leaves out
  // the count of earlier elements.
  if (before == 0)
    throw ArgumentError(name + " holds more than " + bound +
                        " elements, the most sigmex-call takes over all arguments of one call");
  throw ArgumentError(name + " takes the call past " + bound +
                      " elements (the arguments before it hold " + std::to_string(before) +
                      "); sigmex-call takes at most " + bound + " over all arguments of one call");
}

}  // namespace

std::vector<host::Array> read_arguments(const std::vector<std::string>& literals,
                                        std::size_t max_elements) {
  std::vector<host::Array> arrays;
  std::size_t used = 0;
  for (std::size_t k = 0; k < literals.size(); ++k) {
    const std::string& text = literals[k];
    Value v;
    try {
      // The subtraction cannot wrap, because used never exceeds max_elements: with a bound of 10
      // and 7 used, this literal may build 3.
      v = parse_literal(text, max_elements - used);
    } catch (const TooManyElements&) {
      too_many(k + 1, used, max_elements);
    } catch (const LiteralError& e) {
      throw ArgumentError("argument " + std::to_string(k + 1) + " is not a valid literal: \"" +
                          quoted(text) + "\": " + e.what());
    }
    // A number is one element without a check of its own.
    if (v.count() > max_elements - used) too_many(k + 1, used, max_elements);
    used += v.count();
    arrays.push_back(to_array(v));
  }
  return arrays;
}

}  // namespace sigmex::call
