% swt  Stationary (undecimated) 1-D wavelet transform with MATLAB's layout.
%
%   SWC = swt (X, N, WNAME)
%   SWC = swt (X, N, LO_D, HI_D)
%   [SWA, SWD] = swt (...)
%
%   X      real vector whose length is a multiple of 2^N (double or single)
%   N      number of levels, a positive whole number
%   WNAME  a wavelet of wfilters; or LO_D, HI_D, analysis filters of one length
%
%   The signal is taken as periodic and nothing is decimated: level j filters the
%   level j - 1 approximation with LO_D and HI_D spread 2^(j-1) samples apart.
%   SWA and SWD are N-by-numel(X): row j holds the approximation and the details
%   of level j. SWC = [SWD; SWA(N,:)], (N + 1)-by-numel(X): the details from the
%   finest level to the coarsest, then the last approximation. dwtmode does not
%   apply. The same coefficients as PyWavelets' pywt.swt (X, w, N), whose list
%   runs the other way (coarsest level first).
%
%   Example:
%     swc = swt ([1 2 3 4 5 6 7 8], 2, 'haar');   % 3 x 8
%     [swa, swd] = swt (sin (1:64), 3, 'db2');     % 3 x 64 each
%
%   See also iswt, swt2, modwt, dwt.
function [swa, swd] = swt (x, n, varargin)
  if nargin < 3
    error ('sigmex:swt:inputCount', 'swt requires a signal, a level count and a wavelet');
  end
  [lo, hi, ~, rest] = sigmex_wavelet_args ('swt', 'd', varargin);
  if ~isempty (rest)
    error ('sigmex:swt:argument', 'swt: unexpected arguments after the wavelet');
  end
  if ~isnumeric (n) || ~isscalar (n) || n < 1 || n ~= fix (n) || n > 62
    error ('sigmex:swt:level', 'swt: the level count N must be a positive whole number');
  end
  x = sigmex_signal ('swt', x);
  a = x(:).';
  if mod (numel (a), 2 ^ n) ~= 0
    error ('sigmex:swt:length', 'swt: the length of X must be a multiple of 2^N = %d', 2 ^ n);
  end
  swa = zeros (n, numel (a), class (a));
  swd = swa;
  for k = 1:n
    [a, swd(k, :)] = sigmex_swt_along (a, lo, hi, k, 2);
    swa(k, :) = a;
  end
  if nargout < 2
    swa = [swd; swa(n, :)];
  end
end
