// Peak memory of one CircSplit call on a 2^24-value column (full depth, 8 taps), in a fresh
// process: the resident peak (VmHWM; nothing before the call needs as much), less what the
// process held before the input was made, against the bytes the module's description
// names: input, output, and one n by 1 scratch. Prints one JSON object of byte counts for
// make_results.py.
//   memory_peak MODULE_DIR
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "sigmex_host.h"

namespace {

// A field of /proc/self/status in bytes (VmRSS, VmHWM), or -1.
long long status_bytes(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::size_t len = std::strlen(field);
  while (std::getline(in, line)) {
    if (line.compare(0, len, field) == 0 && line.size() > len && line[len] == ':')
      return std::atoll(line.c_str() + len + 1) * 1024;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace sigmex;
  if (argc > 1) setenv("SIGMEX_MODULE_DIR", argv[1], 1);
  const std::size_t n = std::size_t{1} << 24;
  const host::Module circ_split(host::module_path("CircSplit"));
  host::Array level = host::make_scalar(0);
  host::Array taps = host::make_column({0.1, 0.2, 0.3, 0.4, 0.4, 0.3, 0.2, 0.1});
  const long long before = status_bytes("VmRSS");

  // The input written in place: no temporary copy to inflate the baseline's peak.
  host::Array x = host::make_double(n, 1, {});
  double* values = mxGetPr(x.get());
  for (std::size_t k = 0; k < n; ++k) values[k] = static_cast<double>(k % 1000) * 1e-3;

  host::CallResult r = circ_split.call(1, {x.get(), level.get(), taps.get()});
  if (r.failed) {
    std::fprintf(stderr, "CircSplit failed: %s\n", r.message.c_str());
    return 1;
  }
  const long long peak = status_bytes("VmHWM");
  const long long bytes = static_cast<long long>(n * sizeof(double));
  std::printf("{\"memory/CircSplit/24\": %lld, \"memory/named/CircSplit/24\": %lld}\n",
              peak - before, 3 * bytes);
  return 0;
}
