/*
 * Builds a LineOp, a closure with its scratch size and cost, for one operation on lines of length
 * n, and presents it to the line driver as plain function pointers. parameters_of sorts the
 * caller's integers into exponent, depth, level and mode, make_op picks the kernel by family, and
 * kernel_of wraps the finished op. Filters, mirrors and tables are prepared while the op is built,
 * so that runs only read them and take their scratch from the running thread or the caller. The
 * wrapped kernel keeps the op's address, so the op must outlive it.
 */
#include "ops.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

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

// What circ_split and circ_join on signals side by side read.
struct CircSide {
  // True runs the analysis, false the synthesis. The pointers h and g lead into the Taps that
  // holds this struct.
  bool split;
  int n, J, L, taps;
  const double* h;
  const double* g;

  // Value i of line k is at x[i * xs + k], and likewise in y with ys: neighbouring lines are one
  // element apart, while xs and ys step along a line.
  void run(const double* x, std::int64_t xs, double* y, std::int64_t ys, int lines,
           double* s) const {
    if (split)
      periodic_analysis_side_by_side(x, xs, y, ys, lines, n, J, L, h, g, taps, s);
    else
      periodic_synthesis_side_by_side(x, xs, y, ys, lines, J, L, h, g, taps, s);
  }
  std::size_t scratch(int lines) const {
    return size(periodic_side_by_side_scratch_size(n, lines));
  }
};

// A filter's taps and its mirror filter in one block, and what circ_split's and circ_join's
// forms for signals side by side read: one allocation for all an operation points into.
struct Taps {
  std::vector<double> values;  // h, then g
  CircSide side{};

  // The block gets its full size before the body runs, so length() is already right there and the
  // pointers handed out later stay valid. With 4 taps, h is values 0 to 3 and g is values 4 to 7.
  explicit Taps(const std::vector<double>& h) : values(2 * h.size()) {
    std::copy(h.begin(), h.end(), values.begin());
    mirror_filter(values.data(), values.data() + h.size(), length());
  }
  int length() const { return static_cast<int>(values.size() / 2); }
  const double* h() const { return values.data(); }
  const double* g() const { return values.data() + length(); }
};

// The dual filters use the centred mirror, unlike Taps, and their two filters may differ in
// length.
std::vector<double> mirrored_centered(const std::vector<double>& f) {
  std::vector<double> g(f.size());
  mirror_filter_centered(f.data(), g.data(), static_cast<int>(f.size()));
  return g;
}

// Copies a block to the output, then runs an in-place kernel there.
template <typename F>
Kernel in_place(size_t values, size_t scratch, F f) {
  // The input is left unchanged because the kernel works on the copy in out, so the two must not
  // overlap. The result is always true: these kernels have no failure to report.
  return Kernel{scratch, false, [values, f](const double* in, double* out, double* s) {
                  std::copy_n(in, values, out);
                  f(out, s);
                  return true;
                }};
}

// circ_split and circ_join on signals side by side, where the filter is short enough. The
// forms capture only a pointer to what they read (in the operation's Taps), so that making
// them allocates nothing more.
void add_side_by_side(Kernel& k, const CircSide* c) {
  // With a longer filter the three side-by-side members stay empty, and kernel_of then offers the
  // driver only the line-by-line form.
  if (c->taps > kSideBySideTaps) return;
  k.side_scratch = [c](int lines) { return c->scratch(lines); };
  k.side = [c](const double* x, std::int64_t xs, double* y, std::int64_t ys, int lines, double* s) {
    c->run(x, xs, y, ys, lines, s);
  };
  // The caller passes its threads here, so that one group of lines can itself be divided among
  // them.
  k.shared = [c](const double* x, std::int64_t xs, double* y, std::int64_t ys, std::int64_t lines,
                 const line_threads& threads) {
    // Both arrays are then gapless blocks of n rows with lines values each, the only arrangement
    // circ_rows_shared is given.
    if (xs == lines && ys == lines) {
      circ_rows_shared(c->split, x, y, c->n, lines, c->J, c->L, c->h, c->g, c->taps, threads);
      return;
    }
    // Rows of other lines between: each tile of lines on the caller, as without threads.
    for (std::int64_t b = 0; b < lines; b += kSideBySideColumns) {
      // The last tile may be narrower: with tiles of 16, for example, 40 lines would run as 16, 16
      // and 8. The scratch is sized for the actual width.
      const int count = static_cast<int>(std::min<std::int64_t>(kSideBySideColumns, lines - b));
      c->run(x + b, xs, y + b, ys, count,
             static_cast<double*>(
                 thread_memory(thread_slot::scratch, c->scratch(count) * sizeof(double))));
    }
  };
}

using operations::Family;
using Op = operations::Kernel;

// The closures keep pointers into t, and t.side is written here, so t must stay at one address for
// as long as the op is used. kernel_op ensures this with a shared Taps on the heap.
Kernel wavelet_op(Op kernel, int n, const Parameters& p, Taps& t, Layout layout) {
  const int J = p.exponent, L = p.level;
  const double* h = t.h();
  const double* g = t.g();
  const int Lh = t.length();
  const size_t un = static_cast<size_t>(n);
  const bool split = kernel == Op::periodic_analysis_from || kernel == Op::periodic_analysis_2d;
  // Tested before the kernel, so this layout is valid only for the two 2-D kernels;
  // takes_images_by_rows tells for which operations it may be asked.
  if (layout == Layout::image_by_rows)
    return in_place(un * un, size(periodic_2d_by_rows_scratch_size(n)), [=](double* a, double* s) {
      if (split)
        periodic_analysis_2d_by_rows(a, n, J, L, h, g, Lh, s);
      else
        periodic_synthesis_2d_by_rows(a, n, J, L, h, g, Lh, s);
    });
  // The 1-D kernels capture one pointer to their parameters, which std::function then holds
  // without an allocation of its own.
  t.side = CircSide{split, n, J, L, Lh, h, g};
  const CircSide* c = &t.side;
  switch (kernel) {
    case Op::periodic_analysis_from: {
      // With L > J - 1 there is no level left to split and the transform is a plain copy. For n =
      // 8, J = 3: L = 3 copies, while L = 2 runs the kernel.
      Kernel k = L > J - 1 ? in_place(un, 0, [](double*, double*) {})
                           : Kernel{size(periodic_analysis_from_scratch_size(n)), false,
                                    [c](const double* x, double* w, double* s) {
                                      periodic_analysis_from(x, w, c->n, c->J, c->L, c->h, c->g,
                                                             c->taps, s);
                                      return true;
                                    }};
      // Only the columns layout gets the side-by-side forms; for other layouts the op has just its
      // run function.
      if (layout == Layout::columns) add_side_by_side(k, c);
      return k;
    }
    case Op::periodic_synthesis: {
      Kernel k{size(periodic_synthesis_scratch_size(n)), false,
               [c](const double* w, double* x, double* s) {
                 periodic_synthesis(w, x, c->J, c->L, c->h, c->g, c->taps, s);
                 return true;
               }};
      if (layout == Layout::columns) add_side_by_side(k, c);
      return k;
    }
    case Op::periodic_analysis_2d:
      // The image has n by n values, hence un * un. The kernel works in place, so the copy in
      // in_place is needed even when there are levels to do.
      if (L > J - 1) return in_place(un * un, 0, [](double*, double*) {});
      return in_place(un * un, size(periodic_analysis_2d_scratch_size(n)),
                      [=](double* w, double* s) { periodic_analysis_2d(w, n, J, L, h, g, Lh, s); });
    default:
      // For integers the same condition as L > J - 1 in the analysis, so both directions copy at
      // the same levels.
      if (L >= J) return in_place(un * un, 0, [](double*, double*) {});
      return in_place(
          un * un, size(periodic_synthesis_2d_scratch_size(n)),
          [=](double* x, double* s) { periodic_synthesis_2d(x, n, J, L, h, g, Lh, s); });
  }
}

// The table T is the output of the analyses and the input of the syntheses. The closures hold h
// and g as bare pointers, which stay valid through the owner that kernel_op attaches.
Kernel table_op(Op kernel, int n, const Parameters& p, const Taps& t) {
  const int D = p.depth;
  const double* h = t.h();
  const double* g = t.g();
  const int Lh = t.length();
  switch (kernel) {
    case Op::shift_analysis:
      return Kernel{size(shift_analysis_scratch_size(n)), false,
                    [=](const double* x, double* T, double* s) {
                      shift_analysis(x, T, n, D, h, g, Lh, s);
                      return true;
                    }};
    case Op::shift_synthesis:
      return Kernel{size(shift_synthesis_scratch_size(n)), false,
                    [=](const double* T, double* y, double* s) {
                      shift_synthesis(T, y, n, D, h, g, Lh, s);
                      return true;
                    }};
    case Op::packet_analysis:
      // Needs no scratch, so the size is 0 and run_line passes a null pointer, which the closure
      // ignores.
      return Kernel{0, false, [=](const double* x, double* T, double*) {
                      packet_analysis(x, T, n, D, h, g, Lh);
                      return true;
                    }};
    default:
      return Kernel{size(packet_synthesis_scratch_size(n)), false,
                    [=](const double* T, double* y, double* s) {
                      packet_synthesis(T, y, n, D, h, g, Lh, s);
                      return true;
                    }};
  }
}

Kernel step_op(Op kernel, int n, const Taps& t) {
  const int Lh = t.length();
  // The four steps share one signature, so one closure serves them all. The coarse steps take the
  // filter h and the detail steps its mirror g.
  auto step = [=](void (*k)(const double*, double*, int, const double*, int), const double* f) {
    return Kernel{0, false, [=](const double* x, double* y, double*) {
                    k(x, y, n, f, Lh);
                    return true;
                  }};
  };
  switch (kernel) {
    case Op::decimate_coarse: return step(decimate_coarse, t.h());
    case Op::decimate_detail: return step(decimate_detail, t.g());
    case Op::expand_coarse: return step(expand_coarse, t.h());
    default: return step(expand_detail, t.g());
  }
}

Kernel dual_op(Op kernel, int n, const Parameters& p, const std::vector<std::vector<double>>& f) {
  const int J = p.exponent, L = p.level;
  // Throws std::out_of_range unless two filters are given. These are references, but capturing
  // them with [=] copies the vectors themselves, so the closures do not depend on the caller's
  // filters.
  const auto& f1 = f.at(0);
  const auto& f2 = f.at(1);
  const int L1 = static_cast<int>(f1.size()), L2 = static_cast<int>(f2.size());
  // The kernels take a column count; one signal per block keeps blocks independent.
  if (kernel == Op::dual_analysis) {
    // The analysis pairs the first filter with the mirror of the second, so the lengths passed are
    // L1 for the low-pass and L2 for its partner. The mirror is shared, and copies of the op do
    // not duplicate it.
    auto g = std::make_shared<std::vector<double>>(mirrored_centered(f2));
    return Kernel{size(dual_analysis_scratch_size(n)), false,
                  [=](const double* x, double* w, double* s) {
                    dual_analysis(x, w, 1, n, J, L, f1.data(), g->data(), L1, L2, s);
                    return true;
                  }};
  }
  // The roles swap for the synthesis: the second filter is used directly and the mirror comes from
  // the first, hence L2 before L1.
  auto g = std::make_shared<std::vector<double>>(mirrored_centered(f1));
  return Kernel{size(dual_synthesis_scratch_size(n)), false,
                [=](const double* w, double* x, double* s) {
                  // One scratch block serves as two work areas, the second starting n values in,
                  // so the reported scratch size must cover both.
                  dual_synthesis(w, x, 1, n, J, L, f2.data(), g->data(), L2, L1, s, s + n);
                  return true;
                }};
}

Kernel trig_op(Op kernel, int n, const Parameters& p) {
  const auto m = static_cast<std::uint32_t>(p.exponent);
  const size_t un = static_cast<size_t>(n);
  void (*core)(double*, std::uint32_t, double*, double*) = nullptr;
  switch (kernel) {
    // Returns before the table look-up below: this kernel takes n itself and is given no cached
    // table.
    case Op::dct4_transform:
      return Kernel{size(dct4_scratch_size(n)), false,
                    [=](const double* x, double* y, double* work) {
                      dct4_transform(x, y, n, work);
                      return true;
                    }};
    case Op::dct2_transform: core = dct2_core; break;
    case Op::dst2_transform: core = dst2_core; break;
    case Op::dct3_transform: core = dct3_core; break;
    default: core = dst3_core; break;
  }
  // The table is filled already and only read by the kernels from here on.
  TrigTable table = trig_table_for(m);
  // The core overwrites its array, so it runs on the copy in the output, with a further n values
  // of scratch.
  return in_place(un, un, [=](double* y, double* work) { core(y, m, work, table->data()); });
}

Kernel cosine_packet_op(Op kernel, int n, const Parameters& p) {
  const int D = p.depth;
  if (kernel == Op::local_cos_analysis)
    return Kernel{size(local_cos_analysis_scratch_size(n, D)), false,
                  [=](const double* x, double* T, double* s) {
                    local_cos_analysis(x, T, n, D, s);
                    return true;
                  }};
  return Kernel{size(local_cos_synthesis_scratch_size(n, D)), false,
                [=](const double* T, double* x, double* s) {
                  local_cos_synthesis(T, x, n, D, s);
                  return true;
                }};
}

Kernel triadic_op(Op kernel, int n, const Parameters& p) {
  const int J = p.exponent, L = p.level, mode = p.mode;
  switch (kernel) {
    case Op::median_refine:
    case Op::poly_refine: {
      auto refine = kernel == Op::median_refine ? median_refine : poly_refine;
      // The true marks the op as partial: run_line fills the output with zeros before the kernel
      // runs, since the kernel may not write every value.
      return Kernel{0, true, [=](const double* m, double* y, double*) {
                      refine(m, y, n, mode);
                      return true;
                    }};
    }
    // Pyramids: n is the signal length 3^J.
    case Op::ternary_split:
      // The kernel's own result is passed on: false means it could not get working memory, which
      // run_line turns into NoWorkingMemory. For J = 2 the signal has n = 9 values.
      return Kernel{0, true, [=](const double* x, double* w, double*) {
                      return ternary_split(x, w, n, J, L, mode);
                    }};
    default: {
      // Any other kernel of the family ends up here and is joined with average_refine, as
      // ternary_join_average is.
      RefineStep refine = kernel == Op::ternary_join_median ? median_refine : average_refine;
      return Kernel{0, false, [=](const double* w, double* y, double*) {
                      return ternary_join(w, y, n, J, L, mode, refine);
                    }};
    }
  }
}

// The op's kernels point into `owner` (filters and their mirrors): keep it alive with the op.
LineOp owning(LineOp op, std::shared_ptr<const void> owner) {
  // A shared_ptr to const void keeps any type of owner alive and still destroys it with its
  // original deleter. Copies of the op share the same owner, so their pointers stay valid too.
  op.owner = std::move(owner);
  return op;
}

// Only the first filter is read, the mirror being derived from it; an empty list throws
// std::out_of_range.
std::shared_ptr<Taps> taps_of(const std::vector<std::vector<double>>& filters) {
  return std::make_shared<Taps>(filters.at(0));
}

LineOp kernel_op(const operations::Operation& op, int n, const Parameters& p,
                 const std::vector<std::vector<double>>& filters, Layout layout) {
  switch (op.family) {
    case Family::periodized: {
      // The Taps lives on the heap, so the op can be moved or copied without moving what its
      // closures point to. The layout matters to this family alone.
      auto t = taps_of(filters);
      return owning(wavelet_op(op.kernel, n, p, *t, layout), t);
    }
    case Family::shift_and_packet: {
      auto t = taps_of(filters);
      return owning(table_op(op.kernel, n, p, *t), t);
    }
    case Family::filter_steps: {
      auto t = taps_of(filters);
      return owning(step_op(op.kernel, n, *t), t);
    }
    // The dual kernels' closures hold copies of their filters.
    case Family::dual: return dual_op(op.kernel, n, p, filters);
    case Family::trigonometric: return trig_op(op.kernel, n, p);
    case Family::cosine_packets: return cosine_packet_op(op.kernel, n, p);
    case Family::hadamard:
      return LineOp{0, false, [n](const double* x, double* y, double*) {
                      walsh_hadamard(x, y, n);
                      return true;
                    }};
    case Family::triadic: return triadic_op(op.kernel, n, p);
    default: throw std::invalid_argument(std::string("no line kernel for ") + op.name);
  }
}

double ns_per_value_of(Family family) {
  namespace cost = ns_per_value;
  switch (family) {
    case Family::periodized: return cost::wavelet;
    case Family::shift_and_packet: return cost::table;
    case Family::filter_steps: return cost::step;
    case Family::dual: return cost::dual;
    case Family::trigonometric: return cost::trig;
    case Family::cosine_packets: return cost::local_cos;
    case Family::hadamard: return cost::hadamard;
    // Families without a line kernel do not get this far, because make_op calls kernel_op first
    // and that throws for them.
    default: return cost::triadic;
  }
}

// Kernels that take the exponent of the signal length: n = 2^J (3^J for the pyramids), m for
// the trig kernels.
bool takes_exponent(Op kernel) {
  // Kernels missing here, such as dct4_transform, work from n directly. A kernel added to the list
  // also takes the first of the caller's integers, so the caller must then supply it.
  switch (kernel) {
    case Op::periodic_analysis_from:
    case Op::periodic_synthesis:
    case Op::periodic_analysis_2d:
    case Op::periodic_synthesis_2d:
    case Op::dual_analysis:
    case Op::dual_synthesis:
    case Op::dct2_transform:
    case Op::dst2_transform:
    case Op::dct3_transform:
    case Op::dst3_transform:
    case Op::ternary_split:
    case Op::ternary_join_median:
    case Op::ternary_join_average: return true;
    default: return false;
  }
}

bool takes_depth(Op kernel) {
  switch (kernel) {
    case Op::shift_analysis:
    case Op::shift_synthesis:
    case Op::packet_analysis:
    case Op::packet_synthesis:
    case Op::local_cos_analysis:
    case Op::local_cos_synthesis: return true;
    default: return false;
  }
}

}  // namespace

// Reads the integers strictly in order: exponent, depth, then level and mode as the operation
// lists them. For periodic_analysis_from with one level argument, {10, 3} gives exponent 10 and
// level 3. Too few throw, extra ones are ignored, and members not taken keep their defaults.
Parameters parameters_of(const operations::Operation& op, const std::vector<int>& given) {
  Parameters p;
  std::size_t next = 0;
  const auto take = [&] {
    if (next >= given.size())
      throw std::invalid_argument(std::string("too few parameters for ") + op.name);
    return given[next++];
  };
  if (takes_exponent(op.kernel)) p.exponent = take();
  // A table's depth is its column count less one where no argument gives it.
  if (takes_depth(op.kernel)) p.depth = take();
  for (const operations::Argument& a : op.arguments) {
    // A level bounded by depth_from_level takes no integer of its own; reading one would shift
    // every later parameter by one place.
    if (a.role == operations::Role::level && a.bound != operations::Bound::depth_from_level)
      p.level = take();
    else if (a.role == operations::Role::mode)
      p.mode = take();
  }
  return p;
}

bool takes_images_by_rows(const operations::Operation& op,
                          const std::vector<std::vector<double>>& filters) {
  // The kernel test comes first, so operations without filters never reach filters.at(0), which
  // would throw for them.
  return (op.kernel == Op::periodic_analysis_2d || op.kernel == Op::periodic_synthesis_2d) &&
         filters.at(0).size() <= static_cast<std::size_t>(kSideBySideTaps);
}

LineOp make_op(const operations::Operation& op, int n, const Parameters& p,
               const std::vector<std::vector<double>>& filters, Layout layout) {
  LineOp line = kernel_op(op, n, p, filters, layout);
  line.ns_per_value = ns_per_value_of(op.family);
  return line;
}

namespace {

// The driver knows only plain functions, so the op travels as the context pointer. Scratch belongs
// to the running thread, which lets several threads run one op at once.
void run_line(const void* context, const double* const* in, std::int64_t, double* const* out,
              std::int64_t n_out) {
  const LineOp& op = *static_cast<const LineOp*>(context);
  double* s =
      op.scratch
          ? static_cast<double*>(thread_memory(thread_slot::scratch, op.scratch * sizeof(double)))
          : nullptr;
  // Must come before the run: a partial kernel leaves some outputs untouched, and those would
  // otherwise show old memory.
  if (op.partial) std::fill_n(out[0], n_out, 0.0);
  if (!op.run(in[0], out[0], s)) throw NoWorkingMemory{};
}

// Same as run_line, but the caller provides the scratch, at least the scratch_bytes that kernel_of
// reports.
void run_line_in(const void* context, const double* const* in, std::int64_t, double* const* out,
                 std::int64_t n_out, void* scratch) {
  const LineOp& op = *static_cast<const LineOp*>(context);
  if (op.partial) std::fill_n(out[0], n_out, 0.0);
  if (!op.run(in[0], out[0], static_cast<double*>(scratch))) throw NoWorkingMemory{};
}

void run_side_by_side(const void* context, const double* const* in, std::int64_t in_along,
                      std::int64_t, double* const* out, const std::int64_t* out_along, std::int64_t,
                      std::int64_t lines) {
  const LineOp& op = *static_cast<const LineOp*>(context);
  // The narrowing to int relies on the driver keeping to side_by_side_most lines per call.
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

// The returned kernel stores the address of op, so op must neither be destroyed nor moved while
// the driver uses it; a temporary would leave the context dangling.
line_kernel kernel_of(const LineOp& op) {
  line_kernel k;
  k.f64 = run_line;
  k.f64_scratch = run_line_in;
  k.scratch_bytes = op.scratch * sizeof(double);
  // The optional forms are set only where the op has them, since calling an empty std::function
  // would throw.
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
