% sigmex_check_bookkeeping  Check a [C, L] pair of wavedec and give its level count.
%
%   NMAX = sigmex_check_bookkeeping (CALLER, C, L)
%
%   L must be a vector of at least three non-negative whole numbers whose first
%   numel(L) - 1 entries add up to numel(C); NMAX = numel(L) - 2 is the number of
%   levels. Errors carry sigmex:CALLER:bookkeeping.
%
%   Example:
%     [c, l] = wavedec (randn (1, 64), 3, 'db2');
%     sigmex_check_bookkeeping ('appcoef', c, l)   % 3
%
%   See also wavedec, appcoef, detcoef.
function nmax = sigmex_check_bookkeeping (caller, c, l)
  ok = isnumeric (c) && (isvector (c) || isempty (c)) && isnumeric (l) && isvector (l) ...
       && numel (l) >= 3 && all (l >= 0) && all (l == fix (l)) ...
       && sum (l(1:end - 1)) == numel (c);
  if ~ok
    error (['sigmex:' caller ':bookkeeping'], ['%s: C and L must be the coefficients and ' ...
           'lengths wavedec gives (sum (L(1:end-1)) == numel (C))'], caller);
  end
  nmax = numel (l) - 2;
end
