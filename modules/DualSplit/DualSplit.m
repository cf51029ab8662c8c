% DualSplit  Periodized wavelet transform with a biorthogonal filter pair.
%
%   W = DualSplit(X, L, F1, F2)
%
%   X   signal of length n = 2^J: a row, a column, or a matrix whose columns
%       are the signals (each column is transformed).
%   L   coarse level, rounded half up (floor(L + 0.5)); 0 <= L <= J is
%       meaningful. L >= J returns X unchanged; L < 0 acts as 0.
%   F1  coarse analysis filter, F2 the other filter of the pair (rows or
%       columns of taps). Both are applied centred: the centre tap of an
%       odd-length filter meets sample 2i for coarse value i and sample
%       2i+1 for detail value i. The detail channel uses the centred mirror
%       of F2, g(k+1) = (-1)^(k + fix((numel(F2)-1)/2)) * F2(k+1).
%
%   W has the shape of X and the layout of CircSplit: W(1:2^L) the coarse
%   values, W(2^j+1:2^(j+1)) the details of level j = L..J-1. DualJoin with
%   the same L, F1 and F2 inverts it for a biorthogonal pair.
%
%   Example:
%     f1 = [-1 2 6 2 -1] / 8;  f2 = [1 2 1] / 2;
%     w = DualSplit(1:8, 2, f1, f2)   % gives [2 3 5 8 0 0 0 4]
%
%   See also DualJoin, CircSplit.
