// Triadic refinement (n cell values to 3n values on cells a third as wide) and the triadic
// pyramids built on it. Modes: 0 repeats every value three times, 2 interpolates; any other
// mode writes nothing. Mode 2 needs n >= 3 and writes nothing for shorter sequences.
// Outputs must not overlap inputs.
//
// Triadic pyramid vector of a signal of n = 3^J values at coarse level L (1 <= L <= J):
// 2n values; w[0 .. 3^L-1] the level-L values times s_L, w[3^j .. 2*3^j-1] the details of
// level j = L+1..J times s_j, where s_j = 3^((J - j)/2). Other positions are not read.
#ifndef SIGMEX_TRIADIC_H
#define SIGMEX_TRIADIC_H

#include <cstdint>

namespace sigmex {

// Absolute tolerance of the degeneracy tests of the median rules.
constexpr double kMedianEps = 1e-14;

// The median-interpolating quadratic through the medians u, v, w of three adjacent cells,
// and its medians over the thirds of the middle cell (mid) or of the first cell (end).
void median_children_mid(double u, double v, double w, double* left, double* middle, double* right);
void median_children_end(double u, double v, double w, double* left, double* middle, double* right);

// The five piecewise functions of the ratio r = (w - v) / (v - u), as multiples of v - u.
double median_rule_a(double r);
double median_rule_b(double r);
double median_rule_e1(double r);
double median_rule_e2(double r);
double median_rule_e3(double r);

// y[3i], y[3i+1], y[3i+2]: the left, middle and right thirds of cell i.
void median_refine(const double* m, double* y, int n, int mode);
void average_refine(const double* m, double* y, int n, int mode);
void poly_refine(const double* m, double* y, int n, int mode);

// The refinement step a pyramid driver is given: median_refine or average_refine.
using RefineStep = void (*)(const double* m, double* y, int n, int mode);

// Doubles of working memory the two pyramid drivers obtain for themselves for n = 3^J: the
// join one prediction of n values; the split the current level's n values and their n/3
// averages (its predictions go straight into the detail blocks of w).
constexpr std::int64_t ternary_join_work_size(std::int64_t n) { return n; }
constexpr std::int64_t ternary_split_work_size(std::int64_t n) { return n + n / 3; }

// Inverse pyramid: rebuilds y[0..n-1], n = 3^J, from the pyramid vector w (2n values).
// Returns false, having written nothing, when its working array cannot be obtained.
bool ternary_join(const double* w, double* y, int n, int J, int L, int mode, RefineStep refine);

// Average-interpolating pyramid of x[0..n-1], n = 3^J: writes the coarse and detail blocks
// of w and leaves every other position as it was. Returns false, having written nothing,
// when its working arrays cannot be obtained.
bool ternary_split(const double* x, double* w, int n, int J, int L, int mode);

}  // namespace sigmex

#endif
