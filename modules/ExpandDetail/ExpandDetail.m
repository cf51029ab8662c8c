% ExpandDetail  Upsampling by two followed by periodic high-pass filtering.
%
%   Y = ExpandDetail(X, H)
%
%   Of a matrix X only the first column is used. For every column:
%   CircJoin([zeros(size(X)); X], J, H), with n = 2^J rows in X.
%   Such a call warns once, identifier sigmex:ExpandDetail:firstColumnOnly; a row
%   or a column X is one signal and does not. warning('off', id) silences it.
%
%   X  coefficients, n = 2^J of them (row or column; of a matrix, the first column).
%   H  low-pass filter taps; the mirror filter G(k+1) = (-1)^k * H(k+1) is applied.
%
%   Y has 2n values, a row when X is a row, otherwise a column; it is the
%   transpose of DecimateDetail, so for an orthonormal H
%   ExpandCoarse(DecimateCoarse(x, H), H) + ExpandDetail(DecimateDetail(x, H), H)
%   returns x.
%
%   Example:
%     y = ExpandDetail([1 0], [1 2 3])   % gives [-2 1 0 3]
%
%   See also ExpandCoarse, DecimateDetail, CircJoin.
