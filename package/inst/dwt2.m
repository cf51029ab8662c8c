% dwt2  Single-level 2-D discrete wavelet transform of an image of any size (MATLAB's call forms).
%
%   [CA, CH, CV, CD] = dwt2 (X, WNAME)
%   [CA, CH, CV, CD] = dwt2 (X, LO_D, HI_D)
%   [CA, CH, CV, CD] = dwt2 (..., 'mode', MODE)
%
%   X      real matrix, any size (one row or column included); double or single
%   WNAME  a wavelet of wfilters; or LO_D, HI_D, analysis filters of one length
%   MODE   extension mode (see dwtmode); default: dwtmode's
%
%   The rows of X are transformed as dwt does (extend, convolve, keep every second
%   value), then the columns of both results: CA is low-pass both ways, CH the
%   horizontal details (high-pass down the columns), CV the vertical details
%   (high-pass along the rows), CD the diagonal ones. Each band has
%   floor((size(X) - 1) / 2) + numel(LO_D) / 2 rows and columns, or ceil(size(X) / 2)
%   with 'per'. The same as PyWavelets' pywt.dwt2: CA, CH, CV, CD = its cA, cH,
%   cV, cD. Every row (column) goes through the kernel in one call.
%
%   Example:
%     [ca, ch, cv, cd] = dwt2 (magic (4), 'haar');   % ca = [17 17; 17 17]
%     [ca, ch, cv, cd] = dwt2 (rand (5, 8), 'db2', 'mode', 'per');   % 3 x 4 each
%
%   See also idwt2, wavedec2, dwt, dwtmode.
function [ca, ch, cv, cd] = dwt2 (x, varargin)
  if nargin < 2
    error ('sigmex:dwt2:inputCount', 'dwt2 requires an image and a wavelet');
  end
  [lo, hi, mode, rest] = sigmex_wavelet_args ('dwt2', 'd', varargin);
  if ~isempty (rest)
    error ('sigmex:dwt2:argument', 'dwt2: unexpected arguments after the wavelet');
  end
  x = sigmex_image ('dwt2', x);
  if any (size (x) < 2) && any (strcmp (mode, {'reflect', 'antireflect'}))
    error ('sigmex:dwt2:shortSignal', ['dwt2: the modes ''symw'' and ''asymw'' need two rows ' ...
           'and two columns at least']);
  end
  [low, high] = sigmex_dwt_along (x, lo, hi, mode, 2);
  [ca, ch] = sigmex_dwt_along (low, lo, hi, mode, 1);
  [cv, cd] = sigmex_dwt_along (high, lo, hi, mode, 1);
end
