% wdenoise  Wavelet denoising of signals, MATLAB's defaults: empirical Bayes with sym4.
%
%   XDEN = wdenoise (X)
%   XDEN = wdenoise (X, LEVEL)
%   XDEN = wdenoise (..., NAME, VALUE, ...)
%   [XDEN, DENOISEDCFS, ORIGCFS] = wdenoise (...)
%
%   X      a real vector, or a matrix whose every column is a signal (of N >= 2
%          values); XDEN has X's size. Single stays single.
%   LEVEL  the levels of wavedec, 1 .. floor (log2 (N)); default
%          min (floor (log2 (N)), wmaxlev (N, WAVELET)), at least 1
%
%   Options (names and text values are not case-sensitive):
%     'Wavelet'          a wavelet name of wfilters; default 'sym4'
%     'DenoisingMethod'  how the details of each level are shrunk; the noise
%                        level s of the level (see 'NoiseEstimate') scales each
%                        rule, n below is N:
%        'Bayes' (default)     empirical Bayes: a prior of a point mass at 0 and
%                              a heavy-tailed (Laplace) density, its weight fitted
%                              to the level by marginal maximum likelihood (see
%                              sigmex_empirical_bayes)
%        'SURE'                s * thselect (cD / s, 'rigrsure') per level
%        'UniversalThreshold'  s * sqrt (2 log (n))
%        'Minimax'             s * thselect of n values, 'minimaxi'
%                              (0.3936 + 0.1829 log2 (n), 0 for n <= 32)
%        'FDR' or {'FDR', Q}   false discovery rate Q (0 < Q <= 1/2, default
%                              0.05): with the two-sided p-values
%                              p = erfc (abs (cD / s) / sqrt (2)) of the level,
%                              sorted, k the largest i with p(i) <= Q i / m (m
%                              the level's count), the threshold t is the k-th
%                              largest abs (cD) ('Hard' keeps abs (cD) >= t, the
%                              k discoveries); no such i: every detail goes
%        'BlockJS'             block James-Stein: blocks of L = floor (log (n))
%                              consecutive details of a level (the last one
%                              shorter), each multiplied by
%                              max (0, 1 - 4.50524 * len * s^2 / sum (block .^ 2))
%     'ThresholdRule'    Bayes: 'Median' (default; the posterior median),
%                        'Soft' or 'Hard' (at the posterior median's
%                        threshold); BlockJS: 'James-Stein' (its only rule);
%                        the others: 'Soft' (default) or 'Hard'
%     'NoiseEstimate'    'LevelIndependent' (default): s = median (abs (cD_1))
%                        / 0.6745 from the finest details, for every level;
%                        'LevelDependent': each level its own, from its details
%
%   The decomposition is wavedec (X, LEVEL, WAVELET) in dwtmode's mode ('sym'
%   unless set); only the details are shrunk, the approximation is kept, and
%   XDEN = waverec of the result. DENOISEDCFS and ORIGCFS are cells of LEVEL + 1
%   entries, finest first: the details of levels 1 .. LEVEL, then the
%   approximation; rows for a row X, else columns (one per signal of X).
%
%   Example:
%     t = (1:2048) / 2048;
%     f = 4 * sin (4 * pi * t) - sign (t - 0.3) - sign (0.72 - t);
%     y = f + 0.5 * randn (size (f));
%     xden = wdenoise (y, 5, 'Wavelet', 'sym8');
%     [norm(y - f), norm(xden - f)]          % the second much smaller
%     [~, dcfs, ocfs] = wdenoise (y);        % dcfs{1}: the finest details
%
%   See also wden, thselect, wthresh, wnoisest, wavedec, sigmex_denoise.
function [xden, denoisedcfs, origcfs] = wdenoise (x, varargin)
  if nargin < 1
    error ('sigmex:wdenoise:inputCount', 'wdenoise requires a signal');
  end
  if ~(isnumeric (x) || islogical (x)) || ~isreal (x) || issparse (x) || ndims (x) > 2 ...
     || isempty (x)
    error ('sigmex:wdenoise:signal', 'wdenoise: X must be a real, non-empty vector or matrix');
  end
  if ~isa (x, 'double') && ~isa (x, 'single')
    x = double (x);
  end
  row = isrow (x);
  if row
    x = x.';
  end
  n = size (x, 1);
  if n < 2
    error ('sigmex:wdenoise:shortSignal', 'wdenoise: a signal needs two values at least');
  end
  level = [];
  args = varargin;
  if ~isempty (args) && ~(ischar (args{1}) || isa (args{1}, 'string'))
    level = args{1};
    args = args(2:end);
    if ~isnumeric (level) || ~isscalar (level) || ~(level >= 1) || level ~= fix (level) ...
       || level > floor (log2 (n))
      error ('sigmex:wdenoise:level', ['wdenoise: LEVEL must be a whole number from 1 to ' ...
             'floor (log2 (N)) = %d'], floor (log2 (n)));
    end
  end
  opt = read_options (args);
  if isempty (level)
    level = max (1, min (floor (log2 (n)), wmaxlev (n, opt.wavelet)));
  end

  xden = zeros (size (x), class (x));
  denoisedcfs = cell (1, level + 1);
  origcfs = cell (1, level + 1);
  want_cells = nargout > 1;
  for j = 1:size (x, 2)
    [c, l] = wavedec (x(:, j), level, opt.wavelet);
    ends = cumsum (l(:).');
    cd = c;
    sigma = [];
    for k = 1:level
      last = ends(level + 2 - k);
      index = last - l(level + 2 - k) + 1:last;
      d = c(index);
      if k == 1 || strcmp (opt.noise, 'leveldependent')
        % median (abs (d)) / 0.6745, as wnoisest, in one pass of the core
        sigma = sigmex_noise_level (double (d));
      end
      cd(index) = shrink (d, sigma, n, opt);
      if want_cells
        denoisedcfs{k}(:, j) = cd(index);
        origcfs{k}(:, j) = d;
      end
    end
    if want_cells
      denoisedcfs{end}(:, j) = c(1:l(1));
      origcfs{end}(:, j) = c(1:l(1));
    end
    xden(:, j) = waverec (cd, l, opt.wavelet);
  end
  if row
    xden = xden.';
    denoisedcfs = cellfun (@(v) v.', denoisedcfs, 'UniformOutput', false);
    origcfs = cellfun (@(v) v.', origcfs, 'UniformOutput', false);
  end
end

% The details d of one level, noise level s, signal length n.
function y = shrink (d, s, n, opt)
  cls = class (d);
  d = double (d);
  switch opt.method
    case 'bayes'
      y = sigmex_empirical_bayes (d, s, opt.rule);
    case 'blockjs'
      y = block_james_stein (d, s, n);
    otherwise
      switch opt.method
        case 'sure'
          if s <= sqrt (eps) * max (abs (d))
            t = 0;
          else
            t = s * thselect (d / s, 'rigrsure');
          end
        case 'universalthreshold'
          t = s * sqrt (2 * log (n));
        case 'minimax'
          t = 0;                   % thselect's 'minimaxi' for n values
          if n > 32
            t = s * (0.3936 + 0.1829 * log2 (n));
          end
        case 'fdr'
          t = fdr_threshold (d, s, opt.q);
      end
      if isnan (t)
        y = NaN (size (d));
      elseif strcmp (opt.method, 'fdr') && strcmp (opt.rule, 'hard')
        % The discoveries are the k largest: abs (d) >= t is kept.
        y = d .* (abs (d) >= t);
      else
        y = sigmex_threshold (d, t, opt.rule);   % wthresh's rules, zeros without a sign
      end
  end
  y = cast (y, cls);
end

function t = fdr_threshold (d, s, q)
  m = numel (d);
  a = sort (abs (d(:)), 'descend');
  p = erfc (a / (s * sqrt (2)));
  k = find (p <= q * (1:m).' / m, 1, 'last');
  if isempty (k)
    t = Inf;
  else
    t = a(k);
  end
end

function y = block_james_stein (d, s, n)
  lambda = 4.50524;              % the root of lambda - log (lambda) = 3
  len = max (1, floor (log (n)));
  m = numel (d);
  blocks = ceil (m / len);
  padded = zeros (blocks * len, 1);
  padded(1:m) = d(:);
  energy = sum (reshape (padded, len, blocks) .^ 2, 1);
  counts = [repmat(len, 1, blocks - 1), m - (blocks - 1) * len];
  gain = max (0, 1 - lambda * counts * s ^ 2 ./ energy);
  gain(energy == 0) = 0;
  y = reshape (d(:) .* repelem (gain(:), counts(:)), size (d));
end

function opt = read_options (args)
  opt = struct ('wavelet', 'sym4', 'method', 'bayes', 'rule', '', 'noise', 'levelindependent', ...
                'q', 0.05);
  if mod (numel (args), 2) ~= 0
    error ('sigmex:wdenoise:argument', 'wdenoise: options come as NAME, VALUE pairs');
  end
  for k = 1:2:numel (args)
    name = args{k};
    value = args{k + 1};
    if ~(ischar (name) || isa (name, 'string'))
      error ('sigmex:wdenoise:argument', 'wdenoise: an option name must be text');
    end
    switch lower (char (name))
      case 'wavelet'
        if ~(ischar (value) || isa (value, 'string'))
          error ('sigmex:wdenoise:wavelet', 'wdenoise: ''Wavelet'' must be a wavelet name');
        end
        opt.wavelet = char (value);
      case 'denoisingmethod'
        [opt.method, opt.q] = read_method (value);
      case 'thresholdrule'
        opt.rule = lower (text_of (value, 'rule', '''ThresholdRule'' must be text'));
      case 'noiseestimate'
        opt.noise = lower (text_of (value, 'noiseEstimate', ['''NoiseEstimate'' must be ' ...
                           '''LevelIndependent'' or ''LevelDependent''']));
        if ~any (strcmp (opt.noise, {'levelindependent', 'leveldependent'}))
          error ('sigmex:wdenoise:noiseEstimate', ['wdenoise: ''NoiseEstimate'' must be ' ...
                 '''LevelIndependent'' or ''LevelDependent''']);
        end
      otherwise
        error ('sigmex:wdenoise:argument', 'wdenoise: unknown option ''%s''', char (name));
    end
  end
  try
    wfilters (opt.wavelet, 'd');
  catch err
    error ('sigmex:wdenoise:wavelet', 'wdenoise: %s', err.message);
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
    error ('sigmex:wdenoise:rule', 'wdenoise: the %s method takes the rules %s', opt.method, ...
           strjoin (allowed, ', '));
  end
end

function [method, q] = read_method (value)
  q = 0.05;
  if iscell (value) && numel (value) == 2 && strcmpi (text_of (value{1}, 'method', ''), 'fdr')
    q = value{2};
    if ~isnumeric (q) || ~isscalar (q) || ~isreal (q) || ~(q > 0 && q <= 0.5)
      error ('sigmex:wdenoise:fdrRate', 'wdenoise: the FDR rate Q must be in (0, 1/2]');
    end
    method = 'fdr';
    return;
  end
  methods = {'bayes', 'sure', 'universalthreshold', 'minimax', 'fdr', 'blockjs'};
  method = lower (text_of (value, 'method', ''));
  if ~any (strcmp (method, methods))
    error ('sigmex:wdenoise:method', ['wdenoise: ''DenoisingMethod'' must be ''Bayes'', ' ...
           '''SURE'', ''UniversalThreshold'', ''Minimax'', ''FDR'' (or {''FDR'', Q}) or ' ...
           '''BlockJS''']);
  end
end

function t = text_of (v, reason, message)
  if ischar (v) || isa (v, 'string')
    t = char (v);
  elseif isempty (message)
    t = '';
  else
    error (['sigmex:wdenoise:' reason], 'wdenoise: %s', message);
  end
end
