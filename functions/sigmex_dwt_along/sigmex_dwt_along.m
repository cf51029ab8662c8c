% sigmex_dwt_along  One level of the two-channel filter bank on every column or row of a matrix.
%
%   [CA, CD] = sigmex_dwt_along(X, LO, HI, MODE, DIM)
%
%   X       real double or single matrix
%   LO, HI  analysis filters of one length (MATLAB's Lo_D and Hi_D)
%   MODE    boundary extension by its PyWavelets name, as sigmex_dwt takes it
%   DIM     1: every column is a line; 2: every row is a line
%
%   Each line gets exactly the coefficients sigmex_dwt gives for it alone; the
%   lines go through the kernel in one call (spread over threads on large
%   matrices). CA and CD have X's size but floor((n + numel(LO) - 1) / 2) values
%   along DIM (ceil(n / 2) with 'periodization'), n = size(X, DIM), and X's class.
%   This is the step under dwt2 and wavedec2.
%
%   Example:
%     [lo, hi] = wfilters('db2', 'd');
%     [ca, cd] = sigmex_dwt_along(magic(6), lo, hi, 'symmetric', 2);   % 6 x 4 each
%
%   See also sigmex_idwt_along, sigmex_dwt, dwt2.
