// sigmex-digest: calls every module of this build on fixed, seeded inputs and prints one hash of
// the result bits per call. Two builds, or two vector paths of one build (SIGMEX_SIMD_PATH),
// give the same bits exactly when their outputs are identical.
//
// Covers every module and every toolbox function (filter catalogue, filter checks, noise
// level, thresholds, denoising), including the wrapping cases: filters as long as the signal
// or longer, odd sizes and lengths that are not powers of two.
//
// Also the general filter bank of one line (sigmex/dwt.h), called on the core directly: every
// mode, double and float, filters shorter and longer than the line; the stationary kernels
// (sigmex/swt.h), both filter banks along each axis of strided 3-D arrays through the n-D
// driver, and the continuous wavelets with both forms of their transform (sigmex/cwt.h).
//
//   sigmex-digest            one line per call: "<module> <case> <hash>", then "all <hash>"
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "digest.h"
#include "sigmex/dwt.h"
#include "sigmex/operations.h"
#include "sigmex_host.h"

namespace {
using sigmex::host::Array;

using digest::add_values;
using digest::all_calls;
using digest::fold;
using digest::Hash;
using digest::seeded;

Array noise(std::size_t m, std::size_t n, std::uint64_t seed, bool complex = false) {
  return sigmex::host::make_double(m, n, seeded(m * n, seed),
                                   complex ? seeded(m * n, seed + 1000) : std::vector<double>{});
}

const std::vector<double> kD4 = {0.48296291314453416, 0.83651630373780794, 0.22414386804201339,
                                 -0.12940952255126037};
// Eight taps: long enough for the interiors' wider blocks.
const std::vector<double> kLong = {0.0322231006040427,  -0.0126039672620378, -0.0992195435768472,
                                   0.297857795605542,   0.803738751805916,   0.497618667632015,
                                   -0.0296355276459985, -0.0757657147892733};
const std::vector<double> kOdd3 = {0.5, 1.0, 0.5};
const std::vector<double> kOdd5 = {-0.125, 0.25, 0.75, 0.25, -0.125};

// Any output: doubles by their bits, text, logicals and other classes by their bytes, structs
// field by field.
void add_array(Hash& h, const mxArray* a) {
  h.add(static_cast<std::uint64_t>(mxGetClassID(a)));
  h.add(static_cast<std::uint64_t>(mxGetM(a)));
  h.add(static_cast<std::uint64_t>(mxGetN(a)));
  if (mxIsStruct(a)) {
    for (int f = 0; f < mxGetNumberOfFields(a); ++f) {
      const char* field = mxGetFieldNameByNumber(a, f);
      for (const char* c = field; *c != '\0'; ++c) h.add(static_cast<std::uint64_t>(*c));
      for (std::size_t i = 0; i < mxGetNumberOfElements(a); ++i) {
        const mxArray* v = mxGetField(a, static_cast<mwIndex>(i), field);
        if (v != nullptr) add_array(h, v);
      }
    }
  } else if (mxIsChar(a)) {
    std::vector<char> text(mxGetNumberOfElements(a) + 1);
    mxGetString(a, text.data(), text.size());
    for (char c : text) h.add(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
  } else if (mxIsDouble(a)) {
    for (double x : sigmex::host::real_values(a)) h.add(x);
    for (double x : sigmex::host::imag_values(a)) h.add(x);
  } else if (mxIsLogical(a)) {
    const auto* b = reinterpret_cast<const unsigned char*>(mxGetPr(a));
    for (std::size_t i = 0; i < mxGetNumberOfElements(a); ++i)
      h.add(static_cast<std::uint64_t>(b[i]));
  } else {
    h.add(static_cast<std::uint64_t>(~0ULL));  // a class no module returns
  }
}

int failures = 0;
std::set<std::string> called;

// Calls `name` and prints its line; returns its outputs (empty when the call failed).
std::vector<Array> run_all(const std::string& name, int nlhs,
                           const std::vector<const mxArray*>& in) {
  static int index = 0;
  called.insert(name);
  sigmex::host::Module module(sigmex::host::module_path(name));
  sigmex::host::CallResult r = module.call(nlhs, in);
  Hash h;
  if (r.failed) {
    ++failures;
    std::printf("%s %d FAILED %s\n", name.c_str(), index++, r.message.c_str());
    return {};
  }
  for (const Array& out : r.outputs)
    if (out) add_array(h, out.get());
  std::printf("%s %d %016llx\n", name.c_str(), index++, static_cast<unsigned long long>(h.h));
  Hash total{all_calls};
  total.add(h.h);
  all_calls = total.h;
  return std::move(r.outputs);
}

// The same, returning the first output (for the inverse's call).
Array run(const std::string& name, int nlhs, const std::vector<const mxArray*>& in) {
  std::vector<Array> out = run_all(name, nlhs, in);
  return out.empty() ? nullptr : std::move(out[0]);
}

// A call whose values describe the build, not a result (sigmex_build_info: the vector path
// differs between the paths this digest compares): only its class, size and field names count.
void run_layout(const std::string& name) {
  static int index = 0;
  called.insert(name);
  sigmex::host::Module module(sigmex::host::module_path(name));
  sigmex::host::CallResult r = module.call(1, {});
  if (r.failed || r.outputs.empty() || !r.outputs[0]) {
    ++failures;
    std::printf("%s %d FAILED %s\n", name.c_str(), index++, r.message.c_str());
    return;
  }
  const mxArray* a = r.outputs[0].get();
  Hash h;
  h.add(static_cast<std::uint64_t>(mxGetClassID(a)));
  h.add(static_cast<std::uint64_t>(mxGetM(a)));
  h.add(static_cast<std::uint64_t>(mxGetN(a)));
  for (int f = 0; mxIsStruct(a) && f < mxGetNumberOfFields(a); ++f)
    for (const char* c = mxGetFieldNameByNumber(a, f); *c != '\0'; ++c)
      h.add(static_cast<std::uint64_t>(*c));
  fold(name.c_str(), index++, h);
}

Array text(const char* s) { return Array(mxCreateString(s)); }

Array scalar(double v) { return sigmex::host::make_scalar(v); }
Array row(const std::vector<double>& v) { return sigmex::host::make_row(v); }

void filter_banks() {
  for (const auto* h : {&kD4, &kLong}) {
    const Array f = row(*h);
    for (std::size_t n : {64, 1024}) {
      const Array x = noise(n, 1, n);
      for (const char* name : {"DecimateCoarse", "DecimateDetail", "ExpandCoarse", "ExpandDetail"})
        run(name, 1, {x.get(), f.get()});
      const Array lv = scalar(3);
      const Array w = run("CircSplit", 1, {x.get(), lv.get(), f.get()});
      if (w) run("CircJoin", 1, {w.get(), lv.get(), f.get()});
      const Array s = run("ShiftSplit", 1, {x.get(), lv.get(), f.get()});
      if (s) run("ShiftJoin", 1, {s.get(), f.get()});
      const Array p = run("PacketSplit", 1, {x.get(), lv.get(), f.get()});
      if (p) run("PacketJoin", 1, {p.get(), f.get()});
    }
    const Array sq = noise(64, 64, 7);
    const Array lv = scalar(2);
    const Array w2 = run("CircSplit2D", 1, {sq.get(), lv.get(), f.get()});
    if (w2) run("CircJoin2D", 1, {w2.get(), lv.get(), f.get()});
  }
  // Wrapping: filters as long as the block they filter, or longer (8 taps on 4 values).
  const Array f = row(kLong);
  for (std::size_t n : {4, 8, 16}) {
    const Array x = noise(n, 3, 200 + n);
    for (const char* name : {"DecimateCoarse", "DecimateDetail", "ExpandCoarse", "ExpandDetail"})
      run(name, 1, {x.get(), f.get()});
    const Array lv = scalar(0);
    const Array w = run("CircSplit", 1, {x.get(), lv.get(), f.get()});
    if (w) run("CircJoin", 1, {w.get(), lv.get(), f.get()});
    const Array x1 = noise(n, 1, 300 + n);
    const Array s = run("ShiftSplit", 1, {x1.get(), lv.get(), f.get()});
    if (s) run("ShiftJoin", 1, {s.get(), f.get()});
    const Array depth = scalar(n == 4 ? 2 : 3);
    const Array p = run("PacketSplit", 1, {x1.get(), depth.get(), f.get()});
    if (p) run("PacketJoin", 1, {p.get(), f.get()});
    const Array sq = noise(n, n, 400 + n);
    const Array w2 = run("CircSplit2D", 1, {sq.get(), lv.get(), f.get()});
    if (w2) run("CircJoin2D", 1, {w2.get(), lv.get(), f.get()});
  }
  const Array a = row(kOdd3), b = row(kOdd5);
  for (std::size_t n : {4, 16}) {  // the centred filters wrap too
    const Array x = noise(n, 1, 500 + n);
    const Array lv = scalar(0);
    const Array w = run("DualSplit", 1, {x.get(), lv.get(), b.get(), a.get()});
    if (w) run("DualJoin", 1, {w.get(), lv.get(), b.get(), a.get()});
  }
  const Array x = noise(512, 1, 11);
  const Array lv = scalar(3);
  const Array w = run("DualSplit", 1, {x.get(), lv.get(), a.get(), b.get()});
  if (w) run("DualJoin", 1, {w.get(), lv.get(), a.get(), b.get()});
}

void trigonometric() {
  // Past 2048 the Hartley engine leaves its cached block; 16 and 32 are the small cases.
  for (std::size_t n : {16, 32, 64, 256, 4096, 16384}) {
    const Array x = noise(n, 2, 100 + n);
    for (const char* name : {"cos_two", "sin_two", "cos_three", "sin_three", "cos_four"})
      run(name, 1, {x.get()});
  }
  const Array x = noise(1024, 1, 21);
  for (double depth : {1, 3}) {
    const Array d = scalar(depth), any = scalar(0);
    const Array t = run("LocalCosSplit", 1, {x.get(), d.get(), any.get()});
    if (t) run("LocalCosJoin", 1, {t.get()});
  }
}

void triadic() {
  for (double mode : {0, 1, 2}) {
    const Array md = scalar(mode);
    const Array seq = noise(243, 1, 31);
    run("TriRankStep", 1, {seq.get(), md.get()});
    run("TriPolyStep", 1, {seq.get(), md.get()});
  }
  for (double mode : {0, 2}) {
    const Array md = scalar(mode);
    const Array x = noise(729, 1, 32);
    const Array lv = scalar(4);
    const Array p = run("MeanTernarySplit", 1, {x.get(), lv.get(), md.get()});
    if (!p) continue;
    run("MeanTernaryJoin", 1, {p.get(), lv.get(), md.get()});
    run("MedianTernaryJoin", 1, {p.get(), lv.get(), md.get()});
  }
}

void others() {
  for (std::size_t n : {64, 1024, 8192}) {
    const Array x = noise(n, 2, 40 + n);
    run("hadamard", 1, {x.get()});
  }
  for (bool complex : {false, true}) {
    const std::size_t m = 37, n = 29;  // odd sizes: the vector loops' tails too
    const Array u = noise(m, n, 50, complex);
    run("Form_Gradient", 2, {u.get()});
    const Array a1 = noise(m, n, 51, complex), a2 = noise(m, n, 52, complex),
                a3 = noise(m, n, 53, complex), a4 = noise(m, n, 54, complex);
    const Array s = scalar(0.75);
    run("Form_Divergence", 1, {a1.get(), a2.get(), a3.get(), a4.get(), s.get()});
    run("Form_Shrinkage", 2, {a1.get(), a2.get(), a3.get(), a4.get(), s.get()});
    run("Form_Magnitude", 1, {a1.get(), a2.get(), a3.get(), a4.get()});
  }
  for (std::size_t n : {9, 1000, 20000}) {
    const Array v = noise(n, 1, 60 + n);
    const Array count = scalar(static_cast<double>(n)), z = scalar(3.0), guess = scalar(0);
    run("NormBallProj", 3, {v.get(), count.get(), z.get(), guess.get()});
  }
}
// The toolbox functions: filters from the catalogue (and the transforms with them, past the
// wrap), their checks, noise levels, thresholds and one-call denoising.
void toolbox() {
  for (const char* name : {"haar", "db4", "db38", "sym8", "sym20", "coif5", "coif17"}) {
    const Array nm = text(name);
    const Array h = run("sigmex_filter", 1, {nm.get()});
    if (!h) continue;
    run("sigmex_check_filter", 1, {h.get()});
    const Array x = noise(32, 2, 600), lv = scalar(1);
    const Array w = run("CircSplit", 1, {x.get(), lv.get(), h.get()});
    if (w) run("CircJoin", 1, {w.get(), lv.get(), h.get()});
  }
  for (const char* name : {"bior1.3", "bior4.4", "rbio2.8", "bior6.8"}) {
    const Array nm = text(name);
    std::vector<Array> pair = run_all("sigmex_filter", 2, {nm.get()});
    if (pair.size() < 2 || !pair[0] || !pair[1]) continue;
    run("sigmex_check_filter", 1, {pair[0].get(), pair[1].get()});
    const Array x = noise(64, 1, 610), lv = scalar(1);
    const Array w = run("DualSplit", 1, {x.get(), lv.get(), pair[0].get(), pair[1].get()});
    if (w) run("DualJoin", 1, {w.get(), lv.get(), pair[0].get(), pair[1].get()});
  }
  const Array rough = row({0.48, 0.84, 0.22, -0.13});
  run("sigmex_check_filter", 1, {rough.get()});

  for (std::size_t count : {1, 2, 511, 512}) {  // odd and even counts take different medians
    const Array d = noise(count, 1, 700 + count);
    run("sigmex_noise_level", 1, {d.get()});
    for (const char* rule : {"universal", "sure", "bayes"}) {
      const Array r = text(rule);
      run("sigmex_threshold_value", 1, {d.get(), r.get()});
      const Array sigma = scalar(0.3);
      run("sigmex_threshold_value", 1, {d.get(), r.get(), sigma.get()});
    }
  }
  const Array w = noise(37, 5, 720), t = scalar(0.4), each = noise(37, 5, 721);
  for (const char* kind : {"soft", "hard"}) {
    const Array k = text(kind);
    run("sigmex_threshold", 1, {w.get(), t.get(), k.get()});
    const Array pos = sigmex::host::make_double(37, 5, [&] {
      std::vector<double> v = sigmex::host::real_values(each.get());
      for (double& e : v) e = std::fabs(e);
      return v;
    }());
    run("sigmex_threshold", 1, {w.get(), pos.get(), k.get()});
  }

  const Array sym8 = text("sym8"), db4 = text("db4");
  const Array method = text("method"), transform = text("transform"), extension = text("extension"),
              threshold = text("threshold"), level = text("level");
  // 1000: the filter bank, or with 'extension' extended to 1024 for the periodic transforms;
  // 1024: the periodic transforms either way.
  for (std::size_t n : {1000, 1024}) {
    const Array x = noise(n, 2, 800 + n);
    run_all("sigmex_denoise", 2, {x.get(), sym8.get()});
    for (const char* m : {"sure", "bayes", "universal"})
      for (const char* tr : {"ti", "decimated"}) {
        const Array mv = text(m), tv = text(tr), hard = text("hard"), periodic = text("periodic");
        run("sigmex_denoise", 1,
            {x.get(), db4.get(), method.get(), mv.get(), transform.get(), tv.get()});
        run("sigmex_denoise", 1,
            {x.get(), db4.get(), method.get(), mv.get(), transform.get(), tv.get(), threshold.get(),
             hard.get(), extension.get(), periodic.get()});
      }
  }
  const Array tiny = noise(5, 1, 900), lv = scalar(1);  // a filter longer than the extended signal
  run("sigmex_denoise", 1, {tiny.get(), sym8.get(), level.get(), lv.get()});
  const Array image = noise(50, 40, 901), two_d = text("2d");
  for (const char* m : {"sure", "bayes", "universal"}) {
    const Array mv = text(m);
    run_all("sigmex_denoise", 2,
            {image.get(), db4.get(), transform.get(), two_d.get(), method.get(), mv.get()});
  }
}

// The toolbox functions on lines of any length: empirical Bayes shrinkage, the filter bank's
// steps along lines and columns, its multilevel layouts in 1-D and 2-D, the stationary steps,
// and what the build reports of itself.
void toolbox_transforms() {
  const Array lo = row(kD4), hi = row({-0.12940952255126037, -0.22414386804201339,
                                       0.83651630373780794, -0.48296291314453416});
  const Array rlo = row({-0.12940952255126037, 0.22414386804201339, 0.83651630373780794,
                         0.48296291314453416}),
              rhi = row({-0.48296291314453416, 0.83651630373780794, -0.22414386804201339,
                         -0.12940952255126037});
  for (std::size_t count : {1, 37, 512}) {
    const Array d = noise(count, 1, 1000 + count), sigma = scalar(0.3);
    run_all("sigmex_empirical_bayes", 3, {d.get(), sigma.get()});
    for (const char* rule : {"soft", "hard"}) {
      const Array r = text(rule);
      run_all("sigmex_empirical_bayes", 3, {d.get(), sigma.get(), r.get()});
    }
  }
  for (const char* mode : {"symmetric", "periodization", "antireflect"}) {
    const Array md = text(mode);
    for (std::size_t n : {2, 19, 1001}) {  // odd and even lengths, past the vector blocks
      const Array x = noise(n, 1, 1100 + n);
      std::vector<Array> ad = run_all("sigmex_dwt", 2, {x.get(), lo.get(), hi.get(), md.get()});
      if (ad.size() == 2)
        run("sigmex_idwt", 1, {ad[0].get(), ad[1].get(), rlo.get(), rhi.get(), md.get()});
    }
    const Array x = noise(1, 300, 1200), levels = scalar(3), at = scalar(0), coarse = scalar(2);
    std::vector<Array> cl =
        run_all("sigmex_wavedec", 2, {x.get(), levels.get(), lo.get(), hi.get(), md.get()});
    if (cl.size() == 2)
      for (const Array* level : {&at, &coarse})
        run("sigmex_waverec", 1,
            {cl[0].get(), cl[1].get(), rlo.get(), rhi.get(), md.get(), level->get()});
    const Array image = noise(37, 29, 1300);
    for (double dim : {1, 2}) {
      const Array dv = scalar(dim);
      std::vector<Array> ad =
          run_all("sigmex_dwt_along", 2, {image.get(), lo.get(), hi.get(), md.get(), dv.get()});
      if (ad.size() == 2)
        run("sigmex_idwt_along", 1,
            {ad[0].get(), ad[1].get(), rlo.get(), rhi.get(), md.get(), dv.get()});
    }
    const Array two = scalar(2);
    std::vector<Array> cs =
        run_all("sigmex_wavedec2", 2, {image.get(), two.get(), lo.get(), hi.get(), md.get()});
    if (cs.size() == 2)
      run("sigmex_waverec2", 1, {cs[0].get(), cs[1].get(), rlo.get(), rhi.get(), md.get()});
  }
  const Array image = noise(24, 40, 1400);  // 8 divides both sides: levels 1 to 3 invert
  for (double level : {1, 3})
    for (double dim : {1, 2}) {
      const Array lv = scalar(level), dv = scalar(dim);
      std::vector<Array> ad =
          run_all("sigmex_swt_along", 2, {image.get(), lo.get(), hi.get(), lv.get(), dv.get()});
      if (ad.size() == 2)
        run("sigmex_iswt_along", 1,
            {ad[0].get(), ad[1].get(), rlo.get(), rhi.get(), lv.get(), dv.get()});
    }
  run_layout("sigmex_build_info");
}
}  // namespace

// One level of analysis, then synthesis of its coefficients, for lines of 1 to 1001 values
// (past the vector loops' blocks) and filters of 3, 8 and 20 taps.
template <class T>
void dwt_lines(const char* analysis, const char* synthesis) {
  int index = 0;
  const sigmex::dwt_mode modes[] = {sigmex::dwt_mode::zero,          sigmex::dwt_mode::constant,
                                    sigmex::dwt_mode::symmetric,     sigmex::dwt_mode::reflect,
                                    sigmex::dwt_mode::periodic,      sigmex::dwt_mode::smooth,
                                    sigmex::dwt_mode::antisymmetric, sigmex::dwt_mode::antireflect,
                                    sigmex::dwt_mode::periodization};
  for (const int taps : {3, 8, 20})
    for (const std::int64_t n : {1, 2, 5, 19, 64, 1001}) {
      const std::vector<double> ld = seeded(static_cast<std::size_t>(taps), 1000 + taps),
                                hd = seeded(static_cast<std::size_t>(taps), 1100 + taps),
                                xd = seeded(static_cast<std::size_t>(n), 1200 + n);
      const std::vector<T> lo(ld.begin(), ld.end()), hi(hd.begin(), hd.end()),
          x(xd.begin(), xd.end());
      for (const sigmex::dwt_mode mode : modes) {
        if (n < 2 && (mode == sigmex::dwt_mode::reflect || mode == sigmex::dwt_mode::antireflect))
          continue;
        const auto m = sigmex::dwt_analysis_length(n, taps, mode);
        std::vector<T> a(static_cast<std::size_t>(m)), d(a.size());
        sigmex::dwt_analysis(x.data(), n, 1, lo.data(), hi.data(), taps, mode, a.data(), d.data());
        Hash h;
        add_values(h, a);
        add_values(h, d);
        fold(analysis, index, h);
        const auto count = sigmex::dwt_synthesis_length(m, taps, mode);
        if (count < 1) continue;
        std::vector<T> y(static_cast<std::size_t>(count));
        sigmex::dwt_synthesis(a.data(), d.data(), m, lo.data(), hi.data(), taps, mode, y.data());
        Hash g;
        add_values(g, y);
        fold(synthesis, index++, g);
      }
    }
}

int main() {
  filter_banks();
  trigonometric();
  triadic();
  others();
  toolbox();
  toolbox_transforms();
  dwt_lines<double>("dwt_analysis", "dwt_synthesis");
  dwt_lines<float>("dwt_analysis_float", "dwt_synthesis_float");
  digest::stationary_lines();
  digest::lines_along_axes();
  digest::continuous_wavelets();
  std::printf("all %016llx\n", static_cast<unsigned long long>(all_calls));
  // Every operation of the catalogue is called, so a new one cannot be left out of the digest.
  for (const sigmex::operations::Operation* op : sigmex::operations::all_operations())
    if (called.count(op->name) == 0) {
      std::fprintf(stderr, "sigmex-digest calls no %s\n", op->name);
      ++failures;
    }
  return failures == 0 ? 0 : 1;
}
