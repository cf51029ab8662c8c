% swt2  Stationary (undecimated) 2-D wavelet transform with MATLAB's layout.
%
%   SWC = swt2 (X, N, WNAME)
%   SWC = swt2 (X, N, LO_D, HI_D)
%   [A, H, V, D] = swt2 (...)
%
%   X      real matrix whose both sizes are multiples of 2^N (double or single)
%   N      number of levels, a positive whole number
%
%   Each level filters the rows of the previous approximation as swt does, then
%   the columns of both results, periodic and undecimated. A, H, V and D are
%   size(X)-by-N: A(:,:,j) the approximation of level j, H, V, D the horizontal,
%   vertical and diagonal details (as dwt2 names them). SWC = cat (3, H, V, D,
%   A(:,:,N)), size(X)-by-(3N + 1). The same as PyWavelets' pywt.swt2 (X, w, N)
%   (its cA, cH, cV, cD), whose list runs coarsest level first.
%
%   Example:
%     [a, h, v, d] = swt2 (magic (8), 2, 'haar');   % 8 x 8 x 2 each
%     swc = swt2 (rand (16, 8), 3, 'db2');          % 16 x 8 x 10
%
%   See also iswt2, swt, dwt2.
function [a, h, v, d] = swt2 (x, n, varargin)
  if nargin < 3
    error ('sigmex:swt2:inputCount', 'swt2 requires an image, a level count and a wavelet');
  end
  [lo, hi, ~, rest] = sigmex_wavelet_args ('swt2', 'd', varargin);
  if ~isempty (rest)
    error ('sigmex:swt2:argument', 'swt2: unexpected arguments after the wavelet');
  end
  if ~isnumeric (n) || ~isscalar (n) || n < 1 || n ~= fix (n) || n > 62
    error ('sigmex:swt2:level', 'swt2: the level count N must be a positive whole number');
  end
  x = sigmex_image ('swt2', x);
  if any (mod (size (x), 2 ^ n) ~= 0)
    error ('sigmex:swt2:size', 'swt2: both sizes of X must be multiples of 2^N = %d', 2 ^ n);
  end
  a = zeros ([size(x), n], class (x));
  h = a;
  v = a;
  d = a;
  approximation = x;
  for k = 1:n
    [low, high] = sigmex_swt_along (approximation, lo, hi, k, 2);
    [approximation, h(:, :, k)] = sigmex_swt_along (low, lo, hi, k, 1);
    [v(:, :, k), d(:, :, k)] = sigmex_swt_along (high, lo, hi, k, 1);
    a(:, :, k) = approximation;
  end
  if nargout < 2
    a = cat (3, h, v, d, a(:, :, n));
  end
end
