% sigmex_dwt  One level of the two-channel filter bank on a line of any length.
%
%   [CA, CD] = sigmex_dwt(X, LO, HI, MODE)
%
%   X       real double or single vector, any length (two values at least in the
%           modes 'reflect' and 'antireflect')
%   LO, HI  analysis filters of one length, applied as convolutions (PyWavelets'
%           dec_lo and dec_hi, MATLAB's Lo_D and Hi_D)
%   MODE    boundary extension by its PyWavelets name: 'zero', 'constant',
%           'symmetric', 'reflect', 'periodic', 'smooth', 'antisymmetric',
%           'antireflect' or 'periodization'
%
%   CA and CD have floor((numel(X) + numel(LO) - 1) / 2) values each, or
%   ceil(numel(X) / 2) with 'periodization'; columns when X is a column. The
%   result has X's class; single lines are computed in single precision. This is
%   the kernel under dwt and wavedec.
%
%   Example:
%     [lo, hi] = wfilters('db2', 'd');
%     [ca, cd] = sigmex_dwt(1:7, lo, hi, 'symmetric')   % 4 values each
%
%   See also sigmex_idwt, dwt, wavedec.
