// Placeholder until the generated table lands.
#include "filter_table.h"

namespace sigmex::catalogue_data {
namespace {
const double haar[] = {0.7071067811865476, 0.7071067811865476};
const double db4[] = {0.2303778133088964, 0.7148465705529154, 0.6308807679298587, -0.0279837694168599,
                      -0.1870348117190931, 0.0308413818355607, 0.0328830116668852, -0.0105974017850690};
}  // namespace

// The names haar and db1 share one array.
const table_entry table[] = {{"haar", haar, 2, nullptr, 0}, {"db1", haar, 2, nullptr, 0}, {"db4", db4, 8, nullptr, 0}};
// Has to equal the number of entries, since the look-ups loop up to it and a larger value would
// read past the table.
const int table_size = 3;

}  // namespace sigmex::catalogue_data
