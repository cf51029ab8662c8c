// The demo: a sequence of steps, each a small job done through the own host.
#ifndef SIGMEX_DEMO_DEMO_H
#define SIGMEX_DEMO_DEMO_H

#include <string>
#include <vector>

#include "sigmex_host.h"

namespace sigmex::demo {

struct Step {
  int order;  // steps run in increasing order
  const char* title;
  void (*run)();
};

int register_step(const Step& step);

// Calls a module of this build with one requested output and returns it; a failed call
// ends the demo with the module's message.
host::Array call(const char* module, const std::vector<const mxArray*>& inputs);

// Root-mean-square difference of two equally long vectors.
double rms_error(const std::vector<double>& a, const std::vector<double>& b);

// Reproducible standard normal values (Box-Muller on a fixed-seed generator).
std::vector<double> gaussian_noise(std::size_t count, unsigned seed);

// Seconds on a monotonic clock.
double seconds_now();

// What the running step achieved, one short phrase, for the summary table at the end
// (several calls in one step are joined).
void record(const std::string& achieved);

}  // namespace sigmex::demo

#define SIGMEX_DEMO_STEP(order, title, fn) \
  static const int demo_step_##fn = ::sigmex::demo::register_step({order, title, fn})

#endif
