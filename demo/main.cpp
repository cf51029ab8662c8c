// sigmex demo: runs every registered step through the own host.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "demo.h"

namespace sigmex::demo {
namespace {
// Runs the demo's steps in order, times them and ends with a table of results. The step files add
// themselves during static initialisation through SIGMEX_DEMO_STEP, so the list is a
// function-local static, built on first use whichever file initialises first. main sorts a copy of
// it and empties current_achievement before each step; the step fills that string through record,
// and main stores it with the elapsed time. The exit code is 0 on success, 1 for a failed module
// call or leaked arrays, and 2 for unexpected arguments.
std::vector<Step>& steps() {
  static std::vector<Step> all;
  return all;
}
std::string current_achievement;
}  // namespace

void record(const std::string& achieved) {
  if (!current_achievement.empty()) current_achievement += "; ";
  current_achievement += achieved;
}

// The returned count gives the macro's static constant an initialiser, which is what makes the
// call run before main.
int register_step(const Step& step) {
  steps().push_back(step);
  return static_cast<int>(steps().size());
}

host::Array call(const char* module, const std::vector<const mxArray*>& inputs) {
  static std::map<std::string, std::unique_ptr<host::Module>> loaded;
  auto& m = loaded[module];
  // A module is loaded on its first call and then kept for the whole run, so a step that times a
  // first call also times the load.
  if (!m) m = std::make_unique<host::Module>(host::module_path(module));
  host::CallResult r = m->call(1, inputs);
  if (r.failed) {
    std::fprintf(stderr, "%s failed: %s\n", module, r.message.c_str());
    std::exit(1);
  }
  return std::move(r.outputs[0]);
}

double rms_error(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0.0;
  // The loop follows a's length, so b must be at least as long; two empty vectors give 0/0, a NaN.
  for (std::size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(sum / static_cast<double>(a.size()));
}

std::vector<double> gaussian_noise(std::size_t count, unsigned seed) {
  std::mt19937_64 rng(seed);
  const double two_pi = 6.283185307179586;
  std::vector<double> out(count);
  // Each pass turns two uniforms into a cosine and a sine value. With count 3, the second pass
  // fills out[2] and drops its sine.
  for (std::size_t i = 0; i < count; i += 2) {
    // 53-bit uniforms in (0, 1]; the standard distributions differ between libraries.
    const double u1 = (static_cast<double>(rng() >> 11) + 1.0) / 9007199254740992.0;
    // Without the + 1 that keeps u1 above zero for the logarithm, u2 may be 0, which is harmless
    // as an angle.
    const double u2 = static_cast<double>(rng() >> 11) / 9007199254740992.0;
    const double r = std::sqrt(-2.0 * std::log(u1));
    out[i] = r * std::cos(two_pi * u2);
    if (i + 1 < count) out[i + 1] = r * std::sin(two_pi * u2);
  }
  return out;
}

double seconds_now() {
  using clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

namespace {
struct Outcome {
  std::string title;
  std::string achieved;
  double seconds;
};

void print_summary(const std::vector<Outcome>& outcomes) {
  // Starts at 4, the length of the heading "step", so the column fits its heading even with
  // shorter titles.
  std::size_t title_width = 4;
  for (const auto& o : outcomes) title_width = std::max(title_width, o.title.size());
  const int tw = static_cast<int>(title_width);
  std::printf("== Summary\n%-3s %-*s %10s  %s\n", "#", tw, "step", "time", "achieved");
  for (std::size_t k = 0; k < outcomes.size(); ++k) {
    const Outcome& o = outcomes[k];
    std::printf("%-3zu %-*s %7.1f ms  %s\n", k + 1, tw, o.title.c_str(), o.seconds * 1e3,
                o.achieved.empty() ? "-" : o.achieved.c_str());
  }
}

int usage(const char* program) {
  std::fprintf(stderr,
               "usage: %s\n(takes no arguments; for the figures run sigmex_demo in Octave)\n",
               program);
  return 2;
}
}  // namespace

}  // namespace sigmex::demo

int main(int argc, char** argv) {
  using namespace sigmex::demo;
  if (argc > 1) return usage(argv[0]);
  auto all = steps();
  // Steps with equal order keep their registration order.
  std::stable_sort(all.begin(), all.end(),
                   [](const Step& a, const Step& b) { return a.order < b.order; });
  std::printf("sigmex demo: %zu step(s), modules from %s\n", all.size(),
              sigmex::host::module_dir().c_str());
  std::printf("\n");
  std::vector<Outcome> outcomes;
  for (const Step& s : all) {
    std::printf("== %s\n", s.title);
    current_achievement.clear();
    const double start = seconds_now();
    s.run();
    // The table names each step without the modules it lists in parentheses.
    std::string name = s.title;
    if (const auto open = name.find(" ("); open != std::string::npos) name.erase(open);
    outcomes.push_back({name, current_achievement, seconds_now() - start});
    std::printf("\n");
  }
  print_summary(outcomes);
  // Every array a step made must be freed by now: a leak in the own host or a module fails the
  // run (its tests run the demo) and is the only case that prints anything here.
  if (const std::size_t live = sigmex::host::live_arrays(); live != 0) {
    std::fprintf(stderr, "sigmex demo: %zu array(s) still allocated at exit (a leak)\n", live);
    return 1;
  }
  return 0;
}
