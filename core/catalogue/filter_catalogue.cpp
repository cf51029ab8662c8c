// Look-up of named filters in the generated table. 'rbioN.M' is 'biorN.M' with the two
// filters of the pair exchanged.
#include "sigmex/filter_catalogue.h"

#include <cstring>

#include "filter_table.h"

namespace sigmex {
namespace {
using catalogue_data::table;
using catalogue_data::table_entry;
using catalogue_data::table_size;

const table_entry* entry_named(const char* name) {
  for (int k = 0; k < table_size; ++k)
    if (std::strcmp(table[k].name, name) == 0) return &table[k];
  return nullptr;
}
}  // namespace

// The view points into the table's own arrays, so the caller frees nothing. It is cleared first
// and stays empty when the name is not found.
bool find_catalogue_view(const char* name, catalogue_view& out) {
  out = {};
  if (std::strncmp(name, "rbio", 4) == 0) {
    char bior[16] = "bior";
    // Must come before the strcat: 4 + 8 characters and the terminator take 13 of the 16 bytes.
    if (std::strlen(name + 4) > 8) return false;
    std::strcat(bior, name + 4);
    const table_entry* e = entry_named(bior);
    if (e == nullptr) return false;
    out = {e->second, e->second_length, e->first, e->first_length};
    return true;
  }
  const table_entry* e = entry_named(name);
  if (e == nullptr) return false;
  out = {e->first, e->first_length, e->second, e->second_length};
  return true;
}

bool find_catalogue_filter(const std::string& name, catalogue_filter& out) {
  out = {};
  catalogue_view v;
  // c_str() ends at the first null character, so without this test "db2" followed by a null and
  // more text would be found as "db2".
  if (name.find('\0') != std::string::npos || !find_catalogue_view(name.c_str(), v)) return false;
  out.first.assign(v.first, v.first + v.first_length);
  if (v.second != nullptr) out.second.assign(v.second, v.second + v.second_length);
  return true;
}

std::vector<std::string> catalogue_names() {
  std::vector<std::string> names;
  for (int k = 0; k < table_size; ++k) names.emplace_back(table[k].name);
  // The table holds no rbio entries, so their names are derived: "bior2.2" gives "rbio2.2", listed
  // after all the table's names.
  for (int k = 0; k < table_size; ++k)
    if (std::strncmp(table[k].name, "bior", 4) == 0)
      names.push_back(std::string("rbio") + (table[k].name + 4));
  return names;
}

// Fixed text, not built from the table, so it has to be edited when the families change.
const char* catalogue_families() {
  return "haar, db1-db38, sym2-sym20, coif1-coif17, bior1.1-bior6.8, rbio1.1-rbio6.8 and dmey";
}

}  // namespace sigmex
