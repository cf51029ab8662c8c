% sigmex_wavelet_args  The filters and extension mode of a MATLAB-style wavelet call.
%
%   [F1, F2, MODE, REST] = sigmex_wavelet_args (CALLER, KIND, ARGS)
%
%   ARGS is the cell of arguments after the data: a wavelet name (F1 and F2 from
%   wfilters (NAME, KIND), KIND 'd' for analysis, 'r' for synthesis) or two filter
%   vectors, then anything else. A 'mode', M pair among the rest (any case of
%   'mode') sets the extension mode, otherwise dwtmode's; MODE is its kernel name
%   (see sigmex_extension_mode). REST is what is left, in order. Errors carry
%   sigmex:CALLER:<reason>. Used by dwt, idwt, wavedec and the rest.
%
%   Example:
%     [lo, hi, mode] = sigmex_wavelet_args ('dwt', 'd', {'db2', 'mode', 'per'})
%
%   See also wfilters, dwtmode.
function [f1, f2, mode, rest] = sigmex_wavelet_args (caller, kind, args)
  % Called on every transform step of a script: kept to few statements and calls.
  if isempty (args)
    error (['sigmex:' caller ':wavelet'], '%s: give a wavelet name or two filters', caller);
  end
  name = args{1};
  if ischar (name) || isa (name, 'string')
    try
      [f1, f2] = wfilters (char (name), kind);
    catch err
      error (['sigmex:' caller ':wavelet'], '%s: %s', caller, err.message);
    end
    rest = args(2:end);
  elseif numel (args) >= 2 && isnumeric (name) && isnumeric (args{2}) && isreal (name) ...
         && isreal (args{2}) && isvector (name) && isvector (args{2})
    f1 = double (name(:).');
    f2 = double (args{2}(:).');
    if numel (f1) ~= numel (f2)
      error (['sigmex:' caller ':filters'], '%s: the two filters must have one length', caller);
    end
    rest = args(3:end);
  else
    error (['sigmex:' caller ':wavelet'], '%s: give a wavelet name or two filters', caller);
  end
  mode = '';
  for k = numel (rest):-1:1
    key = rest{k};
    if (ischar (key) || isa (key, 'string')) && strcmpi (key, 'mode')
      if k == numel (rest)
        error (['sigmex:' caller ':mode'], '%s: ''mode'' needs a value', caller);
      end
      mode = sigmex_extension_mode (caller, rest{k + 1});
      rest(k:k + 1) = [];
      break;
    end
  end
  if isempty (mode)
    mode = sigmex_extension_mode (caller, dwtmode ('status', 'nodisp'));
  end
end
