% TriPolyStep  One triadic refinement step by polynomial interpolation.
%
%   Y = TriPolyStep(M, MODE)
%
%   M     point values at the centres of cells of width 1: a row, a column, or
%         a matrix (its number of columns is the length N, and the first N
%         stored values are used).
%   MODE  truncated toward zero. 2 evaluates, at the centres of each cell's
%         thirds, the quadratic through the cell's value and its two
%         neighbours' (the end cells use themselves and their two inner
%         neighbours) and needs N >= 3; 0 repeats each value three times; any
%         other mode returns zeros.
%
%   Y is a 1 by 3N row: Y(3i-2:3i) are the values at offsets -1/3, 0 and +1/3
%   of a cell from the centre of cell i, so Y(3i-1) = M(i) in mode 2.
%   Quadratics are reproduced exactly.
%
%   Example:
%     y = TriPolyStep([0 1 4 9], 2)   % gives ((0:11) - 1).^2 / 9
%
%   See also TriRankStep, MeanTernarySplit.
