% wrcoef2  Reconstruct one branch of a wavedec2 structure at the image's size.
%
%   X = wrcoef2 (TYPE, C, S, WNAME, N)
%   X = wrcoef2 (TYPE, C, S, LO_R, HI_R, N)
%   X = wrcoef2 (TYPE, C, S, WNAME)      N = size(S, 1) - 2
%   X = wrcoef2 (..., 'mode', MODE)      default: dwtmode's
%
%   TYPE 'a': the approximation at level N (0 <= N <= size(S,1) - 2) alone, every
%   other coefficient taken as zero, reconstructed to size S(end,:); 'h', 'v' or
%   'd': that band of level N (1 <= N) alone. Each step is cut to the size S
%   stores, as waverec2 does, so the branches add up to the image:
%   wrcoef2 ('a', C, S, w, K) + the 'h', 'v' and 'd' branches of levels 1..K = X.
%
%   Example:
%     x = rand (20, 17);
%     [c, s] = wavedec2 (x, 2, 'db2');
%     y = wrcoef2 ('a', c, s, 'db2', 2);
%     for k = 1:2
%       y = y + wrcoef2 ('h', c, s, 'db2', k) + wrcoef2 ('v', c, s, 'db2', k) ...
%           + wrcoef2 ('d', c, s, 'db2', k);
%     end
%     max (abs (y(:) - x(:)))   % about 1e-15
%
%   See also wavedec2, appcoef2, detcoef2, wrcoef.
function x = wrcoef2 (type, c, s, varargin)
  if nargin < 4
    error ('sigmex:wrcoef2:inputCount', 'wrcoef2 requires TYPE, C, S and a wavelet');
  end
  if ~(ischar (type) || isa (type, 'string')) || ~any (strcmpi (char (type), {'a', 'h', 'v', 'd'}))
    error ('sigmex:wrcoef2:type', 'wrcoef2: TYPE must be ''a'', ''h'', ''v'' or ''d''');
  end
  type = lower (char (type));
  [lo, hi, mode, rest] = sigmex_wavelet_args ('wrcoef2', 'r', varargin);
  nmax = sigmex_check_bookkeeping2 ('wrcoef2', c, s);
  level = nmax;
  if numel (rest) == 1
    level = rest{1};
  elseif ~isempty (rest)
    error ('sigmex:wrcoef2:argument', 'wrcoef2: after the wavelet only the level can follow');
  end
  approximation = type == 'a';
  if ~isnumeric (level) || ~isscalar (level) || level < 1 - approximation || level > nmax ...
     || level ~= fix (level)
    error ('sigmex:wrcoef2:level', 'wrcoef2: the level must be a whole number from %d to %d', ...
           1 - approximation, nmax);
  end
  if ~isa (c, 'double') && ~isa (c, 'single')
    c = double (c);
  end
  if approximation
    x = appcoef2 (c, s, lo, hi, level, 'mode', mode_name (mode));
    if level > 0
      x = sigmex_idwt2_step (x, [], [], [], lo, hi, mode, s(nmax + 3 - level, :));
    end
  else
    bands = {[], [], [], []};
    bands{find (type == 'xhvd')} = detcoef2 (type, c, s, level);
    x = sigmex_idwt2_step (bands{:}, lo, hi, mode, s(nmax + 3 - level, :));
  end
  for k = level - 1:-1:1
    x = sigmex_idwt2_step (x, [], [], [], lo, hi, mode, s(nmax + 3 - k, :));
  end
end

% Only 'per' or not matters to appcoef2; any name of the same kind will do.
function name = mode_name (kernel_mode)
  if strcmp (kernel_mode, 'periodization')
    name = 'per';
  else
    name = 'zpd';
  end
end
