// sigmex-call's arguments: the literals of one call read into host arrays, all of them together
// under one bound on their elements.
#ifndef SIGMEX_CALL_ARGUMENTS_H
#define SIGMEX_CALL_ARGUMENTS_H

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "literal.h"
#include "sigmex_host.h"

namespace sigmex::call {

// Thrown for an argument that cannot be read or that takes the call past the bound; what()
// is the whole sentence for the user.
class ArgumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A built argument keeps 8 bytes a real element (its host array), the one being built 16 (its
// parsed value too): real arguments stay under 1.6 GB however many there are (complex values
// and the intermediate values of a literal's arithmetic cost more).
constexpr std::size_t kMaxCallElements = kMaxLiteralElements;

// The literals in order (the first is argument 1). No literal is built further once the
// elements of those before it and its own would exceed `max_elements`.
std::vector<host::Array> read_arguments(const std::vector<std::string>& literals,
                                        std::size_t max_elements = kMaxCallElements);

}  // namespace sigmex::call

#endif
