% sigmex_rebuild  The approximation at a level of a wavedec structure (appcoef, waverec).
%
%   A = sigmex_rebuild (CALLER, C, L, ARGS, LEVEL_ALLOWED)
%
%   ARGS: a wavelet name or LO_R, HI_R, then (when LEVEL_ALLOWED) an optional level
%   (default: the coarsest, numel(L) - 2; without LEVEL_ALLOWED 0, the signal) and
%   'mode', MODE. Errors carry sigmex:CALLER:<reason>.
%
%   Example:
%     [c, l] = wavedec (1:10, 2, 'db1');
%     sigmex_rebuild ('waverec', c, l, {'db1'}, false)   % 1:10
%
%   See also appcoef, waverec.
function a = sigmex_rebuild (caller, c, l, args, level_allowed)
  if numel (args) < 1
    error (['sigmex:' caller ':inputCount'], '%s requires C, L and a wavelet', caller);
  end
  [lo, hi, mode, rest] = sigmex_wavelet_args (caller, 'r', args);
  nmax = sigmex_check_bookkeeping (caller, c, l);
  level = 0;
  if level_allowed
    level = nmax;
    if numel (rest) == 1
      level = rest{1};
      rest = {};
      if ~isnumeric (level) || ~isscalar (level) || level < 0 || level > nmax ...
         || level ~= fix (level)
        error (['sigmex:' caller ':level'], '%s: the level must be a whole number from 0 to %d', ...
               caller, nmax);
      end
    end
  end
  if ~isempty (rest)
    error (['sigmex:' caller ':argument'], '%s: unexpected arguments after the wavelet', caller);
  end
  if ~isa (c, 'double') && ~isa (c, 'single')
    c = double (c);
  end
  if isempty (c)
    c = c(:).';
  end
  % Every level in one call, each the sigmex_upsconv step of the level above, bit for bit.
  a = sigmex_waverec (c, double (l), lo, hi, mode, double (level));
end
