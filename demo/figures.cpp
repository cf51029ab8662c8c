/*
 * Rasterises line plots and grayscale images into an in-memory RGB buffer, then hands the finished
 * buffer to libpng. Both public drawing calls size a canvas from their input, draw back to front
 * because later pixels overwrite earlier ones, and end in write_png. Only there are the folder
 * setting and the build's PNG support checked, so the folder must be set before a plot call, and
 * with figures off the drawing is done and then dropped. An empty result stands for empty input,
 * figures being off and a failed write alike.
 */
#include "figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

#ifdef SIGMEX_DEMO_PNG
#include <png.h>
#endif

namespace sigmex::demo::figures {
namespace {

std::string& folder_storage() {
  static std::string f;
  return f;
}

struct Rgb {
  unsigned char r, g, b;
};

const Rgb kFrame{170, 170, 170}, kZero{215, 215, 215}, kBlue{31, 90, 180},
    kGray{160, 160, 160};

// An RGB canvas, 8 bits per channel, rows top to bottom.
class Canvas {
 public:
  // Filled with 255, so untouched pixels are white. The byte count is formed in int before the
  // cast, so width * height * 3 must fit an int.
  Canvas(int width, int height) : w_(width), h_(height), px_(static_cast<std::size_t>(width * height * 3), 255) {}
  int width() const { return w_; }
  int height() const { return h_; }

  void set(int x, int y, Rgb c) {
    // Clipping here lets thick strokes run past the border without a check in the callers.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    unsigned char* p = &px_[static_cast<std::size_t>((y * w_ + x) * 3)];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
  }
  // Bresenham, `thick` pixels wide.
  void line(int x0, int y0, int x1, int y1, Rgb c, int thick = 1) {
    // dy is kept negative so that one error term serves both axes. From (0,0) to (3,1), err starts
    // at 3 - 1 = 2 and the points are (0,0), (1,0), (2,1), (3,1).
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
      for (int t = 0; t < thick; ++t) {
        set(x0, y0 + t, c);
        set(x0 + t, y0, c);
      }
      // Tested after plotting, so a line whose ends coincide still draws its point.
      if (x0 == x1 && y0 == y1) break;
      const int e2 = 2 * err;
      if (e2 >= dy) err += dy, x0 += sx;
      if (e2 <= dx) err += dx, y0 += sy;
    }
  }
  void frame(int x0, int y0, int x1, int y1, Rgb c) {
    line(x0, y0, x1, y0, c);
    line(x1, y0, x1, y1, c);
    line(x1, y1, x0, y1, c);
    line(x0, y1, x0, y0, c);
  }
  const unsigned char* data() const { return px_.data(); }

 private:
  int w_, h_;
  std::vector<unsigned char> px_;
};

// Creates each prefix in turn: "a/b" tries "a", then "a/b". The results of mkdir are ignored
// because a prefix may already exist; the final stat decides.
bool make_folder(const std::string& path) {
  std::string partial;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') {
      if (!partial.empty()) mkdir(partial.c_str(), 0755);
    }
    if (i < path.size()) partial += path[i];
  }
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string write_png(const std::string& name, const Canvas& canvas) {
  if (folder().empty() || !available()) return "";
  if (!make_folder(folder())) {
    std::fprintf(stderr, "figures: cannot create %s\n", folder().c_str());
    return "";
  }
  const std::string path = folder() + "/" + name + ".png";
#ifdef SIGMEX_DEMO_PNG
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(canvas.width());
  image.height = static_cast<png_uint_32>(canvas.height());
  image.format = PNG_FORMAT_RGB;
  // The zero row stride tells libpng that the rows are packed without padding, as Canvas stores
  // them.
  if (png_image_write_to_file(&image, path.c_str(), 0, canvas.data(), 0, nullptr) == 0) {
    std::fprintf(stderr, "figures: cannot write %s: %s\n", path.c_str(), image.message);
    return "";
  }
  return path;
#else
  return "";
#endif
}

}  // namespace

void set_folder(const std::string& f) { folder_storage() = f; }
const std::string& folder() { return folder_storage(); }

bool available() {
#ifdef SIGMEX_DEMO_PNG
  return true;
#else
  return false;
#endif
}

std::string line_plot(const std::string& name, const std::vector<Panel>& panels) {
  if (panels.empty()) return "";
  const int width = 900, panel_height = 170, margin = 12;
  double lo = 0.0, hi = 0.0;
  bool first = true;
  for (const Panel& p : panels)
    for (const auto* s : {&p.signal, &p.reference})
      for (double v : *s) {
        if (!std::isfinite(v)) continue;
        lo = first ? v : std::min(lo, v);
        hi = first ? v : std::max(hi, v);
        first = false;
      }
  // Covers constant data and data without a finite value, which would otherwise divide by zero in
  // y_of. A constant 3 gives 3..4, padded to 2.95..4.05.
  if (hi <= lo) hi = lo + 1.0;
  const double pad = 0.05 * (hi - lo);
  lo -= pad;
  hi += pad;

  Canvas canvas(width, static_cast<int>(panels.size()) * panel_height);
  for (std::size_t k = 0; k < panels.size(); ++k) {
    const int top = static_cast<int>(k) * panel_height + margin, bottom = top + panel_height - 2 * margin;
    const int left = margin, right = width - margin;
    // Pixel rows grow downwards, so lo lands on bottom and hi on top.
    auto y_of = [&](double v) {
      return bottom - static_cast<int>(std::lround((v - lo) / (hi - lo) * (bottom - top)));
    };
    if (lo < 0.0 && hi > 0.0) canvas.line(left, y_of(0.0), right, y_of(0.0), kZero);
    canvas.frame(left, top, right, bottom, kFrame);
    auto draw = [&](const std::vector<double>& s, Rgb colour, int thick) {
      if (s.size() < 2) return;
      auto x_of = [&](std::size_t i) {
        return left + static_cast<int>(std::lround(static_cast<double>(i) / static_cast<double>(s.size() - 1) * (right - left)));
      };
      for (std::size_t i = 1; i < s.size(); ++i)
        if (std::isfinite(s[i - 1]) && std::isfinite(s[i]))
          canvas.line(x_of(i - 1), y_of(s[i - 1]), x_of(i), y_of(s[i]), colour, thick);
    };
    draw(panels[k].reference, kGray, 2);
    draw(panels[k].signal, kBlue, 1);
  }
  return write_png(name, canvas);
}

std::string grayscale(const std::string& name, const std::vector<Image>& images, double black,
                      double white) {
  if (images.empty()) return "";
  int rows = 0, cols = 0;
  for (const Image& im : images) rows = std::max(rows, im.rows), cols = std::max(cols, im.cols);
  // Whole-number enlargement towards 256 pixels: a longest side of 64 gives zoom 4, and one of 300
  // gives 0, raised to 1. The inner max avoids dividing by zero for empty images.
  const int zoom = std::max(1, 256 / std::max(1, std::max(rows, cols)));
  const int gap = 8;
  const int n = static_cast<int>(images.size());
  Canvas canvas(n * cols * zoom + (n + 1) * gap, rows * zoom + 2 * gap);
  const double span = white > black ? white - black : 1.0;
  for (int k = 0; k < n; ++k) {
    const Image& im = images[static_cast<std::size_t>(k)];
    // Each cell is as wide as the widest image, so a smaller one sits at the top left of its cell
    // with white around it.
    const int x0 = gap + k * (cols * zoom + gap);
    for (int j = 0; j < im.cols; ++j)
      for (int i = 0; i < im.rows; ++i) {
        const double v = im.values[static_cast<std::size_t>(i + j * im.rows)];
        // Non-finite values come out black; clamping keeps the rounded gray level within 0..255.
        const double t = std::isfinite(v) ? std::clamp((v - black) / span, 0.0, 1.0) : 0.0;
        const auto g = static_cast<unsigned char>(std::lround(255.0 * t));
        for (int dy = 0; dy < zoom; ++dy)
          for (int dx = 0; dx < zoom; ++dx) canvas.set(x0 + j * zoom + dx, gap + i * zoom + dy, {g, g, g});
      }
  }
  return write_png(name, canvas);
}

}  // namespace sigmex::demo::figures
