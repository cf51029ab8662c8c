% MeanTernarySplit  Triadic pyramid by average interpolation.
%
%   W = MeanTernarySplit(X, L, MODE)
%
%   X     signal of n = 3^J values: a row, a column, or a matrix (its number of
%         columns is n, and the first n stored values are used).
%   L     coarse level, truncated toward zero; 1 <= L <= J (a larger or NaN L
%         is an error, so a signal of one value has no pyramid).
%   MODE  2 predicts each level from the means of its triples by average
%         interpolation, 0 by repeating each mean three times. Other modes are
%         an error.
%
%   W is a 1 by 2n row, the triadic pyramid vector: with s_j = 3^((J - j)/2),
%   W(1:3^L) holds the level-L means times s_L and W(3^j+1:2*3^j) the
%   prediction errors of level j = L+1..J times s_j. Every other position is 0.
%   MeanTernaryJoin inverts it. L = J returns X followed by n zeros.
%
%   Example:
%     w = MeanTernarySplit(1:9, 1, 0)
%     % gives sqrt(3) * [2 5 8], six zeros, then [-1 0 1 -1 0 1 -1 0 1]
%
%   See also MeanTernaryJoin, MedianTernaryJoin.
