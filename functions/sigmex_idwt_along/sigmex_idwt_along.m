% sigmex_idwt_along  One level of synthesis on every column or row of coefficient matrices.
%
%   Y = sigmex_idwt_along(CA, CD, LO, HI, MODE, DIM)
%
%   CA, CD  real double or single matrices of one size and class; either may be
%           [], which leaves that channel out
%   LO, HI  synthesis filters of one length (MATLAB's Lo_R and Hi_R)
%   MODE    'periodization', or any other mode name sigmex_dwt takes (they all
%           give the same, mode-free middle of the convolution)
%   DIM     1: every column is a line; 2: every row is a line
%
%   Each line gets exactly what sigmex_idwt gives for it alone, all of them in one
%   call. Y has 2*m - numel(LO) + 2 values along DIM (2*m with 'periodization'),
%   m = size(CA, DIM). This is the step under idwt2 and waverec2.
%
%   Example:
%     [lo, hi, lr, hr] = wfilters('db2');
%     [ca, cd] = sigmex_dwt_along(magic(6), lo, hi, 'periodization', 1);
%     y = sigmex_idwt_along(ca, cd, lr, hr, 'periodization', 1)   % magic(6)
%
%   See also sigmex_dwt_along, sigmex_idwt, idwt2.
