% detcoef2  The 2-D detail coefficients of one level of a wavedec2 structure.
%
%   D = detcoef2 (O, C, S, N)            O = 'h', 'v' or 'd': one band of level N
%   [H, V, D] = detcoef2 ('all', C, S, N)    ('a' alike) the three bands
%   D = detcoef2 ('compact', C, S, N)    ('c' alike) [H(:)', V(:)', D(:)']
%
%   C, S come from wavedec2; 1 <= N <= size(S, 1) - 2. The bands have the size
%   S(size(S, 1) - N, :) (the row of S for level N).
%
%   Example:
%     [c, s] = wavedec2 (rand (32), 3, 'db1');
%     [h, v, d] = detcoef2 ('all', c, s, 2);   % 8 x 8 each
%
%   See also wavedec2, appcoef2.
function varargout = detcoef2 (o, c, s, n)
  if nargin < 4
    error ('sigmex:detcoef2:inputCount', 'detcoef2 requires O, C, S and the level N');
  end
  kinds = {'h', 'v', 'd', 'all', 'a', 'compact', 'c'};
  if ~(ischar (o) || isa (o, 'string')) || ~any (strcmpi (char (o), kinds))
    error ('sigmex:detcoef2:type', ['detcoef2: O must be ''h'', ''v'', ''d'', ''all'' ' ...
           '(''a'') or ''compact'' (''c'')']);
  end
  o = lower (char (o));
  nmax = sigmex_check_bookkeeping2 ('detcoef2', c, s);
  if ~isnumeric (n) || ~isscalar (n) || n < 1 || n > nmax || n ~= fix (n)
    error ('sigmex:detcoef2:level', 'detcoef2: the level must be a whole number from 1 to %d', ...
           nmax);
  end
  i = nmax - n + 2;
  count = prod (s(i, :));
  pos = prod (s(1, :)) + 3 * sum (prod (s(2:i - 1, :), 2));
  band = @(b) reshape (c(pos + b * count + 1:pos + (b + 1) * count), s(i, :));
  switch o
    case 'h'
      varargout = {band(0)};
    case 'v'
      varargout = {band(1)};
    case 'd'
      varargout = {band(2)};
    case {'all', 'a'}
      varargout = {band(0), band(1), band(2)};
    otherwise
      y = c(pos + 1:pos + 3 * count);
      varargout = {y(:).'};
  end
end
