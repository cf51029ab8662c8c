% MedianTernaryJoin  Inverse triadic pyramid by median interpolation.
%
%   Y = MedianTernaryJoin(W, L, MODE)
%
%   W     triadic pyramid vector of 2n values for a signal of n = 3^J values
%         (row or column; a matrix gives its length by its number of columns;
%         an odd length ignores the last value). With s_j = 3^((J - j)/2):
%         W(1:3^L) holds the level-L cell medians times s_L, and
%         W(3^j+1:2*3^j) the details of level j = L+1..J times s_j, so the
%         finest details fill the second half. Other positions are not read.
%   L     coarse level, truncated toward zero; 1 <= L <= J (a larger or NaN L
%         is an error, so a signal of one value has no pyramid).
%   MODE  2 refines by median interpolation (see TriRankStep), 0 repeats each
%         value three times. Other modes are an error.
%
%   Y is a 1 by n row: the level-L values refined level by level, each
%   level's details added to the prediction.
%
%   Example:
%     w = [sqrt(3) * [0 1 0], zeros(1, 15)];
%     y = MedianTernaryJoin(w, 1, 2)   % the peak refined: TriRankStep([0 1 0], 2)
%
%   See also TriRankStep, MeanTernaryJoin, MeanTernarySplit.
