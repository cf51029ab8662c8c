% sigmex_check_bookkeeping2  Check a [C, S] pair of wavedec2 and give its level count.
%
%   NMAX = sigmex_check_bookkeeping2 (CALLER, C, S)
%
%   S must be an (N + 2)-by-2 matrix of non-negative whole numbers, N >= 1, with
%   numel(C) = prod(S(1,:)) + 3 * sum(prod(S(2:N+1,:), 2)); NMAX = N. Errors carry
%   sigmex:CALLER:bookkeeping.
%
%   Example:
%     [c, s] = wavedec2 (randn (16, 12), 2, 'db2');
%     sigmex_check_bookkeeping2 ('appcoef2', c, s)   % 2
%
%   See also wavedec2, appcoef2, detcoef2.
function nmax = sigmex_check_bookkeeping2 (caller, c, s)
  ok = isnumeric (c) && (isvector (c) || isempty (c)) && isnumeric (s) && ismatrix (s) ...
       && size (s, 2) == 2 && size (s, 1) >= 3 && all (s(:) >= 0) && all (s(:) == fix (s(:)));
  if ok
    ok = prod (s(1, :)) + 3 * sum (prod (s(2:end - 1, :), 2)) == numel (c);
  end
  if ~ok
    error (['sigmex:' caller ':bookkeeping'], ['%s: C and S must be the coefficients and ' ...
           'sizes wavedec2 gives'], caller);
  end
  nmax = size (s, 1) - 2;
end
