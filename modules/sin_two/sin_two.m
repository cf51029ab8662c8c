% sin_two  Orthonormal discrete sine transform of type II (DST-II).
%
%   Y = sin_two(X)
%
%   Of a matrix X only the first column is used; no module transforms every
%   column, so call it once per column.
%   Such a call warns once, identifier sigmex:sin_two:firstColumnOnly; a row
%   or a column X is one signal and does not. warning('off', id) silences it.
%
%   X  signal of length n = 2^m: a row or a column. Of a matrix only the
%      first column is transformed. An imaginary part is ignored.
%
%   Y has the shape of X. For k = 0..n-1
%     Y(k+1) = sqrt(2/n) d(k) sum_j X(j+1) sin(pi (k + 1) (2j + 1) / (2n)),
%   with d(n-1) = 1/sqrt(2) and d(k) = 1 otherwise. For a matrix X, Y(:,1)
%   holds the transform of X(:,1) and every other element of Y is 0.
%   The transform is orthogonal; sin_three inverts it.
%
%   Example:
%     y = sin_two([1 -1 1 -1])   % gives [0 0 0 2]
%
%   See also sin_three, cos_two, cos_three.
