% ShiftJoin  Inverse of the translation-invariant wavelet transform.
%
%   Y = ShiftJoin(T, H)
%
%   T  shift table in the layout of ShiftSplit: n = 2^J rows and D+1 columns,
%      0 <= D <= J.
%   H  the low-pass filter used for T (row or column of taps, any length).
%
%   Y is a 1 by n row. Each stage rebuilds every block from its undelayed
%   and from its delayed child and takes the mean of the two, so a modified
%   table (for example with shrunken details) gives the average over both
%   phases at every stage. With an orthonormal H,
%   ShiftJoin(ShiftSplit(X, L, H), H) returns X to within rounding.
%
%   Example:
%     y = ShiftJoin([3 1; 7 1; 5 -3; 5 1], [1 1])   % gives [2 4 6 8]
%
%   See also ShiftSplit, CircJoin.
