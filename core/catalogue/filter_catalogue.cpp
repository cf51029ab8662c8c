// Placeholder catalogue (haar and db4 only) until the generated table lands.
#include "sigmex/filter_catalogue.h"

namespace sigmex {

bool find_catalogue_filter(const std::string& name, catalogue_filter& out) {
  out = {};
  if (name == "haar" || name == "db1") {
    out.first = {0.7071067811865476, 0.7071067811865476};
    return true;
  }
  if (name == "db4") {
    out.first = {0.2303778133088964, 0.7148465705529154, 0.6308807679298587, -0.0279837694168599,
                 -0.1870348117190931, 0.0308413818355607, 0.0328830116668852, -0.0105974017850690};
    return true;
  }
  return false;
}

const char* catalogue_families() { return "haar, db4"; }

}  // namespace sigmex
