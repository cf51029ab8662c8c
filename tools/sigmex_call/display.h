// Values printed the way Octave shows them with its default short format:
// "x = 5", "x =\n\n   1.0000   0.5000\n\n", e-notation for wide ranges, column blocks
// beyond 80 characters, "x = [](0x3)" for empty arrays.
#ifndef SIGMEX_CALL_DISPLAY_H
#define SIGMEX_CALL_DISPLAY_H

#include <string>

#include "value.h"

namespace sigmex::call {

std::string display(const std::string& name, const Value& v);

}  // namespace sigmex::call

#endif
