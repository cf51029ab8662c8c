// Between sigmex-call's values and the own host's arrays.
#ifndef SIGMEX_CALL_ARRAYS_H
#define SIGMEX_CALL_ARRAYS_H

#include "sigmex_host.h"
#include "value.h"

namespace sigmex::call {

host::Array to_array(const Value& v);
// Modules return double arrays; toolbox functions also 1 by 1 structs whose fields are
// double, logical or char arrays. Anything else is reported as unprintable.
Value from_array(const mxArray* a);

}  // namespace sigmex::call

#endif
