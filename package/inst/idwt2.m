% idwt2  Single-level 2-D inverse discrete wavelet transform (MATLAB's call forms).
%
%   X = idwt2 (CA, CH, CV, CD, WNAME)
%   X = idwt2 (CA, CH, CV, CD, LO_R, HI_R)
%   X = idwt2 (..., S)              the central S(1)-by-S(2) part
%   X = idwt2 (..., 'mode', MODE)   default: dwtmode's (only 'per' or not matters)
%
%   CA, CH, CV, CD  the bands of dwt2, of one size; any of them may be [] (taken
%                   as zeros)
%
%   X has 2*size(CA) - numel(LO_R) + 2 rows and columns, or 2*size(CA) with 'per'.
%   S cuts it to its central part (one more row or column dropped at the end than
%   at the start when the surplus is odd; the first S with 'per'); S may not
%   exceed that size. idwt2 (dwt2 (X, w), w, size (X)) gives X back.
%
%   Example:
%     x = magic (5);
%     [ca, ch, cv, cd] = dwt2 (x, 'db2');
%     max (max (abs (idwt2 (ca, ch, cv, cd, 'db2', size (x)) - x)))   % about 1e-14
%
%   See also dwt2, waverec2, idwt.
function x = idwt2 (ca, ch, cv, cd, varargin)
  if nargin < 5
    error ('sigmex:idwt2:inputCount', 'idwt2 requires four bands and a wavelet');
  end
  [lo, hi, mode, rest] = sigmex_wavelet_args ('idwt2', 'r', varargin);
  s = [];
  if numel (rest) == 1
    s = rest{1};
  elseif ~isempty (rest)
    error ('sigmex:idwt2:argument', 'idwt2: after the wavelet only the size S can follow');
  end
  bands = {ca, ch, cv, cd};
  given = ~cellfun ('isempty', bands);
  if ~any (given)
    error ('sigmex:idwt2:bands', 'idwt2: give at least one band');
  end
  for k = find (given)
    b = bands{k};
    if ~(isnumeric (b) || islogical (b)) || ~isreal (b) || ndims (b) ~= 2 || issparse (b) ...
       || any (size (b) ~= size (bands{find (given, 1)}))
      error ('sigmex:idwt2:bands', 'idwt2: the bands must be real matrices of one size');
    end
  end
  single_bands = cellfun (@(b) isa (b, 'single'), bands(given));
  if ~all (single_bands)
    bands(given) = cellfun (@double, bands(given), 'UniformOutput', false);
  end
  m = size (bands{find (given, 1)});
  full = 2 * m;
  if ~strcmp (mode, 'periodization')
    full = 2 * m - numel (lo) + 2;
  end
  if any (full < 1)
    error ('sigmex:idwt2:tooShort', 'idwt2: the bands are too small for this filter');
  end
  if ~isempty (s) && (~isnumeric (s) || numel (s) ~= 2 || any (s < 1) || any (s ~= fix (s)) ...
                      || any (s(:).' > full))
    error ('sigmex:idwt2:size', 'idwt2: S must be a size of at most [%d %d]', full(1), full(2));
  end
  x = sigmex_idwt2_step (bands{:}, lo, hi, mode, s(:).');
end
