% DualJoin  Inverse of DualSplit.
%
%   X = DualJoin(W, L, F1, F2)
%
%   W   coefficients as made by DualSplit: a row, a column, or a matrix
%       whose columns are coefficient vectors of length n = 2^J.
%   L   coarse level used for the analysis, rounded half up; levels below 0
%       act as 0 and levels above J as J (then X equals W).
%   F1  F2  the same pair, in the same order, as given to DualSplit. The
%       coarse channel is expanded with F2 and the detail channel with the
%       centred mirror of F1, each as the exact transpose of the centred
%       decimation of DualSplit (filters of any length are accepted).
%
%   X has the shape of W.
%
%   Example:
%     f1 = [-1 2 6 2 -1] / 8;  f2 = [1 2 1] / 2;
%     x = DualJoin([2 3 5 8 0 0 0 4], 2, f1, f2)   % gives 1:8
%
%   See also DualSplit, CircJoin.
