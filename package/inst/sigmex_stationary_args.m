% sigmex_stationary_args  The coefficients and synthesis filters of an iswt or iswt2 call.
%
%   [BANDS, LO, HI] = sigmex_stationary_args (CALLER, COUNT, ARGS)
%
%   ARGS is either the packed coefficients then a wavelet (BANDS = {ARGS{1}}) or
%   COUNT separate coefficient arrays then a wavelet (BANDS their cell); the
%   wavelet is a name or two filters LO_R, HI_R (filters from wfilters (name,
%   'r')). A name after one array, or three numeric arguments in all, mean the
%   packed form. Errors carry sigmex:CALLER:<reason>.
%
%   Example:
%     [bands, lo, hi] = sigmex_stationary_args ('iswt', 2, {ones(2, 4), 'haar'})
%
%   See also iswt, iswt2.
function [bands, lo, hi] = sigmex_stationary_args (caller, count, args)
  names = find (cellfun (@(a) ischar (a) || isa (a, 'string'), args), 1);
  if ~isempty (names)
    first = names;
  elseif numel (args) == 3 || numel (args) == count + 2
    first = numel (args) - 1;
  else
    first = [];
  end
  if isempty (first) || ~(first == 2 || first == count + 1)
    error (['sigmex:' caller ':inputCount'], ['%s: give the coefficients (packed, or %d ' ...
           'arrays) and a wavelet'], caller, count);
  end
  bands = args(1:first - 1);
  [lo, hi, ~, rest] = sigmex_wavelet_args (caller, 'r', args(first:end));
  if ~isempty (rest)
    error (['sigmex:' caller ':argument'], '%s: unexpected arguments after the wavelet', caller);
  end
  for k = 1:numel (bands)
    b = bands{k};
    if ~(isnumeric (b) || islogical (b)) || ~isreal (b) || isempty (b) || issparse (b)
      error (['sigmex:' caller ':coefficients'], '%s: the coefficients must be real arrays', ...
             caller);
    end
    if ~isa (b, 'double') && ~isa (b, 'single')
      bands{k} = double (b);
    end
  end
end
