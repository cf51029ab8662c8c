% wavedec  Multilevel 1-D wavelet decomposition with MATLAB's [C, L] bookkeeping.
%
%   [C, L] = wavedec (X, N, WNAME)
%   [C, L] = wavedec (X, N, LO_D, HI_D)
%   [C, L] = wavedec (..., 'mode', MODE)     ('Mode', MODE alike)
%
%   X      real vector of any length (double or single)
%   N      number of levels, a positive whole number (wmaxlev gives the deepest
%          level with a coefficient free of the boundary)
%   WNAME  a wavelet of wfilters; or LO_D, HI_D, analysis filters of one length
%   MODE   extension mode (see dwtmode); default: dwtmode's
%
%   C = [cA_N, cD_N, cD_(N-1), ..., cD_1]: the coarsest approximation, then the
%   details from the coarsest level to the finest, each from dwt of the previous
%   approximation. L = [numel(cA_N), numel(cD_N), ..., numel(cD_1), numel(X)]
%   (N + 2 entries). Rows for a row X, columns for a column X. C is the
%   concatenation of PyWavelets' pywt.wavedec list in its order.
%
%   Example:
%     x = sin (1:100);
%     [c, l] = wavedec (x, 3, 'db2')      % l = [15 15 27 51 100]
%     max (abs (waverec (c, l, 'db2') - x))   % about 1e-15
%
%   See also waverec, appcoef, detcoef, wrcoef, wmaxlev, dwt.
function [c, l] = wavedec (x, n, varargin)
  if nargin < 3
    error ('sigmex:wavedec:inputCount', 'wavedec requires a signal, a level count and a wavelet');
  end
  [lo, hi, mode, rest] = sigmex_wavelet_args ('wavedec', 'd', varargin);
  if ~isempty (rest)
    error ('sigmex:wavedec:argument', 'wavedec: unexpected arguments after the wavelet');
  end
  if ~isnumeric (n) || ~isscalar (n) || n < 1 || n ~= fix (n)
    error ('sigmex:wavedec:level', 'wavedec: the level count N must be a positive whole number');
  end
  x = sigmex_signal ('wavedec', x);
  if any (strcmp (mode, {'reflect', 'antireflect'}))
    m = numel (x);
    for k = 1:n
      if m < 2
        error ('sigmex:wavedec:shortSignal', ['wavedec: the modes ''symw'' and ''asymw'' need ' ...
               'two values at least at every level']);
      end
      m = floor ((m + numel (lo) - 1) / 2);
    end
  end
  % All levels in one call: each is sigmex_dwt of the previous approximation, bit for bit.
  [c, l] = sigmex_wavedec (x, double (n), lo, hi, mode);
end
