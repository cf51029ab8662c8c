% sigmex_rebuild2  The approximation at one level of a wavedec2 structure (appcoef2, waverec2).
%
%   A = sigmex_rebuild2 (CALLER, C, S, ARGS, LEVEL_ALLOWED)
%
%   ARGS: a wavelet name or LO_R, HI_R, then (when LEVEL_ALLOWED) an optional level,
%   and an optional 'mode', M pair. From A_N, each level down to LEVEL + 1 is
%   undone by one 2-D synthesis step with that level's details, cut to the size S
%   stores for the level below; LEVEL defaults to N (appcoef2) or is 0 (waverec2).
%   Errors carry sigmex:CALLER:<reason>.
%
%   Example:
%     [c, s] = wavedec2 (magic (8), 2, 'db1');
%     sigmex_rebuild2 ('waverec2', c, s, {'db1'}, false)   % magic (8)
%
%   See also appcoef2, waverec2, sigmex_idwt2_step.
function a = sigmex_rebuild2 (caller, c, s, args, level_allowed)
  if numel (args) < 1
    error (['sigmex:' caller ':inputCount'], '%s requires C, S and a wavelet', caller);
  end
  [lo, hi, mode, rest] = sigmex_wavelet_args (caller, 'r', args);
  nmax = sigmex_check_bookkeeping2 (caller, c, s);
  level = 0;
  if level_allowed
    level = nmax;
    if numel (rest) == 1
      level = rest{1};
      rest = {};
    end
  end
  if ~isempty (rest)
    error (['sigmex:' caller ':argument'], '%s: unexpected arguments after the wavelet', caller);
  end
  if ~isnumeric (level) || ~isscalar (level) || level < 0 || level > nmax || level ~= fix (level)
    error (['sigmex:' caller ':level'], '%s: the level must be a whole number from 0 to %d', ...
           caller, nmax);
  end
  if ~isa (c, 'double') && ~isa (c, 'single')
    c = double (c);
  end
  if level == 0
    % The whole image: every level in one gateway call.
    a = sigmex_waverec2 (c, s, lo, hi, mode);
    return;
  end
  count = prod (s(1, :));
  a = reshape (c(1:count), s(1, :));
  pos = count;
  for k = nmax:-1:level + 1
    i = nmax - k + 2;
    count = prod (s(i, :));
    h = reshape (c(pos + 1:pos + count), s(i, :));
    v = reshape (c(pos + count + 1:pos + 2 * count), s(i, :));
    d = reshape (c(pos + 2 * count + 1:pos + 3 * count), s(i, :));
    pos = pos + 3 * count;
    a = sigmex_idwt2_step (a, h, v, d, lo, hi, mode, s(i + 1, :));
  end
end
