% iswt2  Inverse stationary 2-D wavelet transform from swt2's layout.
%
%   X = iswt2 (SWC, WNAME)
%   X = iswt2 (A, H, V, D, WNAME)
%   X = iswt2 (SWC, LO_R, HI_R)
%   X = iswt2 (A, H, V, D, LO_R, HI_R)
%
%   SWC is size(X)-by-(3N + 1) as swt2 gives it; A, H, V, D are size(X)-by-N (only
%   A(:,:,end) is used). Each level j = N..1 undoes the columns, then the rows, as
%   iswt does along a line. iswt2 (swt2 (x, N, w), w) gives x back.
%
%   Example:
%     x = rand (16);
%     max (max (abs (iswt2 (swt2 (x, 2, 'db3'), 'db3') - x)))   % about 1e-15
%
%   See also swt2, iswt.
function x = iswt2 (varargin)
  [bands, lo, hi] = sigmex_stationary_args ('iswt2', 4, varargin);
  if numel (bands) == 1
    swc = bands{1};
    n = (size (swc, 3) - 1) / 3;
    if ndims (swc) > 3 || n < 1 || n ~= fix (n)
      error ('sigmex:iswt2:coefficients', 'iswt2: SWC must have 3N + 1 pages, N >= 1');
    end
    h = swc(:, :, 1:n);
    v = swc(:, :, n + 1:2 * n);
    d = swc(:, :, 2 * n + 1:3 * n);
    x = swc(:, :, end);
  else
    [a, h, v, d] = bands{:};
    n = size (h, 3);
    if ndims (h) > 3 || any (size (v) ~= size (h)) || any (size (d) ~= size (h)) ...
       || size (a, 1) ~= size (h, 1) || size (a, 2) ~= size (h, 2)
      error ('sigmex:iswt2:coefficients', 'iswt2: A, H, V and D must have one size');
    end
    x = a(:, :, end);
  end
  if any (mod ([size(x, 1), size(x, 2)], 2 ^ n) ~= 0)
    error ('sigmex:iswt2:size', 'iswt2: both sizes must be multiples of 2^N = %d', 2 ^ n);
  end
  if ~(strcmp (class (x), class (h)) && strcmp (class (h), class (v)) ...
       && strcmp (class (v), class (d)))
    x = double (x);
    h = double (h);
    v = double (v);
    d = double (d);
  end
  for k = n:-1:1
    low = sigmex_iswt_along (x, h(:, :, k), lo, hi, k, 1);
    high = sigmex_iswt_along (v(:, :, k), d(:, :, k), lo, hi, k, 1);
    x = sigmex_iswt_along (low, high, lo, hi, k, 2);
  end
end
