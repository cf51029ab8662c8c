// What a call must be worth before `workers=` gives it more threads: threads_for divides the
// time one thread would take (values times the family's cost per value below) into shares of
// at least kThreadNs, so a small call runs on the calling thread alone, as with workers=1.
//
// Measured with bench/compare/thread_break_even.py (Release build, 15-core AMD EPYC with
// AVX-512, 2027-01-05, other builds running: load 9-16): batches of 1024-value signals
// (729 for triadic, 32 x 32 planes for pointwise) doubled from one signal, workers=1 and
// workers=2 taking turns with the floor off, medians of 5 rounds. Cost: ns per value of the
// larger operand at 2^16-2^19 values; break-even: one thread's time at the smallest batch from
// which two threads stayed ahead (a range where the runs disagreed).
//
//   family        cost   break-even        family       cost   break-even
//   wavelet       1.4    25 us             local_cos    8.7    73 us
//   side_by_side  0.9    (by level)        hadamard     0.28   40 us
//   table         1.25   12-120 us         triadic      1.2    16-30 us
//   step          0.34   24-350 us         pointwise    1.0    20 us (with the Python layer)
//   dual          3.9    18-64 us          l1_ball      2.3    27 us
//   trig          2.8    13 us             denoise      260    < 200 us (one signal)
//
// Waking a sleeping pool thread costs 10-25 us of that. The costs below are rounded down and
// the second thread comes from 100 us, past every clear break-even: a call that could have
// used one more thread is the cheaper mistake than a call slower for its workers.
#ifndef SIGMEX_PYTHON_THREAD_WORK_H
#define SIGMEX_PYTHON_THREAD_WORK_H

namespace sigmex::python {

// One thread's share of a call's work, at the least: the second thread from 2 * kThreadNs.
constexpr double kThreadNs = 50e3;

// Nanoseconds per value of the larger of a block's input and output, one thread.
namespace ns_per_value {
constexpr double wavelet = 1.2;
constexpr double side_by_side = 0.8;  // a level's rows: each level decides for itself
constexpr double table = 1.2;
constexpr double step = 0.3;
constexpr double dual = 3.5;
constexpr double trig = 2.0;  // n log n: the cost of n = 1024, less for shorter signals
constexpr double local_cos = 8.0;
constexpr double hadamard = 0.25;
constexpr double triadic = 1.2;
constexpr double pointwise = 0.5;  // the kernel's part of the figure above
constexpr double l1_ball = 2.0;
constexpr double denoise = 200.0;
}  // namespace ns_per_value

}  // namespace sigmex::python

#endif
