% sigmex_waverec  The approximation at a level of MATLAB's [C, L] layout, in one call.
%
%   A = sigmex_waverec(C, L, LO, HI, MODE, LEVEL)
%
%   C, L    coefficients and lengths as sigmex_wavedec gives them: L a double
%           vector of at least three whole lengths, sum(L(1:end-1)) == numel(C)
%   LO, HI  synthesis filters of one length (as sigmex_idwt takes them)
%   MODE    boundary extension by its PyWavelets name (see sigmex_idwt)
%   LEVEL   0 (the signal) to numel(L) - 2 (the coarsest approximation, C's
%           first L(1) values)
%
%   From the coarsest level to LEVEL + 1, each level is sigmex_idwt of the
%   approximation so far and that level's detail, cut to the length L stores
%   next (its central values; outside 'periodization' the ends of the full
%   convolution come from coefficients padded with zeros when L asks for more
%   than the kernel's middle), bit for bit as those calls give it. A row, or a
%   column when C is a column; C's class. The synthesis under waverec and
%   appcoef.
%
%   Example:
%     [lo_d, hi_d, lo_r, hi_r] = wfilters('db2');
%     [c, l] = sigmex_wavedec(1:10, 2, lo_d, hi_d, 'symmetric');
%     sigmex_waverec(c, l, lo_r, hi_r, 'symmetric', 0)   % 1:10
%
%   See also sigmex_wavedec, sigmex_idwt, waverec, appcoef.
