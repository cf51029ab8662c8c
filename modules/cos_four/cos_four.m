% cos_four  Orthonormal discrete cosine transform of type IV.
%
%   Y = cos_four(X)
%
%   Of a matrix X only the first column is used; no module transforms every
%   column, so call it once per column.
%   Such a call warns once, identifier sigmex:cos_four:firstColumnOnly; a row
%   or a column X is one signal and does not. warning('off', id) silences it.
%
%   X  signal of length n = 2^m: a row or a column. A matrix is read as its
%      first column (n = number of rows).
%
%   Y has the shape of X and holds
%      Y(k+1) = sqrt(2/n) * sum_j X(j+1) * cos(pi*(2j+1)*(2k+1)/(4n)),
%   k, j = 0..n-1. For a matrix only the first column of Y is filled; the
%   other columns are zero. The transform is orthogonal and its own inverse:
%   cos_four(cos_four(X)) returns X to within rounding.
%
%   Example:
%     y = cos_four([1 0])   % gives [cos(pi/8) cos(3*pi/8)] = [0.9239 0.3827]
%
%   See also LocalCosSplit, LocalCosJoin.
