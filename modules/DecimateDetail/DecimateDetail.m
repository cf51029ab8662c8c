% DecimateDetail  Periodic high-pass filtering, every second value kept.
%
%   Y = DecimateDetail(X, H)
%
%   Of a matrix X only the first column is used. CircSplit(X, J-1, H) splits
%   every column: rows 1:n/2 as DecimateCoarse, rows n/2+1:n as DecimateDetail.
%   Such a call warns once, identifier sigmex:DecimateDetail:firstColumnOnly; a row
%   or a column X is one signal and does not. warning('off', id) silences it.
%
%   X  signal of length n = 2^J (row or column; of a matrix, the first column).
%   H  low-pass filter taps; the high-pass filter is its mirror
%      G(k+1) = (-1)^k * H(k+1).
%
%   Y(i+1) = sum_k G(k+1) * X(mod(2i + 1 - k, n) + 1), i = 0..n/2-1: n/2 values,
%   a row when X is a row, otherwise a column.
%
%   Example:
%     y = DecimateDetail([1 2 3 4], [1 1])   % gives [1 1]
%
%   See also DecimateCoarse, ExpandDetail, CircSplit.
