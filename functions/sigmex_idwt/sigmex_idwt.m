% sigmex_idwt  One level of synthesis of the two-channel filter bank.
%
%   Y = sigmex_idwt(CA, CD, LO, HI, MODE)
%
%   CA, CD  real double or single vectors of one length and class; either may be
%           [], which leaves that channel out
%   LO, HI  synthesis filters of one length (PyWavelets' rec_lo and rec_hi,
%           MATLAB's Lo_R and Hi_R)
%   MODE    'periodization', or any of the other mode names sigmex_dwt takes: all
%           of them give the same, mode-free middle of the convolution
%
%   Y has 2*numel(CA) - numel(LO) + 2 values, or 2*numel(CA) with
%   'periodization'; a column when the coefficients are. This is the kernel under
%   idwt and waverec.
%
%   Example:
%     [lo, hi] = wfilters('db2', 'd');
%     [lr, hr] = wfilters('db2', 'r');
%     [ca, cd] = sigmex_dwt(1:7, lo, hi, 'symmetric');
%     y = sigmex_idwt(ca, cd, lr, hr, 'symmetric')   % 1:7
%
%   See also sigmex_dwt, idwt, waverec.
