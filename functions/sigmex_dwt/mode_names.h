// The boundary modes by their PyWavelets names, as sigmex_dwt and sigmex_idwt take them.
#ifndef SIGMEX_FUNCTIONS_DWT_MODE_NAMES_H
#define SIGMEX_FUNCTIONS_DWT_MODE_NAMES_H

#include "sigmex/dwt.h"
#include "sigmex_gateway/choices.h"

namespace sigmex::gateway {

// Turns a mode name into a dwt_mode by using the position read_choice returns as an index into a
// table, so the gateways calling it share one list of names.
inline dwt_mode read_dwt_mode(const char* function, const mxArray* a, const char* message) {
  // Same order as the names below: "periodic" is entry 4 in both. A new mode must take the same
  // place in each list.
  static constexpr dwt_mode modes[] = {
      dwt_mode::zero,          dwt_mode::constant,    dwt_mode::symmetric,
      dwt_mode::reflect,       dwt_mode::periodic,    dwt_mode::smooth,
      dwt_mode::antisymmetric, dwt_mode::antireflect, dwt_mode::periodization};
  return modes[read_choice(function, a,
                           {"zero", "constant", "symmetric", "reflect", "periodic", "smooth",
                            "antisymmetric", "antireflect", "periodization"},
                           "mode", message)];
}

}  // namespace sigmex::gateway

#endif
