% cos_three  Orthonormal discrete cosine transform of type III (DCT-III).
%
%   X = cos_three(Y)
%
%   Of a matrix Y only the first column is used; no module transforms every
%   column, so call it once per column.
%   Such a call warns once, identifier sigmex:cos_three:firstColumnOnly; a row
%   or a column Y is one signal and does not. warning('off', id) silences it.
%
%   Y  coefficients of length n = 2^m: a row or a column. Of a matrix only
%      the first column is transformed. An imaginary part is ignored.
%
%   X has the shape of Y. For j = 0..n-1
%     X(j+1) = sum_k sqrt(2/n) c(k) Y(k+1) cos(pi k (2j + 1) / (2n)),
%   with c(0) = 1/sqrt(2) and c(k) = 1 otherwise. For a matrix Y, X(:,1)
%   holds the transform of Y(:,1) and every other element of X is 0.
%   cos_three is the inverse of cos_two: cos_three(cos_two(x)) returns x.
%
%   Example:
%     x = cos_three([2 0 0 0])   % gives [1 1 1 1]
%
%   See also cos_two, sin_two, sin_three.
