% TriRankStep  One triadic refinement step by median interpolation.
%
%   Y = TriRankStep(M, MODE)
%
%   M     cell values, each read as the median of a function over a cell of
%         equal width: a row, a column, or a matrix (its number of columns is
%         the length N, and the first N stored values are used).
%   MODE  truncated toward zero. 2 refines each cell through the quadratic
%         whose medians over the cell and its two neighbours are the given
%         values (the end cells use themselves and their two inner
%         neighbours) and needs N >= 3; 0 repeats each value three times;
%         any other mode returns zeros.
%
%   Y is a 1 by 3N row: Y(3i-2:3i) are the medians of that quadratic over the
%   left, middle and right thirds of cell i. Linear data are continued
%   linearly.
%
%   Example:
%     y = TriRankStep([1 2 3 4], 2)   % gives 2/3, 1, 4/3, ..., 4, 13/3
%     y = TriRankStep([0 1 0], 2)     % a peak: (-112 0 80 128 143 128 80 0 -112)/135
%
%   See also TriPolyStep, MedianTernaryJoin.
