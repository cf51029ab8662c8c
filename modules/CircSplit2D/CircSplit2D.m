% CircSplit2D  Periodized orthogonal wavelet transform of a square image.
%
%   W = CircSplit2D(X, L, H)
%
%   X  n by n image, n = 2^J.
%   L  coarse level, rounded half up (floor(L + 0.5)); 0 <= L <= J is meaningful.
%      L >= J returns X unchanged; L < 0 acts as 0.
%   H  low-pass quadrature mirror filter (row or column of taps, any length).
%
%   W is n by n, in the pyramid layout: each level splits the columns, then
%   the rows, of the remaining coarse block. W(1:2^L, 1:2^L) holds the coarse
%   coefficients at level L; for each level j = L..J-1, with s = 2^j,
%     W(s+1:2s, 1:s)     details down the columns (vertical steps),
%     W(1:s, s+1:2s)     details along the rows (horizontal steps),
%     W(s+1:2s, s+1:2s)  details along both.
%   With an orthonormal H the transform is orthogonal and CircJoin2D inverts it.
%
%   Example:
%     W = CircSplit2D([1 2; 3 4], 0, [1 1]/sqrt(2))   % gives [5 1; 2 0]
%
%   See also CircJoin2D, CircSplit.
