% CircSplit  Periodized orthogonal wavelet transform.
%
%   W = CircSplit(X, L, H)
%
%   X  signal of length n = 2^J: a row, a column, or a matrix whose columns
%      are the signals (each column is transformed).
%   L  coarse level, rounded half up (floor(L + 0.5)); 0 <= L <= J is meaningful.
%      L >= J returns X unchanged; L < 0 acts as 0.
%   H  low-pass quadrature mirror filter (row or column of taps, any length).
%
%   W has the shape of X. For each signal, W(1:2^L) holds the coarse
%   coefficients at level L and W(2^j+1:2^(j+1)) the details of level j,
%   j = L..J-1, so the finest details fill the second half. With an
%   orthonormal H the transform is orthogonal and CircJoin inverts it.
%
%   Example:
%     w = CircSplit([1 2 3 4], 0, [1 1]/sqrt(2))   % gives [5 2 0.7071 0.7071]
%
%   See also CircJoin, CircSplit2D, DecimateCoarse, DecimateDetail.
