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
  % Called on every transform call of a script, where Octave spends tens of microseconds on
  % each function call: the filters of the names asked for before, and the kernel names of the
  % modes, are looked up here without calling wfilters or sigmex_extension_mode again.
  persistent keys banks mode_names kernel_modes
  if isempty (keys)
    keys = {};
    banks = {};
    mode_names = {'zpd', 'sp0', 'sym', 'symh', 'symw', 'asym', 'asymh', 'asymw', 'ppd', ...
                  'sp1', 'spd', 'per'};
    kernel_modes = cellfun (@(m) sigmex_extension_mode (caller, m), mode_names, ...
                            'UniformOutput', false);
  end
  if isempty (args)
    error (['sigmex:' caller ':wavelet'], '%s: give a wavelet name or two filters', caller);
  end
  name = args{1};
  if ischar (name) || isa (name, 'string')
    key = [kind, char(name)];
    hit = find (strcmp (key, keys), 1);
    if isempty (hit)
      try
        [f1, f2] = wfilters (char (name), kind);
      catch err
        error (['sigmex:' caller ':wavelet'], '%s: %s', caller, err.message);
      end
      keys{end + 1} = key;
      banks{end + 1} = {f1, f2};
    else
      [f1, f2] = banks{hit}{:};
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
      mode = kernel_mode (caller, rest{k + 1}, mode_names, kernel_modes);
      rest(k:k + 1) = [];
      break;
    end
  end
  if isempty (mode)
    mode = kernel_mode (caller, dwtmode ('status', 'nodisp'), mode_names, kernel_modes);
  end
end

% sigmex_extension_mode's answer from the table, which holds every name it takes; anything
% else goes to it for its error.
function mode = kernel_mode (caller, name, mode_names, kernel_modes)
  if ischar (name)
    hit = find (strcmpi (name, mode_names), 1);
    if ~isempty (hit)
      mode = kernel_modes{hit};
      return;
    end
  end
  mode = sigmex_extension_mode (caller, name);
end
