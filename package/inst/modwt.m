% modwt  Maximal overlap discrete wavelet transform of a signal of any length.
%
%   W = modwt (X)                 sym4, floor(log2(numel(X))) levels, periodic
%   W = modwt (X, WNAME)
%   W = modwt (X, LO, HI)         a scaling and a wavelet filter (orthogonal pair)
%   W = modwt (..., LEV)
%   W = modwt (..., 'reflection') ('periodic' is the default)
%
%   X is a real vector of any length n. With the MODWT filters g = LO_R / sqrt(2),
%   h = HI_R / sqrt(2) (wfilters (WNAME, 'r')), V_0 = X and s = 2^(j-1),
%     W_j(t) = sum_l h(l) V_(j-1)(t - s l mod n),  V_j(t) = sum_l g(l) V_(j-1)(t - s l mod n),
%   nothing decimated. W is (LEV + 1)-by-n: rows 1..LEV the wavelet coefficients
%   of levels 1..LEV, the last row V_LEV. The energy is kept: sum (W(:) .^ 2) =
%   sum (X .^ 2) for an orthogonal wavelet. 'reflection' transforms [X, fliplr(X)]
%   instead, so W has 2n columns (and twice X's energy). LEV is at most
%   floor(log2(n)) (of 2n with 'reflection').
%
%   Example:
%     x = cumsum (randn (1, 300));
%     w = modwt (x, 'db2', 4);                  % 5 x 300
%     sum (w(:) .^ 2) - sum (x .^ 2)            % about 1e-10 (relative 1e-16)
%
%   See also imodwt, modwtmra, swt.
function w = modwt (x, varargin)
  if nargin < 1
    error ('sigmex:modwt:inputCount', 'modwt requires a signal');
  end
  [g, h, level, reflect] = sigmex_modwt_args ('modwt', varargin, true);
  x = sigmex_signal ('modwt', x);
  v = x(:).';
  if reflect
    v = [v, fliplr(v)];
  end
  n = numel (v);
  if isempty (level)
    level = floor (log2 (numel (x)));
  end
  if level < 1 || level > floor (log2 (n))
    error ('sigmex:modwt:level', 'modwt: the level must be a whole number from 1 to %d', ...
           floor (log2 (n)));
  end
  taps = numel (g);
  w = zeros (level + 1, n, class (v));
  for j = 1:level
    % The stationary kernel reads x(p + floor(F s / 2) - k s): V_j(t) is its output at
    % t - floor(F s / 2).
    shift = mod (floor (taps * 2 ^ (j - 1) / 2), n);
    [v, d] = sigmex_swt_along (v, g, h, j, 2);
    v = circshift (v, [0, shift]);
    w(j, :) = circshift (d, [0, shift]);
  end
  w(end, :) = v;
end
