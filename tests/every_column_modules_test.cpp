// The modules that transform every column of a matrix (CircSplit, CircJoin, hadamard) run
// their columns through the n-D driver; a column alone goes straight to the kernel. Each column
// of a matrix must come out with the bits of that column transformed alone, for column counts
// that give the driver one tile and several, and for columns as short as the kernel allows.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "module_call.h"
#include "numeric_support.h"

namespace {
using namespace sigmex;
using namespace sigmex::test;
using V = std::vector<double>;

struct Case {
  const char* module;
  std::size_t rows;
  std::size_t columns;
  double level;  // CircSplit's and CircJoin's L; hadamard takes none
};

Array call_on(const Case& c, const V& values, std::size_t columns, const V& h) {
  Array x = make_double(c.rows, columns, values);
  if (std::string(c.module) == "hadamard") return output_of(c.module, {x.get()});
  Array l = make_scalar(c.level), f = make_column(h);
  return output_of(c.module, {x.get(), l.get(), f.get()});
}

TEST(EveryColumnModules, EachColumnHasTheBitsOfTheColumnAlone) {
  const V h = orthonormal_filter(6);
  const std::vector<Case> cases = {
      {"CircSplit", 16, 2, 1}, {"CircSplit", 8, 37, 0}, {"CircSplit", 2, 5, 0},
      {"CircJoin", 16, 3, 2},  {"CircJoin", 32, 64, 0}, {"CircJoin", 4, 9, 9},
      {"hadamard", 2, 7, 0},   {"hadamard", 64, 33, 0}, {"hadamard", 8, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.module) + " " + std::to_string(c.rows) + " by " +
                 std::to_string(c.columns));
    const V data = random_vector(c.rows * c.columns, static_cast<unsigned>(c.rows + c.columns));
    Array all = call_on(c, data, c.columns, h);
    ASSERT_TRUE(all);
    EXPECT_EQ(shape_of(all.get()), (Shape{c.rows, c.columns}));
    const V got = host::real_values(all.get());
    for (std::size_t j = 0; j < c.columns; ++j) {
      const auto from = static_cast<std::ptrdiff_t>(j * c.rows);
      const V column(data.begin() + from,
                     data.begin() + from + static_cast<std::ptrdiff_t>(c.rows));
      Array alone = call_on(c, column, 1, h);
      ASSERT_TRUE(alone);
      EXPECT_TRUE(
          same_bits(V(got.begin() + from, got.begin() + from + static_cast<std::ptrdiff_t>(c.rows)),
                    host::real_values(alone.get())))
          << "column " << j;
    }
  }
}

}  // namespace
