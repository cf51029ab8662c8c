// Named wavelet filters: the orthonormal families in the orientation CircSplit, ShiftSplit and
// PacketSplit take, and the biorthogonal spline pairs in the centred form DualSplit and DualJoin
// take. Each tap is the double nearest to its exact value, but for 'dmey': the tabulated 62-tap
// FIR approximation of the discrete Meyer filter, orthonormal only to about 2e-3.
#ifndef SIGMEX_FILTER_CATALOGUE_H
#define SIGMEX_FILTER_CATALOGUE_H

#include <string>
#include <vector>

namespace sigmex {

struct catalogue_filter {
  std::vector<double> first;   // h of an orthonormal filter, f1 of a pair
  std::vector<double> second;  // empty for an orthonormal filter, f2 of a pair
};

// Fills `out` and returns true when `name` ('haar', 'db4', 'sym8', 'coif3', 'bior2.2', ...)
// is in the catalogue.
bool find_catalogue_filter(const std::string& name, catalogue_filter& out);

// The same without allocating: pointers into the catalogue's static table (second == nullptr
// and second_length == 0 for an orthonormal filter).
struct catalogue_view {
  const double* first = nullptr;
  int first_length = 0;
  const double* second = nullptr;
  int second_length = 0;
};
bool find_catalogue_view(const char* name, catalogue_view& out);

// The families, for messages and help: "haar, db1-db38, sym2-sym20, ...".
const char* catalogue_families();

// Every name the catalogue knows, in catalogue order (rbio names included).
std::vector<std::string> catalogue_names();

}  // namespace sigmex

#endif
