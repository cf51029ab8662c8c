% detcoef  Detail coefficients of a wavedec structure, one level or several.
%
%   D = detcoef (C, L)              the coarsest details, cD_N (N = numel(L) - 2)
%   D = detcoef (C, L, LEVEL)       cD_LEVEL, 1 <= LEVEL <= N
%   D = detcoef (C, L, LEVELS)      a cell, D{i} = cD_LEVELS(i), for several levels
%   D = detcoef (C, L, LEVELS, 'cells')   a cell even for one level
%   D = detcoef (C, L, 'cells')     the cell of every level, D{i} = cD_i, i = 1..N
%   [D1, ..., Dp] = detcoef (C, L, LEVELS)   p = numel(LEVELS) outputs
%
%   The coefficients are slices of C as wavedec laid it out, oriented like C.
%
%   Example:
%     [c, l] = wavedec (randn (1, 64), 3, 'db2');
%     [d1, d3] = detcoef (c, l, [1 3]);     % numel (d1) == l(4), numel (d3) == l(2)
%     d = detcoef (c, l, 'cells');          % {cD_1, cD_2, cD_3}
%
%   See also wavedec, appcoef, wrcoef.
function varargout = detcoef (c, l, levels, cells)
  if nargin < 2
    error ('sigmex:detcoef:inputCount', 'detcoef requires C and L');
  end
  nmax = sigmex_check_bookkeeping ('detcoef', c, l);
  as_cells = false;
  if nargin < 3
    levels = nmax;
  elseif ischar (levels) || isa (levels, 'string')
    check_cells (levels);
    if nargin > 3
      error ('sigmex:detcoef:inputCount', 'detcoef: nothing can follow ''cells''');
    end
    levels = 1:nmax;
    as_cells = true;
  end
  if nargin > 3
    check_cells (cells);
    as_cells = true;
  end
  if ~isnumeric (levels) || isempty (levels) || any (levels(:) < 1) || any (levels(:) > nmax) ...
     || any (levels(:) ~= fix (levels(:)))
    error ('sigmex:detcoef:level', 'detcoef: each level must be a whole number from 1 to %d', nmax);
  end
  levels = double (levels(:).');
  % cD_k starts after cA_N and the details of levels N .. k+1.
  ends = l(1) + cumsum (l(2:nmax + 1));
  d = cell (1, numel (levels));
  for i = 1:numel (levels)
    k = levels(i);
    last = ends(nmax + 1 - k);
    d{i} = c(last - l(nmax + 2 - k) + 1:last);
  end
  if nargout > 1
    if nargout ~= numel (levels)
      error ('sigmex:detcoef:outputCount', 'detcoef: give as many outputs as levels');
    end
    varargout = d;
  elseif as_cells || numel (levels) > 1
    varargout = {d};
  else
    varargout = d;
  end
end

function check_cells (word)
  if ~strcmpi (char (word), 'cells')
    error ('sigmex:detcoef:argument', 'detcoef: the option can only be ''cells''');
  end
end
