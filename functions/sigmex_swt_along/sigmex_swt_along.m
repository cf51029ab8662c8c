% sigmex_swt_along  One stationary (a trous) wavelet level on every column or row of a matrix.
%
%   [CA, CD] = sigmex_swt_along(X, LO, HI, LEVEL, DIM)
%
%   X       real double or single matrix; lines of any length
%   LO, HI  analysis filters of one length (MATLAB's Lo_D and Hi_D)
%   LEVEL   the absolute level j, 1 to 62: the filters' taps stand 2^(j-1) apart
%   DIM     1: every column is a line; 2: every row is a line
%
%   Each line x of n values is taken as periodic and nothing is decimated:
%     CA(p) = sum_k LO(k) x(mod(p - 1 + F*s/2 - (k - 1)*s, n) + 1),  s = 2^(j-1),
%   F = numel(LO), CD likewise with HI (PyWavelets' pywt.swt alignment). CA and CD
%   have X's size and class. This is the step under swt, swt2 and modwt.
%
%   Example:
%     [lo, hi] = wfilters('haar', 'd');
%     [ca, cd] = sigmex_swt_along([1 2 3 4], lo, hi, 1, 2)   % ca = [3 5 7 5] / sqrt(2)
%
%   See also sigmex_iswt_along, swt, modwt.
