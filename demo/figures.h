// The demo's figures: line plots of signals and grayscale images, written as PNG files.
#ifndef SIGMEX_DEMO_FIGURES_H
#define SIGMEX_DEMO_FIGURES_H

#include <string>
#include <vector>

namespace sigmex::demo::figures {

// Where figures go; an empty folder means none are written. main sets it from --figures.
void set_folder(const std::string& folder);
const std::string& folder();
// False when the demo was built without the PNG library.
bool available();

// One panel of a line plot: `signal` drawn in blue over an optional `reference` in gray.
struct Panel {
  std::vector<double> signal;
  std::vector<double> reference = {};
};

// Panels stacked top to bottom on one shared vertical scale; returns the file written
// (<folder>/<name>.png) or "" when figures are off.
std::string line_plot(const std::string& name, const std::vector<Panel>& panels);

// A rows x cols image, column-major like the host's arrays.
struct Image {
  std::vector<double> values;
  int rows = 0;
  int cols = 0;
};

// Images side by side, values from `black` to `white` mapped to gray levels (clipped),
// enlarged by a whole factor when small; returns the file written or "".
std::string grayscale(const std::string& name, const std::vector<Image>& images, double black,
                      double white);

}  // namespace sigmex::demo::figures

#endif
