// The warnings raised since the last take, for the loader to hand to each call's result.
#ifndef SIGMEX_HOST_WARNINGS_H
#define SIGMEX_HOST_WARNINGS_H

#include <vector>

#include "sigmex_host.h"

namespace sigmex::host::detail {
std::vector<Warning> take_warnings();
}  // namespace sigmex::host::detail

#endif
