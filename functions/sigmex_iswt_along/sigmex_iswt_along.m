% sigmex_iswt_along  The inverse of one stationary level on every column or row of a matrix.
%
%   Y = sigmex_iswt_along(CA, CD, LO, HI, LEVEL, DIM)
%
%   CA, CD  real double or single matrices of one size and class, either may be []
%   LO, HI  synthesis filters of one length (MATLAB's Lo_R and Hi_R)
%   LEVEL   the absolute level j of CA and CD, 1 to 62
%   DIM     1: every column is a line; 2: every row is a line; the length along
%           DIM must be a multiple of 2^LEVEL
%
%   Along each line, the values of each class p mod 2^(j-1) are split into their
%   even and odd halves, each half synthesised with periodization, the odd half's
%   result moved one place on and the two averaged (PyWavelets' pywt.iswt). Y has
%   the size and class of the coefficients. This is the step under iswt and iswt2.
%
%   Example:
%     [lo, hi, lr, hr] = wfilters('db2');
%     [ca, cd] = sigmex_swt_along([1 5 2 7 3 3 0 1], lo, hi, 1, 2);
%     y = sigmex_iswt_along(ca, cd, lr, hr, 1, 2)   % [1 5 2 7 3 3 0 1]
%
%   See also sigmex_swt_along, iswt, iswt2.
