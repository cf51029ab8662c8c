// The generated table of catalogue filters (filter_table.cpp, written by
// tools/filters/generate_catalogue.py).
#ifndef SIGMEX_CATALOGUE_FILTER_TABLE_H
#define SIGMEX_CATALOGUE_FILTER_TABLE_H

namespace sigmex::catalogue_data {

struct table_entry {
  const char* name;
  const double* first;
  int first_length;
  const double* second;  // nullptr for an orthonormal filter
  int second_length;
};

extern const table_entry table[];
extern const int table_size;

}  // namespace sigmex::catalogue_data

#endif
