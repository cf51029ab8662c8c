// A host value as sigmex-call reads and prints it: class, shape and column-major values.
#ifndef SIGMEX_CALL_VALUE_H
#define SIGMEX_CALL_VALUE_H

#include <cstddef>
#include <string>
#include <vector>

#include "mex.h"

namespace sigmex::call {

struct Field;

struct Value {
  mxClassID cls = mxDOUBLE_CLASS;
  std::size_t m = 0;
  std::size_t n = 0;
  std::vector<double> re;     // m*n values, column-major; char codes and integers as doubles
  std::vector<double> im;     // same length when complex, else empty
  std::vector<Field> fields;  // a 1 by 1 struct (cls mxSTRUCT_CLASS): its fields in order

  bool complex() const { return !im.empty(); }
  std::size_t count() const { return m * n; }
};

struct Field {
  std::string name;
  Value value;
};

Value real_matrix(std::size_t m, std::size_t n, std::vector<double> values);

}  // namespace sigmex::call

#endif
