% MeanTernaryJoin  Inverse triadic pyramid by average interpolation.
%
%   Y = MeanTernaryJoin(W, L, MODE)
%
%   W     triadic pyramid vector of 2n values for a signal of n = 3^J values,
%         as MeanTernarySplit writes it (row or column; a matrix gives its
%         length by its number of columns; an odd length ignores the last
%         value).
%   L     coarse level, truncated toward zero; 1 <= L <= J (a larger or NaN L
%         is an error, so a signal of one value has no pyramid).
%   MODE  2 refines by average interpolation, 0 repeats each value three
%         times; use the mode of the analysis. Other modes are an error.
%
%   Y is a 1 by n row. MeanTernaryJoin(MeanTernarySplit(X, L, MODE), L, MODE)
%   returns X (as a row) to within rounding.
%
%   Example:
%     x = rand(1, 27);
%     y = MeanTernaryJoin(MeanTernarySplit(x, 1, 2), 1, 2)   % x again
%
%   See also MeanTernarySplit, MedianTernaryJoin.
