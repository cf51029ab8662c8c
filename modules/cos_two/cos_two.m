% cos_two  Orthonormal discrete cosine transform of type II (DCT-II).
%
%   Y = cos_two(X)
%
%   Of a matrix X only the first column is used; no module transforms every
%   column, so call it once per column.
%   Such a call warns once, identifier sigmex:cos_two:firstColumnOnly; a row
%   or a column X is one signal and does not. warning('off', id) silences it.
%
%   X  signal of length n = 2^m: a row or a column. Of a matrix only the
%      first column is transformed. An imaginary part is ignored.
%
%   Y has the shape of X. For k = 0..n-1
%     Y(k+1) = sqrt(2/n) c(k) sum_j X(j+1) cos(pi k (2j + 1) / (2n)),
%   with c(0) = 1/sqrt(2) and c(k) = 1 otherwise. For a matrix X, Y(:,1)
%   holds the transform of X(:,1) and every other element of Y is 0.
%   The transform is orthogonal; cos_three inverts it.
%
%   Example:
%     y = cos_two([1 1 1 1])   % gives [2 0 0 0]
%
%   See also cos_three, sin_two, sin_three.
