// What an input must be before any of its values are read as doubles.
#ifndef SIGMEX_GATEWAY_CLASSES_H
#define SIGMEX_GATEWAY_CLASSES_H

#include "sigmex/operations.h"
#include "sigmex_gateway/fail.h"

namespace sigmex::gateway {

// Signals, tables, filters and fields: full double arrays (complex allowed).
// `index` is 0-based; messages count arguments from 1 as the caller writes them.
inline void require_double_array(const char* module, const mxArray* a, int index) {
  constexpr const operations::Message& m = operations::shared_message("argument_class");
  if (!mxIsDouble(a) || mxIsSparse(a)) failf(module, m.reason, m.text, module, index + 1);
}

// Levels, depths, modes and other scalars: read by value, so any non-empty full
// numeric or logical array will do.
inline void require_parameter(const char* module, const mxArray* a, int index) {
  constexpr const operations::Message& m = operations::shared_message("parameter_class");
  if (!(mxIsNumeric(a) || mxIsLogical(a)) || mxIsSparse(a) || mxGetNumberOfElements(a) == 0)
    failf(module, m.reason, m.text, module, index + 1);
}

}  // namespace sigmex::gateway

#endif
