% wavedec2  Multilevel 2-D wavelet decomposition with MATLAB's [C, S] bookkeeping.
%
%   [C, S] = wavedec2 (X, N, WNAME)
%   [C, S] = wavedec2 (X, N, LO_D, HI_D)
%   [C, S] = wavedec2 (..., 'mode', MODE)     ('Mode', MODE alike)
%
%   X      real matrix of any size (double or single)
%   N      number of levels, a positive whole number
%   WNAME  a wavelet of wfilters; or LO_D, HI_D, analysis filters of one length
%   MODE   extension mode (see dwtmode); default: dwtmode's
%
%   Each level is dwt2 of the previous approximation. C is a row:
%   C = [A_N(:)', H_N(:)', V_N(:)', D_N(:)', H_(N-1)(:)', ..., D_1(:)'] (columns
%   of each band one after the other), and S is (N + 2)-by-2: S(1,:) = size(A_N),
%   S(i,:) = the size of the level N - i + 2 details, S(N+2,:) = size(X). The
%   same as PyWavelets' pywt.wavedec2 list, each array flattened in Fortran order.
%
%   Example:
%     [c, s] = wavedec2 (rand (256), 2, 'haar');   % numel (c) = 65536
%     s                                           % [64 64; 64 64; 128 128; 256 256]
%
%   See also waverec2, appcoef2, detcoef2, wrcoef2, dwt2, wmaxlev.
function [c, s] = wavedec2 (x, n, varargin)
  if nargin < 3
    error ('sigmex:wavedec2:inputCount', 'wavedec2 requires an image, a level count and a wavelet');
  end
  [lo, hi, mode, rest] = sigmex_wavelet_args ('wavedec2', 'd', varargin);
  if ~isempty (rest)
    error ('sigmex:wavedec2:argument', 'wavedec2: unexpected arguments after the wavelet');
  end
  if ~isnumeric (n) || ~isscalar (n) || n < 1 || n ~= fix (n)
    error ('sigmex:wavedec2:level', 'wavedec2: the level count N must be a positive whole number');
  end
  a = sigmex_image ('wavedec2', x);
  whole = any (strcmp (mode, {'reflect', 'antireflect'}));
  parts = cell (1, 3 * n + 1);
  s = zeros (n + 2, 2);
  s(end, :) = size (a);
  for k = 1:n
    if whole && any (size (a) < 2)
      error ('sigmex:wavedec2:shortSignal', ['wavedec2: the modes ''symw'' and ''asymw'' ' ...
             'need two rows and two columns at least at every level']);
    end
    [low, high] = sigmex_dwt_along (a, lo, hi, mode, 2);
    [a, h] = sigmex_dwt_along (low, lo, hi, mode, 1);
    [v, d] = sigmex_dwt_along (high, lo, hi, mode, 1);
    at = 3 * (n - k) + 2;
    parts{at} = h(:).';
    parts{at + 1} = v(:).';
    parts{at + 2} = d(:).';
    s(n + 2 - k, :) = size (h);
  end
  parts{1} = a(:).';
  s(1, :) = size (a);
  c = [parts{:}];
end
