% wnoisest  Noise level of wavelet details: median absolute value / 0.6745.
%
%   STDC = wnoisest (C, L, S)   for the levels S of a wavedec structure [C, L]
%   STDC = wnoisest (C, L)      for every level, 1 .. numel(L) - 2
%   STDC = wnoisest (X)         X a cell array: one estimate per cell;
%                               X a matrix: one estimate per row
%
%   Each estimate is median (abs (d)) / 0.6745 of one set of details d (the median
%   of an even count the mean of its two middle values): the standard deviation of
%   Gaussian noise, robust to the few large coefficients a signal adds. STDC is a
%   row, STDC(i) for S(i).
%
%   Example:
%     x = randn (1, 1000);
%     [c, l] = wavedec (x, 2, 'db3');
%     wnoisest (c, l, 1:2)      % both near 1
%
%   See also detcoef, wthresh, sigmex_noise_level.
function stdc = wnoisest (c, l, s)
  if nargin < 1 || nargin > 3
    error ('sigmex:wnoisest:inputCount', 'wnoisest takes C, L and S, or one cell or matrix');
  end
  if nargin == 1
    if iscell (c)
      stdc = cellfun (@(d) level (d), c);
    elseif isnumeric (c)
      stdc = zeros (1, size (c, 1));
      for k = 1:size (c, 1)
        stdc(k) = level (c(k, :));
      end
    else
      error ('sigmex:wnoisest:argument', 'wnoisest: X must be a cell array or a matrix');
    end
    return;
  end
  nmax = sigmex_check_bookkeeping ('wnoisest', c, l);
  if nargin < 3
    s = 1:nmax;
  end
  if ~isnumeric (s) || isempty (s) || any (s(:) < 1) || any (s(:) > nmax) || any (s(:) ~= fix (s(:)))
    error ('sigmex:wnoisest:level', 'wnoisest: each level must be a whole number from 1 to %d', nmax);
  end
  d = detcoef (c, l, s(:).', 'cells');
  stdc = cellfun (@(x) level (x), d);
end

function v = level (d)
  v = median (abs (double (d(:)))) / 0.6745;
end
