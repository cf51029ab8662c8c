% upcoef  Direct reconstruction from approximation or detail coefficients alone.
%
%   Y = upcoef (O, X, WNAME, N, L)
%   Y = upcoef (O, X, LO_R, HI_R, N, L)
%   Y = upcoef (O, X, WNAME, N)   or (O, X, WNAME): N = 1, nothing cut
%
%   O 'a' reconstructs X as approximation coefficients (upsample and filter with
%   LO_R), 'd' as details (HI_R for the first step); the N - 1 further steps
%   filter with LO_R. Each step is the full convolution (2m + numel(LO_R) - 2
%   values from m), independent of dwtmode; with L, the central L values of the
%   result are kept (one more value dropped at the end than at the start when the
%   surplus is odd). The same as PyWavelets' pywt.upcoef (O, X, w, level = N,
%   take = L). Y is a row, or a column for a column X.
%
%   Example:
%     y = upcoef ('a', [1 1], 'db1')       % [1 1 1 1] / sqrt (2)
%     y = upcoef ('d', randn (1, 10), 'sym4', 2, 30);
%
%   See also idwt, wrcoef.
function y = upcoef (o, x, varargin)
  if nargin < 3
    error ('sigmex:upcoef:inputCount', 'upcoef requires O, X and a wavelet');
  end
  if ~(ischar (o) || isa (o, 'string')) || ~any (strcmpi (char (o), {'a', 'd'}))
    error ('sigmex:upcoef:type', 'upcoef: O must be ''a'' or ''d''');
  end
  [lo, hi, ~, rest] = sigmex_wavelet_args ('upcoef', 'r', varargin);
  n = 1;
  len = [];
  if numel (rest) >= 1
    n = rest{1};
  end
  if numel (rest) >= 2
    len = rest{2};
  end
  if numel (rest) > 2 || ~is_count (n, 1) || ~(isempty (len) || is_count (len, 0))
    error ('sigmex:upcoef:argument', ['upcoef: after the wavelet come the step count N ' ...
           '(a positive whole number) and the length L']);
  end
  x = sigmex_signal ('upcoef', x);
  column = size (x, 2) == 1 && numel (x) > 1;
  if strcmpi (char (o), 'a')
    y = sigmex_upsconv (x, [], lo, hi, 'zero', []);
  else
    y = sigmex_upsconv ([], x, lo, hi, 'zero', []);
  end
  for k = 2:n
    y = sigmex_upsconv (y, [], lo, hi, 'zero', []);
  end
  if ~isempty (len) && len < numel (y)
    first = floor ((numel (y) - len) / 2);
    y = y(first + 1:first + len);
  end
  if column
    y = y.';
  end
end

function yes = is_count (v, least)
  yes = isnumeric (v) && isscalar (v) && v >= least && v == fix (v);
end
