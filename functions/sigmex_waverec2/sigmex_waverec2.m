% sigmex_waverec2  The image back from MATLAB's 2-D [C, S] layout, in one call.
%
%   X = sigmex_waverec2(C, S, LO, HI, MODE)
%
%   C, S    wavedec2's coefficients (a real double or single vector) and sizes
%   LO, HI  synthesis filters of one length (MATLAB's Lo_R and Hi_R)
%   MODE    'periodization', or any other mode name sigmex_dwt takes (they all
%           give the same, mode-free middle of the convolution)
%
%   From A_N, each level's columns, then rows, are synthesised as
%   sigmex_idwt_along does, and cut to the size the next row of S stores (the
%   central part, one more value dropped at the end than at the start when the
%   surplus is odd; the first values with 'periodization'). X has size S(end,:)
%   and C's class. This is the kernel under waverec2.
%
%   Example:
%     [lo, hi, lr, hr] = wfilters('db2');
%     [c, s] = sigmex_wavedec2(magic(7), 2, lo, hi, 'symmetric');
%     x = sigmex_waverec2(c, s, lr, hr, 'symmetric')   % magic(7)
%
%   See also waverec2, sigmex_wavedec2, sigmex_idwt_along.
