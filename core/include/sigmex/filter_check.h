// Checks of a user's filter or filter pair: how far it is from orthonormal or from perfect
// reconstruction, its vanishing moments, and which transforms it suits.
#ifndef SIGMEX_FILTER_CHECK_H
#define SIGMEX_FILTER_CHECK_H

#include "sigmex/filter_bound.h"

namespace sigmex {

// A filter suits a transform when its errors are at most this (taps given to about 16 digits
// pass; taps rounded to 8 digits do not).
constexpr double kFilterTolerance = 1e-10;

// A moment counts as vanishing when it is at most this times the sum of the magnitudes of its
// terms, summed in double-double arithmetic (about 32 digits, the same bits on every platform)
// about the middle of the filter in units of half its length.
constexpr double kMomentTolerance = 2e-14;

// The test length is the smallest power of two n >= 2 taps (2 max(taps1, taps2) for a pair). One
// level of the periodic transform commutes with a shift of its input by two positions, and the
// kernels add the same products in the same order at every position, so the round trips of
// the unit vectors e_0 and e_1 hold every column of the error matrix: the reconstruction
// errors below, from these two transforms, are bit for bit the largest over all n unit vectors.
struct filter_report {
  double sum_error = 0;             // |sum h - sqrt(2)|
  double orthonormality_error = 0;  // max over m of |sum_k h[k] h[k+2m] - delta(m)|, from the
                                    // autocorrelation of h at even lags
  double reconstruction_error = 0;  // max |CircJoin(CircSplit(x)) - x| over unit vectors x of
                                    // the test length, one level (from e_0 and e_1)
  int vanishing_moments = 0;        // of the high-pass (wavelet) filter
  int scaling_moments = 0;          // of h about its centroid, degrees 1, 2, ... (Coiflets: 2N-1)
  bool orthonormal = false;         // both errors within kFilterTolerance
};

struct pair_report {
  double reconstruction_error = 0;      // max |DualJoin(DualSplit(x)) - x| over unit vectors x
                                        // of the test length, one level (from e_0 and e_1)
  int analysis_moments = 0;             // vanishing moments of DualSplit's detail filter (mirror
                                        // of f2)
  int synthesis_moments = 0;            // of DualJoin's detail filter (mirror of f1)
  bool odd_lengths = false;             // the centred form DualSplit and DualJoin are made for
  bool symmetric = false;               // both filters symmetric about their middle tap
  bool perfect_reconstruction = false;  // reconstruction_error within kFilterTolerance
};

// Filters of at most kMaxFilterTaps taps each (callers refuse longer ones): the work grows as
// the square of the length (two transforms of the test length, the autocorrelation and the
// moments in double-double arithmetic).
filter_report check_filter(const double* h, int taps);
pair_report check_filter_pair(const double* f1, int taps1, const double* f2, int taps2);

// Vanishing moments of sum_k s^k a[k] k^j for j = 0, 1, ... with s = -1 when `alternate`,
// else about the centroid of a and from j = 1 (see kMomentTolerance).
int vanishing_moments(const double* a, int taps, bool alternate);

}  // namespace sigmex

#endif
