#include "ops.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>

#include "shared_rows.h"
#include "sigmex/cosine_packets.h"
#include "sigmex/dct4.h"
#include "sigmex/dual_filters.h"
#include "sigmex/filters.h"
#include "sigmex/hadamard.h"
#include "sigmex/packets.h"
#include "sigmex/triadic.h"
#include "sigmex/trig.h"
#include "sigmex/wavelets.h"
#include "thread_work.h"
#include "trig_cache.h"

namespace sigmex::python {
namespace {

// Scratch counts from the kernels' own *_scratch_size functions.
size_t size(std::int64_t count) { return static_cast<size_t>(count); }

using Kernel = LineOp;
using std::size_t;

Taps mirrored(const std::vector<double>& h) {
  Taps t{h, std::vector<double>(h.size())};
  mirror_filter(t.h.data(), t.g.data(), t.length());
  return t;
}

std::vector<double> mirrored_centered(const std::vector<double>& f) {
  std::vector<double> g(f.size());
  mirror_filter_centered(f.data(), g.data(), static_cast<int>(f.size()));
  return g;
}

// Copies a block to the output, then runs an in-place kernel there.
template <typename F>
Kernel in_place(size_t values, size_t scratch, F f) {
  return Kernel{scratch, false, [values, f](const double* in, double* out, double* s) {
                  std::copy_n(in, values, out);
                  f(out, s);
                  return true;
                }};
}

// circ_split and circ_join on signals side by side, where the filter is short enough.
void add_side_by_side(Kernel& k, bool split, int n, int J, int L, const Taps& t) {
  if (t.length() > kSideBySideTaps) return;
  const double* h = t.h.data();
  const double* g = t.g.data();
  const int Lh = t.length();
  k.side_scratch = [n](int lines) { return size(periodic_side_by_side_scratch_size(n, lines)); };
  if (split)
    k.side = [=](const double* x, std::int64_t xs, double* w, std::int64_t ws, int lines,
                 double* s) {
      periodic_analysis_side_by_side(x, xs, w, ws, lines, n, J, L, h, g, Lh, s);
    };
  else
    k.side = [=](const double* w, std::int64_t ws, double* x, std::int64_t xs, int lines,
                 double* s) {
      periodic_synthesis_side_by_side(w, ws, x, xs, lines, J, L, h, g, Lh, s);
    };
  k.shared = [=, side = k.side, scratch = k.side_scratch](
                 const double* x, std::int64_t xs, double* y, std::int64_t ys, std::int64_t lines,
                 const line_threads& threads) {
    if (xs == lines && ys == lines) {
      circ_rows_shared(split, x, y, n, lines, J, L, h, g, Lh, threads);
      return;
    }
    // Rows of other lines between: each tile of lines on the caller, as without threads.
    for (std::int64_t b = 0; b < lines; b += kSideBySideColumns) {
      const int count = static_cast<int>(std::min<std::int64_t>(kSideBySideColumns, lines - b));
      side(x + b, xs, y + b, ys, count,
           static_cast<double*>(
               thread_memory(thread_slot::scratch, scratch(count) * sizeof(double))));
    }
  };
}

Kernel wavelet_op(const std::string& name, int n, const std::vector<int>& p, const Taps& t,
                  Layout layout) {
  const int J = p.at(0), L = p.at(1);
  const double* h = t.h.data();
  const double* g = t.g.data();
  const int Lh = t.length();
  const size_t un = static_cast<size_t>(n);
  if (layout == Layout::image_by_rows) {
    const bool split = name == "circ_split_2d";
    return in_place(un * un, size(periodic_2d_by_rows_scratch_size(n)), [=](double* a, double* s) {
      if (split)
        periodic_analysis_2d_by_rows(a, n, J, L, h, g, Lh, s);
      else
        periodic_synthesis_2d_by_rows(a, n, J, L, h, g, Lh, s);
    });
  }
  if (name == "circ_split") {
    Kernel k = L > J - 1 ? in_place(un, 0, [](double*, double*) {})
                         : Kernel{size(periodic_analysis_from_scratch_size(n)), false,
                                  [=](const double* x, double* w, double* s) {
                                    periodic_analysis_from(x, w, n, J, L, h, g, Lh, s);
                                    return true;
                                  }};
    if (layout == Layout::columns) add_side_by_side(k, true, n, J, L, t);
    return k;
  }
  if (name == "circ_join") {
    Kernel k{size(periodic_synthesis_scratch_size(n)), false,
             [=](const double* w, double* x, double* s) {
               periodic_synthesis(w, x, J, L, h, g, Lh, s);
               return true;
             }};
    if (layout == Layout::columns) add_side_by_side(k, false, n, J, L, t);
    return k;
  }
  if (name == "circ_split_2d") {
    if (L > J - 1) return in_place(un * un, 0, [](double*, double*) {});
    return in_place(un * un, size(periodic_analysis_2d_scratch_size(n)),
                    [=](double* w, double* s) { periodic_analysis_2d(w, n, J, L, h, g, Lh, s); });
  }
  if (name == "circ_join_2d") {
    if (L >= J) return in_place(un * un, 0, [](double*, double*) {});
    return in_place(un * un, size(periodic_synthesis_2d_scratch_size(n)),
                    [=](double* x, double* s) { periodic_synthesis_2d(x, n, J, L, h, g, Lh, s); });
  }
  throw std::invalid_argument("no wavelet kernel " + name);
}

Kernel table_op(const std::string& name, int n, const std::vector<int>& p, const Taps& t) {
  const int D = p.at(0);
  const double* h = t.h.data();
  const double* g = t.g.data();
  const int Lh = t.length();
  if (name == "shift_split")
    return Kernel{size(shift_analysis_scratch_size(n)), false,
                  [=](const double* x, double* T, double* s) {
                    shift_analysis(x, T, n, D, h, g, Lh, s);
                    return true;
                  }};
  if (name == "shift_join")
    return Kernel{size(shift_synthesis_scratch_size(n)), false,
                  [=](const double* T, double* y, double* s) {
                    shift_synthesis(T, y, n, D, h, g, Lh, s);
                    return true;
                  }};
  if (name == "packet_split")
    return Kernel{0, false, [=](const double* x, double* T, double*) {
                    packet_analysis(x, T, n, D, h, g, Lh);
                    return true;
                  }};
  if (name == "packet_join")
    return Kernel{size(packet_synthesis_scratch_size(n)), false,
                  [=](const double* T, double* y, double* s) {
                    packet_synthesis(T, y, n, D, h, g, Lh, s);
                    return true;
                  }};
  throw std::invalid_argument("no table kernel " + name);
}

Kernel step_op(const std::string& name, int n, const Taps& t) {
  const double* h = t.h.data();
  const double* g = t.g.data();
  const int Lh = t.length();
  auto step = [=](void (*k)(const double*, double*, int, const double*, int), const double* f) {
    return Kernel{0, false, [=](const double* x, double* y, double*) {
                    k(x, y, n, f, Lh);
                    return true;
                  }};
  };
  if (name == "decimate_coarse") return step(decimate_coarse, h);
  if (name == "decimate_detail") return step(decimate_detail, g);
  if (name == "expand_coarse") return step(expand_coarse, h);
  if (name == "expand_detail") return step(expand_detail, g);
  throw std::invalid_argument("no filter step " + name);
}

Kernel dual_op(const std::string& name, int n, const std::vector<int>& p,
               const std::vector<std::vector<double>>& f) {
  const int J = p.at(0), L = p.at(1);
  const auto& f1 = f.at(0);
  const auto& f2 = f.at(1);
  const int L1 = static_cast<int>(f1.size()), L2 = static_cast<int>(f2.size());
  // The kernels take a column count; one signal per block keeps blocks independent.
  if (name == "dual_split") {
    auto g = std::make_shared<std::vector<double>>(mirrored_centered(f2));
    return Kernel{size(dual_analysis_scratch_size(n)), false,
                  [=](const double* x, double* w, double* s) {
                    dual_analysis(x, w, 1, n, J, L, f1.data(), g->data(), L1, L2, s);
                    return true;
                  }};
  }
  auto g = std::make_shared<std::vector<double>>(mirrored_centered(f1));
  return Kernel{size(dual_synthesis_scratch_size(n)), false,
                [=](const double* w, double* x, double* s) {
                  dual_synthesis(w, x, 1, n, J, L, f2.data(), g->data(), L2, L1, s, s + n);
                  return true;
                }};
}

Kernel trig_op(const std::string& name, int n, const std::vector<int>& p) {
  const auto m = static_cast<std::uint32_t>(p.at(0));
  const size_t un = static_cast<size_t>(n);
  if (name == "cos_four")
    return Kernel{size(dct4_scratch_size(n)), false, [=](const double* x, double* y, double* work) {
                    dct4_transform(x, y, n, work);
                    return true;
                  }};
  void (*kernel)(double*, std::uint32_t, double*, double*) = name == "cos_two"     ? dct2_core
                                                             : name == "sin_two"   ? dst2_core
                                                             : name == "cos_three" ? dct3_core
                                                             : name == "sin_three" ? dst3_core
                                                                                   : nullptr;
  if (kernel == nullptr) throw std::invalid_argument("no trig kernel " + name);
  // The table is filled already and only read by the kernels from here on.
  TrigTable table = trig_table_for(m);
  return in_place(un, un, [=](double* y, double* work) { kernel(y, m, work, table->data()); });
}

Kernel cosine_packet_op(const std::string& name, int n, const std::vector<int>& p) {
  const int D = p.at(0);
  const size_t scratch =
      static_cast<size_t>(name == "local_cos_split" ? local_cos_analysis_scratch_size(n, D)
                                                    : local_cos_synthesis_scratch_size(n, D));
  if (name == "local_cos_split")
    return Kernel{scratch, false, [=](const double* x, double* T, double* s) {
                    local_cos_analysis(x, T, n, D, s);
                    return true;
                  }};
  return Kernel{scratch, false, [=](const double* T, double* x, double* s) {
                  local_cos_synthesis(T, x, n, D, s);
                  return true;
                }};
}

Kernel triadic_op(const std::string& name, int n, const std::vector<int>& p) {
  if (name == "tri_rank_step" || name == "tri_poly_step") {
    const int mode = p.at(0);
    auto refine = name == "tri_rank_step" ? median_refine : poly_refine;
    return Kernel{0, true, [=](const double* m, double* y, double*) {
                    refine(m, y, n, mode);
                    return true;
                  }};
  }
  // Pyramids: n is the signal length 3^J.
  const int J = p.at(0), L = p.at(1), mode = p.at(2);
  if (name == "mean_ternary_split")
    return Kernel{0, true, [=](const double* x, double* w, double*) {
                    return ternary_split(x, w, n, J, L, mode);
                  }};
  RefineStep refine = name == "median_ternary_join" ? median_refine : average_refine;
  return Kernel{0, false, [=](const double* w, double* y, double*) {
                  return ternary_join(w, y, n, J, L, mode, refine);
                }};
}

// The op's kernels point into `owner` (filters and their mirrors): keep it alive with the op.
LineOp owning(LineOp op, std::shared_ptr<const void> owner) {
  op.owner = std::move(owner);
  return op;
}

bool is_one_of(const std::string& name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (name == n) return true;
  return false;
}

LineOp kernel_op(const std::string& name, int n, const std::vector<int>& p,
                 const std::vector<std::vector<double>>& filters, Layout layout) {
  if (is_one_of(name, {"circ_split", "circ_join", "circ_split_2d", "circ_join_2d"})) {
    auto t = std::make_shared<const Taps>(mirrored(filters.at(0)));
    return owning(wavelet_op(name, n, p, *t, layout), t);
  }
  if (is_one_of(name, {"shift_split", "shift_join", "packet_split", "packet_join"})) {
    auto t = std::make_shared<const Taps>(mirrored(filters.at(0)));
    return owning(table_op(name, n, p, *t), t);
  }
  if (is_one_of(name, {"decimate_coarse", "decimate_detail", "expand_coarse", "expand_detail"})) {
    auto t = std::make_shared<const Taps>(mirrored(filters.at(0)));
    return owning(step_op(name, n, *t), t);
  }
  // The dual kernels' closures hold copies of their filters.
  if (name == "dual_split" || name == "dual_join") return dual_op(name, n, p, filters);
  if (name == "cos_two" || name == "sin_two" || name == "cos_three" || name == "sin_three" ||
      name == "cos_four")
    return trig_op(name, n, p);
  if (name == "local_cos_split" || name == "local_cos_join") return cosine_packet_op(name, n, p);
  if (name == "hadamard")
    return LineOp{0, false, [n](const double* x, double* y, double*) {
                    walsh_hadamard(x, y, n);
                    return true;
                  }};
  return triadic_op(name, n, p);
}

double ns_per_value_of(const std::string& name) {
  namespace cost = ns_per_value;
  if (is_one_of(name, {"circ_split", "circ_join", "circ_split_2d", "circ_join_2d"}))
    return cost::wavelet;
  if (is_one_of(name, {"shift_split", "shift_join", "packet_split", "packet_join"}))
    return cost::table;
  if (is_one_of(name, {"decimate_coarse", "decimate_detail", "expand_coarse", "expand_detail"}))
    return cost::step;
  if (name == "dual_split" || name == "dual_join") return cost::dual;
  if (is_one_of(name, {"cos_two", "sin_two", "cos_three", "sin_three", "cos_four"}))
    return cost::trig;
  if (name == "local_cos_split" || name == "local_cos_join") return cost::local_cos;
  if (name == "hadamard") return cost::hadamard;
  return cost::triadic;
}

}  // namespace

bool takes_images_by_rows(const std::string& name,
                          const std::vector<std::vector<double>>& filters) {
  return (name == "circ_split_2d" || name == "circ_join_2d") &&
         filters.at(0).size() <= static_cast<std::size_t>(kSideBySideTaps);
}

LineOp make_op(const std::string& name, int n, const std::vector<int>& p,
               const std::vector<std::vector<double>>& filters, Layout layout) {
  LineOp op = kernel_op(name, n, p, filters, layout);
  op.ns_per_value = ns_per_value_of(name);
  return op;
}

namespace {

void run_line(const void* context, const double* const* in, std::int64_t, double* const* out,
              std::int64_t n_out) {
  const LineOp& op = *static_cast<const LineOp*>(context);
  double* s =
      op.scratch
          ? static_cast<double*>(thread_memory(thread_slot::scratch, op.scratch * sizeof(double)))
          : nullptr;
  if (op.partial) std::fill_n(out[0], n_out, 0.0);
  if (!op.run(in[0], out[0], s)) throw NoWorkingMemory{};
}

void run_side_by_side(const void* context, const double* const* in, std::int64_t in_along,
                      std::int64_t, double* const* out, const std::int64_t* out_along, std::int64_t,
                      std::int64_t lines) {
  const LineOp& op = *static_cast<const LineOp*>(context);
  const int count = static_cast<int>(lines);
  auto* s = static_cast<double*>(
      thread_memory(thread_slot::scratch, op.side_scratch(count) * sizeof(double)));
  op.side(in[0], in_along, out[0], out_along[0], count, s);
}

void run_shared(const void* context, const double* in, std::int64_t in_along, std::int64_t,
                double* out, std::int64_t out_along, std::int64_t, std::int64_t lines,
                const line_threads& threads) {
  static_cast<const LineOp*>(context)->shared(in, in_along, out, out_along, lines, threads);
}

}  // namespace

line_kernel kernel_of(const LineOp& op) {
  line_kernel k;
  k.f64 = run_line;
  if (op.shared) k.f64_shared = run_shared;
  if (op.side) {
    k.f64_side_by_side = run_side_by_side;
    k.side_by_side_fewest = kFewestSideBySide;
    k.side_by_side_most = kSideBySideColumns;
  }
  k.context = &op;
  k.ns_per_value = op.ns_per_value;
  return k;
}

}  // namespace sigmex::python
