% sigmex_modwt_args  The filters, level and boundary of a modwt, imodwt or modwtmra call.
%
%   [G, H, LEVEL, REFLECT] = sigmex_modwt_args (CALLER, ARGS, LEVEL_ALLOWED)
%
%   ARGS, after the data: optionally a wavelet name (default 'sym4') or two
%   filters LO, HI (a scaling and a wavelet filter of one even length), then (when
%   LEVEL_ALLOWED) a level, and 'reflection' or 'periodic' anywhere after the
%   data. G and H are the MODWT filters: the synthesis filters of wfilters (name,
%   'r') (or LO, HI as given) divided by sqrt(2). LEVEL is [] when not given.
%   Errors carry sigmex:CALLER:<reason>.
%
%   Example:
%     [g, h, level, reflect] = sigmex_modwt_args ('modwt', {'db2', 3, 'reflection'}, true)
%
%   See also modwt, imodwt, modwtmra.
function [g, h, level, reflect] = sigmex_modwt_args (caller, args, level_allowed)
  reflect = false;
  texts = cellfun (@(a) ischar (a) || isa (a, 'string'), args);
  boundary = false (size (args));
  for k = find (texts)
    if any (strcmpi (char (args{k}), {'reflection', 'periodic'}))
      boundary(k) = true;
      reflect = strcmpi (char (args{k}), 'reflection');
    end
  end
  args = args(~boundary);
  name = 'sym4';
  if ~isempty (args) && (ischar (args{1}) || isa (args{1}, 'string'))
    name = char (args{1});
    args = args(2:end);
  elseif numel (args) >= 2 && isnumeric (args{1}) && isnumeric (args{2}) ...
         && numel (args{1}) > 1 && numel (args{2}) > 1
    name = args(1:2);
    args = args(3:end);
  end
  if iscell (name)
    [lo, hi] = deal (double (name{1}(:).'), double (name{2}(:).'));
    if numel (lo) ~= numel (hi) || mod (numel (lo), 2) ~= 0 || ~isreal (lo) || ~isreal (hi)
      error (['sigmex:' caller ':filters'], ['%s: the filters must be real, of one even ' ...
             'length'], caller);
    end
  else
    try
      [lo, hi] = wfilters (name, 'r');
    catch err
      error (['sigmex:' caller ':wavelet'], '%s: %s', caller, err.message);
    end
  end
  g = lo / sqrt (2);
  h = hi / sqrt (2);
  level = [];
  if level_allowed && numel (args) == 1
    level = args{1};
    if ~isnumeric (level) || ~isscalar (level) || level < 1 || level ~= fix (level) || level > 62
      error (['sigmex:' caller ':level'], '%s: the level must be a positive whole number', caller);
    end
    args = {};
  end
  if ~isempty (args)
    error (['sigmex:' caller ':argument'], '%s: unexpected arguments', caller);
  end
end
