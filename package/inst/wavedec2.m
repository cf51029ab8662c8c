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
%   All levels are computed in one call of sigmex_wavedec2.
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
  x = sigmex_image ('wavedec2', x);
  if n > 62
    error ('sigmex:wavedec2:level', 'wavedec2: the level count N must be at most 62');
  end
  if any (strcmp (mode, {'reflect', 'antireflect'}))
    sz = size (x);
    for k = 1:n
      if any (sz < 2)
        error ('sigmex:wavedec2:shortSignal', ['wavedec2: the modes ''symw'' and ''asymw'' ' ...
               'need two rows and two columns at least at every level']);
      end
      sz = floor ((sz + numel (lo) - 1) / 2);
    end
  end
  % Every level in one gateway call: the bands go straight into C.
  [c, s] = sigmex_wavedec2 (x, n, lo, hi, mode);
end
