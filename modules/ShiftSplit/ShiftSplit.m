% ShiftSplit  Translation-invariant (undecimated) wavelet transform.
%
%   T = ShiftSplit(X, L, H)
%
%   Of a matrix X only the first column is used; no module transforms every
%   column, so call it once per column.
%   Such a call warns once, identifier sigmex:ShiftSplit:firstColumnOnly; a row
%   or a column X is one signal and does not. warning('off', id) silences it.
%
%   X  signal of length n = 2^J (row or column; of a matrix only the first
%      column is used).
%   L  coarse level, rounded half up (floor(L + 0.5)), 0 <= L <= J. The table
%      has D = J - L stages.
%   H  low-pass quadrature mirror filter (row or column of taps, any length).
%
%   T is the n by D+1 shift table. Every stage splits each block twice: as it
%   stands and after a circular delay by one sample; the undelayed child comes
%   first. Column c+1, c = 1..D, holds 2^c detail blocks of n/2^c values;
%   block b (from 0) is the level J-c detail of X circularly delayed by
%   rev(b) samples, rev reversing the c bits of b. Column 1 holds the 2^D
%   coarse blocks of the last stage in the same sense. ShiftJoin inverts it.
%
%   Example:
%     T = ShiftSplit([1 2 3 4], 1, [1 1])   % gives [3 1; 7 1; 5 -3; 5 1]
%
%   See also ShiftJoin, CircSplit.
