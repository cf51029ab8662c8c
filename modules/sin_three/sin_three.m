% sin_three  Orthonormal discrete sine transform of type III (DST-III).
%
%   X = sin_three(Y)
%
%   Of a matrix Y only the first column is used; no module transforms every
%   column, so call it once per column.
%   Such a call warns once, identifier sigmex:sin_three:firstColumnOnly; a row
%   or a column Y is one signal and does not. warning('off', id) silences it.
%
%   Y  coefficients of length n = 2^m: a row or a column. Of a matrix only
%      the first column is transformed. An imaginary part is ignored.
%
%   X has the shape of Y. For j = 0..n-1
%     X(j+1) = sum_k sqrt(2/n) d(k) Y(k+1) sin(pi (k + 1) (2j + 1) / (2n)),
%   with d(n-1) = 1/sqrt(2) and d(k) = 1 otherwise. For a matrix Y, X(:,1)
%   holds the transform of Y(:,1) and every other element of X is 0.
%   sin_three is the inverse of sin_two: sin_three(sin_two(x)) returns x.
%
%   Example:
%     x = sin_three([0 0 0 2])   % gives [1 -1 1 -1]
%
%   See also sin_two, cos_two, cos_three.
