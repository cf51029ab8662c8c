% sigmex_denoise_options  The name-value options of wdenoise and wdenoise2, checked.
%
%   OPT = sigmex_denoise_options (CALLER, ARGS, WAVELET, METHODS)
%
%   ARGS the NAME, VALUE pairs after the data (and level); WAVELET the default
%   wavelet; METHODS the method names CALLER takes, in lower case. OPT has the
%   fields wavelet, method, rule (the method's default when not given), noise
%   ('levelindependent' or 'leveldependent') and q (the FDR rate). Errors carry
%   sigmex:CALLER:<reason>.
%
%   Example:
%     opt = sigmex_denoise_options ('wdenoise', {'Wavelet', 'db4'}, 'sym4', {'bayes'})
%
%   See also wdenoise, wdenoise2, sigmex_shrink_details.
function opt = sigmex_denoise_options (caller, args, wavelet, methods)
  opt = struct ('wavelet', wavelet, 'method', 'bayes', 'rule', '', 'noise', 'levelindependent', ...
                'q', 0.05);
  if mod (numel (args), 2) ~= 0
    error (['sigmex:' caller ':argument'], '%s: options come as NAME, VALUE pairs', caller);
  end
  for k = 1:2:numel (args)
    name = args{k};
    value = args{k + 1};
    if ~(ischar (name) || isa (name, 'string'))
      error (['sigmex:' caller ':argument'], '%s: an option name must be text', caller);
    end
    switch lower (char (name))
      case 'wavelet'
        if ~(ischar (value) || isa (value, 'string'))
          error (['sigmex:' caller ':wavelet'], '%s: ''Wavelet'' must be a wavelet name', caller);
        end
        opt.wavelet = char (value);
      case 'denoisingmethod'
        [opt.method, opt.q] = read_method (caller, value, methods);
      case 'thresholdrule'
        opt.rule = lower (text_of (caller, value, 'rule', '''ThresholdRule'' must be text'));
      case 'noiseestimate'
        opt.noise = lower (text_of (caller, value, 'noiseEstimate', ['''NoiseEstimate'' must be ' ...
                           '''LevelIndependent'' or ''LevelDependent''']));
        if ~any (strcmp (opt.noise, {'levelindependent', 'leveldependent'}))
          error (['sigmex:' caller ':noiseEstimate'], ['%s: ''NoiseEstimate'' must be ' ...
                 '''LevelIndependent'' or ''LevelDependent'''], caller);
        end
      otherwise
        error (['sigmex:' caller ':argument'], '%s: unknown option ''%s''', caller, char (name));
    end
  end
  try
    wfilters (opt.wavelet, 'd');
  catch err
    error (['sigmex:' caller ':wavelet'], '%s: %s', caller, err.message);
  end
  rules = struct ('bayes', {{'median', 'soft', 'hard'}}, 'blockjs', {{'james-stein'}});
  if isfield (rules, opt.method)
    allowed = rules.(opt.method);
  else
    allowed = {'soft', 'hard'};
  end
  if isempty (opt.rule)
    opt.rule = allowed{1};
  elseif ~any (strcmp (opt.rule, allowed))
    error (['sigmex:' caller ':rule'], '%s: the %s method takes the rules %s', caller, opt.method, ...
           strjoin (allowed, ', '));
  end
end

function [method, q] = read_method (caller, value, methods)
  q = 0.05;
  if iscell (value) && numel (value) == 2 && strcmpi (text_of (caller, value{1}, 'method', ''), 'fdr')
    q = value{2};
    if ~isnumeric (q) || ~isscalar (q) || ~isreal (q) || ~(q > 0 && q <= 0.5)
      error (['sigmex:' caller ':fdrRate'], '%s: the FDR rate Q must be in (0, 1/2]', caller);
    end
    method = 'fdr';
    return;
  end
  method = lower (text_of (caller, value, 'method', ''));
  if ~any (strcmp (method, methods))
    names = {'Bayes', 'SURE', 'UniversalThreshold', 'Minimax', 'FDR', 'BlockJS'};
    names = names(ismember (lower (names), methods));
    error (['sigmex:' caller ':method'], '%s: ''DenoisingMethod'' must be one of %s', caller, ...
           strjoin (names, ', '));
  end
end

function t = text_of (caller, v, reason, message)
  if ischar (v) || isa (v, 'string')
    t = char (v);
  elseif isempty (message)
    t = '';
  else
    error (['sigmex:' caller ':' reason], '%s: %s', caller, message);
  end
end
