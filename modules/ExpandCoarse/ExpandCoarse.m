% ExpandCoarse  Upsampling by two followed by periodic low-pass filtering.
%
%   Y = ExpandCoarse(X, H)
%
%   Of a matrix X only the first column is used. For every column:
%   CircJoin([X; zeros(size(X))], J, H), with n = 2^J rows in X.
%   Such a call warns once, identifier sigmex:ExpandCoarse:firstColumnOnly; a row
%   or a column X is one signal and does not. warning('off', id) silences it.
%
%   X  coefficients, n = 2^J of them (row or column; of a matrix, the first column).
%   H  filter taps in storage order.
%
%   Y is the periodic convolution of [X(1) 0 X(2) 0 ...] with H: 2n values, a row
%   when X is a row, otherwise a column. It is the transpose of DecimateCoarse.
%
%   Example:
%     y = ExpandCoarse([1 0], [1 2 3])   % gives [1 2 3 0]
%
%   See also ExpandDetail, DecimateCoarse, CircJoin.
