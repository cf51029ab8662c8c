% sigmex_filter  Wavelet filters by name, exact to the last bit.
%
%   H = sigmex_filter(NAME)           orthonormal filter
%   [F1, F2] = sigmex_filter(NAME)    biorthogonal pair
%
%   NAME  'haar'; 'db1' .. 'db38' (Daubechies, extremal phase, 2N taps);
%         'sym2' .. 'sym20' (least asymmetric); 'coif1' .. 'coif17' (Coiflets,
%         6N taps); 'bior1.1', 'bior1.3', 'bior1.5', 'bior2.2', 'bior2.4',
%         'bior2.6', 'bior2.8', 'bior3.1', 'bior3.3', 'bior3.5', 'bior3.7',
%         'bior3.9', 'bior4.4' (CDF 9/7), 'bior5.5', 'bior6.8' (spline
%         pairs), and 'rbioN.M', the pair 'biorN.M' with F1 and F2 exchanged;
%         'dmey', the discrete Meyer wavelet, tabulated: PyWavelets' 62-tap
%         FIR approximation, orthonormal only to about 2e-3 (its transforms
%         reconstruct to about 3e-3, not to rounding).
%
%   H is a row of taps, the double nearest to each exact tap (dmey: the
%   tabulated taps), in the orientation CircSplit, CircSplit2D, ShiftSplit
%   and PacketSplit take.
%   F1 and F2 are odd-length, centred rows for DualSplit and DualJoin: F1 is
%   the analysis low-pass (the coarse channel of DualSplit), F2 the synthesis
%   low-pass (the coarse channel of DualJoin).
%
%   How the coefficients relate to other toolboxes' periodized transforms:
%   docs/conventions.md.
%
%   Example:
%     h = sigmex_filter('sym8');
%     x = randn(256, 1);
%     max(abs(CircJoin(CircSplit(x, 0, h), 0, h) - x))   % about 1e-15
%     [f1, f2] = sigmex_filter('bior4.4');
%     w = DualSplit(x, 3, f1, f2);
%
%   See also sigmex_check_filter, CircSplit, DualSplit.
