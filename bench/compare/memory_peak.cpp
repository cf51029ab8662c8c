// Peak memory of one module or toolbox function call in a fresh process: the resident peak (VmHWM;
// nothing before the call needs as much), less what the process held before the inputs were made,
// against the bytes the call cannot do without: its inputs, its outputs and the scratch its kernels
// name (from their *_scratch_size functions). Prints one JSON object of byte counts for
// make_results.py, keys memory/<Module>/{n,input,output,scratch,peak}. The toolbox functions
// name no scratch of their kernels: theirs counts as 0.
//   memory_peak MODULE_DIR MODULE
// scripts/bench runs it once per module and function, each in a process of its own.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sigmex/cosine_packets.h"
#include "sigmex/dct4.h"
#include "sigmex/dual_filters.h"
#include "sigmex/packets.h"
#include "sigmex/triadic.h"
#include "sigmex/trig.h"
#include "sigmex/wavelets.h"
#include "sigmex_host.h"

namespace {

using namespace sigmex;
using host::Array;

// A field of /proc/self/status in bytes (VmRSS, VmHWM), or -1.
long long status_bytes(const char* field) {
  // Scans for a line such as "VmHWM:    2048 kB" and returns 2048 * 1024 = 2097152.
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::size_t len = std::strlen(field);
  while (std::getline(in, line)) {
    // The colon test stops a name from matching a longer field that begins with it, and the length
    // test before it keeps line[len] inside the string. atoll skips the blanks after the colon and
    // stops at the unit.
    if (line.compare(0, len, field) == 0 && line.size() > len && line[len] == ':')
      return std::atoll(line.c_str() + len + 1) * 1024;
  }
  return -1;
}

// An m by n array written in place: no temporary copy to inflate the baseline's peak.
Array field(std::size_t m, std::size_t n, unsigned salt) {
  Array a = host::make_double(m, n, {});
  // The values repeat from run to run and lie between -0.5 and 0.499; k = 1 with salt 1 gives 920
  // * 1e-3 - 0.5 = 0.42. Writing every element also makes the whole input resident, so the
  // measured peak really contains it.
  double* v = mxGetPr(a.get());
  for (std::size_t k = 0; k < m * n; ++k)
    v[k] = static_cast<double>((k * 7919 + salt) % 1000) * 1e-3 - 0.5;
  return a;
}

// As doubles, one signal takes 8 MiB.
constexpr std::size_t kN = std::size_t{1} << 20;  // signals
constexpr std::size_t kSide = 1024;               // images and fields: kSide^2 = kN values
// The triadic modules get a power of three as their length, so they cannot share kN.
constexpr std::size_t kTriadic = 531441;          // 3^12
constexpr int kDepth = 2;                         // tables: D + 1 = 3 columns

// What one module is called with: its inputs, requested outputs, the signal length n that
// the bound's 2n is counted in, and the doubles of scratch its kernels name.
struct Call {
  // Owns the arrays in argument order. The call itself is given bare pointers to them, so the Call
  // must outlive it.
  std::vector<Array> inputs;
  int nlhs = 1;
  std::size_t n = 0;
  // Counted in doubles, not bytes; main multiplies by sizeof(double) when it prints.
  long long scratch = 0;
};

// Rising values 0.1, 0.2, 0.3 and so on, not a real wavelet filter: what the byte counts here take
// from it is its length.
Array taps(std::size_t count) {
  std::vector<double> t(count);
  for (std::size_t k = 0; k < count; ++k) t[k] = 0.1 * static_cast<double>(k + 1);
  return host::make_column(t);
}

// Looks the module up in a table of small functions and runs only the one that matches. Each of
// them appends to c.inputs through the reference captured here, so only the chosen call's arrays
// are ever allocated; building them all up front would swamp the peak being measured.
Call make_call(const std::string& module) {
  const auto n = static_cast<long long>(kN);
  const auto side = static_cast<long long>(kSide);
  const auto tri = static_cast<long long>(kTriadic);
  // log2(kN), since the trigonometric scratch function takes the exponent where most others take
  // the length. It must change together with kN.
  const std::uint32_t m = 20;
  Call c;
  c.n = kN;
  auto signal = [&] { c.inputs.push_back(field(kN, 1, 1)); };
  auto image = [&] {
    c.n = kN;
    c.inputs.push_back(field(kSide, kSide, 2));
  };
  // kN rows by kDepth + 1 = 3 columns, 24 MiB, the input of the modules that join a table back
  // into a signal.
  auto table = [&] { c.inputs.push_back(field(kN, kDepth + 1, 3)); };
  // This helper and its neighbours each append one argument, so the order of the calls in an entry
  // is the order of the module's arguments.
  auto scalar = [&](double v) { c.inputs.push_back(host::make_scalar(v)); };
  auto filter = [&](std::size_t count) { c.inputs.push_back(taps(count)); };
  // A triadic pyramid vector (2n values) at level 1, mode 2.
  const auto pyramid_join = [&] {
    // Replaces the default length kN: the vector holds 2 * 531441 = 1062882 values, but n is the
    // signal length.
    c.n = kTriadic;
    c.inputs.push_back(field(2 * kTriadic, 1, 5));
    scalar(1);
    scalar(2);
    c.scratch = ternary_join_work_size(tri);
  };
  // The Array takes over the string that mxCreateString allocates.
  auto text = [&](const char* s) { c.inputs.push_back(Array(mxCreateString(s))); };
  auto matrix = [&](std::size_t rows, std::size_t cols, std::vector<double> values) {
    c.inputs.push_back(host::make_double(rows, cols, values));
  };
  // The filter pair of the filter-bank functions, and the mode they run in: periodization
  // keeps every level's length a power of two, so lengths and sizes are written out below.
  auto pair = [&] {
    filter(8);
    filter(8);
  };
  auto dwt_step = [&](const char* mode) {
    pair();
    text(mode);
  };
  // Coefficient lengths after one, two and three halvings of kN: 524288, 262144 and 131072.
  const double half = static_cast<double>(kN / 2), quarter = half / 2, eighth = quarter / 2;
  const double side_d = static_cast<double>(kSide);
  const std::map<std::string, std::function<void()>> calls = {
      {"CircSplit",
       [&] {
         signal();
         scalar(0);
         filter(8);
         // The 8 added here and in the entries below equals the number of taps given to filter().
         c.scratch = periodic_analysis_from_scratch_size(n) + 8;
       }},
      {"CircJoin",
       [&] {
         signal();
         scalar(0);
         filter(8);
         c.scratch = periodic_synthesis_scratch_size(n) + 8;
       }},
      {"CircSplit2D",
       [&] {
         image();
         scalar(0);
         filter(8);
         // The two-dimensional scratch functions are asked with the side, 1024, not with the
         // number of values.
         c.scratch = periodic_analysis_2d_scratch_size(side) + 8;
       }},
      {"CircJoin2D",
       [&] {
         image();
         scalar(0);
         filter(8);
         c.scratch = periodic_synthesis_2d_scratch_size(side) + 8;
       }},
      {"DecimateCoarse",
       [&] {
         signal();
         filter(8);
       }},
      {"DecimateDetail",
       [&] {
         signal();
         filter(8);
       }},
      {"ExpandCoarse",
       [&] {
         signal();
         filter(8);
       }},
      {"ExpandDetail",
       [&] {
         signal();
         filter(8);
       }},
      {"ShiftSplit",
       [&] {
         signal();
         // Level 18 lies kDepth = 2 below the top level 20 of a 2^20 signal, matching the depth of
         // table().
         scalar(20 - kDepth);
         filter(8);
         c.scratch = shift_analysis_scratch_size(n) + 8;
       }},
      {"ShiftJoin",
       [&] {
         table();
         filter(8);
         c.scratch = shift_synthesis_scratch_size(n) + 8;
       }},
      {"PacketSplit",
       [&] {
         signal();
         scalar(kDepth);
         filter(8);
         c.scratch = 8;
       }},
      {"PacketJoin",
       [&] {
         table();
         filter(8);
         c.scratch = packet_synthesis_scratch_size(n) + 8;
       }},
      {"DualSplit",
       [&] {
         signal();
         scalar(0);
         filter(5);
         filter(3);
         // Here the extra term follows the 3-tap filter, while DualJoin adds 5 for the 5-tap one.
         c.scratch = dual_analysis_scratch_size(n) + 3;
       }},
      {"DualJoin",
       [&] {
         signal();
         scalar(0);
         filter(5);
         filter(3);
         c.scratch = dual_synthesis_scratch_size(n) + 5;
       }},
      {"cos_two",
       [&] {
         signal();
         c.scratch = static_cast<long long>(trig_transform_scratch_size(m));
       }},
      {"sin_two",
       [&] {
         signal();
         c.scratch = static_cast<long long>(trig_transform_scratch_size(m));
       }},
      {"cos_three",
       [&] {
         signal();
         c.scratch = static_cast<long long>(trig_transform_scratch_size(m));
       }},
      {"sin_three",
       [&] {
         signal();
         c.scratch = static_cast<long long>(trig_transform_scratch_size(m));
       }},
      {"cos_four",
       [&] {
         signal();
         c.scratch = dct4_scratch_size(n);
       }},
      {"LocalCosSplit",
       [&] {
         signal();
         scalar(kDepth);
         scalar(0);
         // This function takes an int length; 2^20 fits.
         c.scratch = local_cos_analysis_scratch_size(static_cast<int>(n), kDepth);
       }},
      {"LocalCosJoin",
       [&] {
         table();
         c.scratch = local_cos_synthesis_scratch_size(static_cast<int>(n), kDepth);
       }},
      {"TriRankStep",
       [&] {
         // The default n is kN, so each triadic entry has to set its own.
         c.n = kTriadic;
         c.inputs.push_back(field(kTriadic, 1, 4));
         scalar(2);
       }},
      {"TriPolyStep",
       [&] {
         c.n = kTriadic;
         c.inputs.push_back(field(kTriadic, 1, 4));
         scalar(2);
       }},
      {"MedianTernaryJoin", pyramid_join},
      {"MeanTernaryJoin", pyramid_join},
      {"MeanTernarySplit",
       [&] {
         c.n = kTriadic;
         c.inputs.push_back(field(kTriadic, 1, 4));
         scalar(1);
         scalar(2);
         c.scratch = ternary_split_work_size(tri);
       }},
      {"hadamard", [&] { signal(); }},
      {"Form_Gradient",
       [&] {
         image();
         c.nlhs = 2;
       }},
      {"Form_Divergence",
       [&] {
         for (unsigned k = 0; k < 4; ++k) c.inputs.push_back(field(kSide, kSide, k));
         scalar(0.5);
       }},
      {"Form_Shrinkage",
       [&] {
         for (unsigned k = 0; k < 4; ++k) c.inputs.push_back(field(kSide, kSide, k));
         scalar(0.5);
         c.nlhs = 2;
       }},
      {"Form_Magnitude",
       [&] {
         for (unsigned k = 0; k < 4; ++k) c.inputs.push_back(field(kSide, kSide, k));
       }},
      {"NormBallProj",
       [&] {
         signal();
         // The length is passed as an argument of its own and must equal the number of values
         // signal() makes.
         scalar(static_cast<double>(kN));
         scalar(1.0);
         scalar(0.0);
         c.nlhs = 3;
       }},
      {"sigmex_filter",
       [&] {
         // No signal is involved, so n is 0 and the reported n does not claim one.
         c.n = 0;
         text("sym8");
       }},
      {"sigmex_check_filter",
       [&] {
         c.n = 8;
         filter(8);
       }},
      {"sigmex_threshold",
       [&] {
         signal();
         scalar(0.5);
         text("soft");
       }},
      {"sigmex_threshold_value",
       [&] {
         signal();
         text("universal");
       }},
      {"sigmex_empirical_bayes",
       [&] {
         signal();
         scalar(0.3);
         c.nlhs = 3;
       }},
      {"sigmex_noise_level", [&] { signal(); }},
      {"sigmex_denoise",
       [&] {
         signal();
         text("db4");
       }},
      {"sigmex_build_info", [&] { c.n = 0; }},
      {"sigmex_dwt",
       [&] {
         signal();
         dwt_step("symmetric");
         c.nlhs = 2;
       }},
      {"sigmex_idwt",
       [&] {
         // Two halves of kN / 2 coefficients stand for a signal of kN values. That holds in
         // periodization mode, which is why the joins use it while the splits run in symmetric
         // mode.
         c.inputs.push_back(field(kN / 2, 1, 6));
         c.inputs.push_back(field(kN / 2, 1, 7));
         dwt_step("periodization");
       }},
      {"sigmex_dwt_along",
       [&] {
         image();
         dwt_step("symmetric");
         scalar(1);
         c.nlhs = 2;
       }},
      {"sigmex_idwt_along",
       [&] {
         // Only the first dimension is halved: two arrays of 512 by 1024 make up one image of 1024
         // by 1024.
         c.inputs.push_back(field(kSide / 2, kSide, 6));
         c.inputs.push_back(field(kSide / 2, kSide, 7));
         dwt_step("periodization");
         scalar(1);
       }},
      {"sigmex_wavedec",
       [&] {
         signal();
         scalar(3);
         dwt_step("symmetric");
         c.nlhs = 2;
       }},
      {"sigmex_waverec",
       [&] {
         signal();
         // The block lengths for three levels, coarsest first, then the signal length. The first
         // four must add up to the coefficient vector: 131072 + 131072 + 262144 + 524288 = 1048576
         // = kN.
         matrix(1, 5, {eighth, eighth, quarter, half, static_cast<double>(kN)});
         dwt_step("periodization");
         scalar(0);
       }},
      {"sigmex_swt_along",
       [&] {
         image();
         pair();
         scalar(1);
         scalar(1);
         c.nlhs = 2;
       }},
      {"sigmex_iswt_along",
       [&] {
         image();
         c.inputs.push_back(field(kSide, kSide, 6));
         pair();
         scalar(1);
         scalar(1);
       }},
      {"sigmex_wavedec2",
       [&] {
         image();
         scalar(2);
         dwt_step("symmetric");
         c.nlhs = 2;
       }},
      {"sigmex_waverec2",
       [&] {
         // The flat vector of kN values must match the sizes that follow: four blocks of 256 * 256
         // and three of 512 * 512 are 262144 + 786432 = 1048576.
         signal();
         // S: size(A_2), the detail sizes of levels 2 and 1, size(X), column by column.
         matrix(4, 2,
                {side_d / 4, side_d / 4, side_d / 2, side_d, side_d / 4, side_d / 4, side_d / 2,
                 side_d});
         dwt_step("periodization");
       }},
  };
  // A module without an entry ends the program with status 2 instead of reporting a bound of zero
  // for it.
  const auto found = calls.find(module);
  if (found == calls.end()) {
    std::fprintf(stderr, "memory_peak: no call set up for %s\n", module.c_str());
    std::exit(2);
  }
  // Only now are the inputs allocated; the entry fills c through its reference, so it has to run
  // before c is returned.
  found->second();
  return c;
}

// Counts every element as one double. A null array counts as 0, so an output slot left empty adds
// nothing.
long long bytes_of(const mxArray* a) {
  return a == nullptr ? 0 : static_cast<long long>(mxGetNumberOfElements(a) * sizeof(double));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: memory_peak MODULE_DIR MODULE\n");
    return 2;
  }
  // Has to come before module_path is called below; the final 1 makes the argument replace a value
  // inherited from the environment.
  setenv("SIGMEX_MODULE_DIR", argv[1], 1);
  const std::string module = argv[2];
  // Loaded before the baseline is read, so the memory the module takes up on loading is not
  // charged to the call.
  const host::Module mod(host::module_path(module));
  // The current resident size, taken before make_call, so the inputs count towards the peak just
  // as they count towards the bound.
  const long long before = status_bytes("VmRSS");

  Call c = make_call(module);
  std::vector<const mxArray*> in;
  long long input = 0;
  for (const Array& a : c.inputs) {
    in.push_back(a.get());
    input += bytes_of(a.get());
  }
  host::CallResult r = mod.call(c.nlhs, in);
  // Status 1 marks a call that failed, 2 a wrong command line or a module without an entry.
  // Nothing is written to standard output in either case.
  if (r.failed) {
    std::fprintf(stderr, "%s failed: %s\n", module.c_str(), r.message.c_str());
    return 1;
  }
  // VmHWM only ever rises during a process, so a second call here would inherit the peak of the
  // first. The difference covers inputs, outputs, scratch and whatever else the call made
  // resident.
  const long long peak = status_bytes("VmHWM") - before;
  long long output = 0;
  for (const Array& a : r.outputs) output += bytes_of(a.get());
  // Common start of the five keys; for CircSplit they run from memory/CircSplit/n to
  // memory/CircSplit/peak.
  const std::string key = "memory/" + module + "/";
  // n is a length in values, the other four figures are bytes; scratch is converted from doubles
  // here.
  std::printf(
      "{\"%sn\": %zu, \"%sinput\": %lld, \"%soutput\": %lld, \"%sscratch\": %lld, \"%speak\": "
      "%lld}\n",
      key.c_str(), c.n, key.c_str(), input, key.c_str(), output, key.c_str(),
      c.scratch * static_cast<long long>(sizeof(double)), key.c_str(), peak);
  return 0;
}
