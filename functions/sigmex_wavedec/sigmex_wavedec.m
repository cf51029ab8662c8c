% sigmex_wavedec  Several levels of the two-channel filter bank in MATLAB's [C, L] layout.
%
%   [C, L] = sigmex_wavedec(X, N, LO, HI, MODE)
%
%   X       real double or single vector, any length (two values at least at
%           every level in the modes 'reflect' and 'antireflect')
%   N       number of levels, a positive whole number
%   LO, HI  analysis filters of one length (as sigmex_dwt takes them)
%   MODE    boundary extension by its PyWavelets name (see sigmex_dwt)
%
%   C = [cA_N, cD_N, ..., cD_1] and L = [numel(cA_N), numel(cD_N), ...,
%   numel(cD_1), numel(X)], each level sigmex_dwt of the previous approximation,
%   bit for bit, every detail written straight into its place in C. Rows, or
%   columns when X is a column; C has X's class. This is the transform under
%   wavedec, which adds MATLAB's argument forms.
%
%   Example:
%     [lo, hi] = wfilters('db2', 'd');
%     [c, l] = sigmex_wavedec(sin(1:100), 3, lo, hi, 'symmetric')   % l = [15 15 27 51 100]
%
%   See also sigmex_waverec, sigmex_dwt, wavedec.
