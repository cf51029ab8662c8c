% wrcoef  Reconstruct one branch of a wavedec structure at the signal's length.
%
%   X = wrcoef (TYPE, C, L, WNAME, LEVEL)
%   X = wrcoef (TYPE, C, L, LO_R, HI_R, LEVEL)
%   X = wrcoef (TYPE, C, L, WNAME)        LEVEL = N = numel(L) - 2
%   X = wrcoef (..., 'mode', MODE)        default: dwtmode's
%
%   TYPE 'a': the approximation at LEVEL (0 <= LEVEL <= N) alone, every other
%   coefficient taken as zero, reconstructed to L(end) values; 'd': the details
%   of LEVEL (1 <= LEVEL <= N) alone. Each step is cut to the length L stores, as
%   waverec does, so the branches add up to the signal:
%   wrcoef ('a', C, L, w, K) + sum over j = 1..K of wrcoef ('d', C, L, w, j) = X.
%   X is oriented like C.
%
%   Example:
%     x = randn (1, 300);
%     [c, l] = wavedec (x, 3, 'db3');
%     parts = wrcoef ('a', c, l, 'db3', 3) + wrcoef ('d', c, l, 'db3', 1) ...
%             + wrcoef ('d', c, l, 'db3', 2) + wrcoef ('d', c, l, 'db3', 3);
%     max (abs (parts - x))   % about 1e-15
%
%   See also wavedec, appcoef, detcoef, upcoef.
function x = wrcoef (type, c, l, varargin)
  if nargin < 4
    error ('sigmex:wrcoef:inputCount', 'wrcoef requires TYPE, C, L and a wavelet');
  end
  if ~(ischar (type) || isa (type, 'string')) || ~any (strcmpi (char (type), {'a', 'd'}))
    error ('sigmex:wrcoef:type', 'wrcoef: TYPE must be ''a'' or ''d''');
  end
  approximation = strcmpi (char (type), 'a');
  [lo, hi, mode, rest] = sigmex_wavelet_args ('wrcoef', 'r', varargin);
  nmax = sigmex_check_bookkeeping ('wrcoef', c, l);
  level = nmax;
  if numel (rest) == 1
    level = rest{1};
  elseif ~isempty (rest)
    error ('sigmex:wrcoef:argument', 'wrcoef: after the wavelet only the level can follow');
  end
  if ~isnumeric (level) || ~isscalar (level) || level < 1 - approximation || level > nmax ...
     || level ~= fix (level)
    error ('sigmex:wrcoef:level', 'wrcoef: the level must be a whole number from %d to %d', ...
           1 - approximation, nmax);
  end
  if approximation
    x = appcoef (c, l, lo, hi, level, 'mode', mode_name (mode));
    x = x(:).';
    if level > 0
      x = sigmex_upsconv (x, [], lo, hi, mode, l(nmax + 3 - level));
    end
  else
    x = detcoef (c, l, level);
    x = x(:).';
    if ~isa (x, 'double') && ~isa (x, 'single')
      x = double (x);
    end
    x = sigmex_upsconv ([], x, lo, hi, mode, l(nmax + 3 - level));
  end
  for k = level - 1:-1:1
    x = sigmex_upsconv (x, [], lo, hi, mode, l(nmax + 3 - k));
  end
  if size (c, 2) == 1 && numel (c) > 1
    x = x.';
  end
end

% Only 'per' or not matters to appcoef; any name of the same kind will do.
function name = mode_name (mode)
  if strcmp (mode, 'periodization')
    name = 'per';
  else
    name = 'zpd';
  end
end
