% sigmex_check_filter  How good a wavelet filter or filter pair is, and where it fits.
%
%   REPORT = sigmex_check_filter(H)         one low-pass filter
%   REPORT = sigmex_check_filter(F1, F2)    a biorthogonal pair, as DualSplit takes it
%
%   For one filter H, REPORT has the fields
%     taps                  number of taps
%     sum_error             |sum(H) - sqrt(2)|
%     orthonormality_error  max over m of |sum_k H(k) H(k+2m) - (m == 0)|
%     reconstruction_error  max |CircJoin(CircSplit(x, J-1, H), J-1, H) - x| over
%                           the unit vectors x of a length that holds H twice
%                           (one level commutes with a shift by two, so the
%                           first two unit vectors give every other's errors)
%     vanishing_moments     vanishing moments of the wavelet (high-pass) filter
%     scaling_moments       vanishing moments of H about its centroid, degree 1,
%                           2, ... (a Coiflet coifN has 2N-1)
%     orthonormal           both errors at most 1e-10
%     suits_CircSplit, suits_ShiftSplit, suits_PacketSplit, suits_DualSplit
%                           whether the transform (and its inverse, and
%                           CircSplit2D) works with it: the orthogonal transforms
%                           need an orthonormal filter, DualSplit a pair
%     note                  one line saying why
%
%   For a pair F1 (analysis low-pass) and F2 (synthesis low-pass), REPORT has
%     taps                  [numel(F1) numel(F2)]
%     reconstruction_error  max |DualJoin(DualSplit(x, J-1, F1, F2), J-1, F1, F2) - x|
%                           over unit vectors x, as above
%     analysis_moments      vanishing moments of DualSplit's detail filter
%     synthesis_moments     vanishing moments of DualJoin's detail filter
%     odd_lengths           both lengths odd (the centred form DualSplit takes)
%     symmetric             both filters symmetric about their middle tap
%     perfect_reconstruction  reconstruction_error at most 1e-10
%     suits_CircSplit, suits_ShiftSplit, suits_PacketSplit, suits_DualSplit, note
%
%   Each filter may have at most 2048 taps (longer ones raise the error
%   sigmex:sigmex_check_filter:filterLength): the check costs two transforms of
%   a signal twice as long as the filter and sums over pairs of taps, so its
%   time grows as the square of the length, at most about 0.1 s at 2048 taps.
%
%   A moment counts as vanishing when it is below 2e-14 times the sum of the
%   magnitudes of its terms (computed in extended precision about the middle of
%   the filter), so taps rounded to fewer than about 15 digits lose moments.
%
%   Example:
%     r = sigmex_check_filter(sigmex_filter('db4'))     % 4 vanishing moments
%     r = sigmex_check_filter([0.48 0.84 0.22 -0.13])   % not orthonormal
%     [f1, f2] = sigmex_filter('bior4.4');
%     r = sigmex_check_filter(f1, f2)                   % suits DualSplit
%
%   See also sigmex_filter, CircSplit, DualSplit.
