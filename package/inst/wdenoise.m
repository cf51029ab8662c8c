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
%   approximation; rows for a row X, else columns (one per signal of X). A
%   signal holding a NaN or an infinity has no noise level and comes out NaN.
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
  opt = sigmex_denoise_options ('wdenoise', args, 'sym4', ...
                                {'bayes', 'sure', 'universalthreshold', 'minimax', 'fdr', 'blockjs'});
  if isempty (level)
    level = max (1, min (floor (log2 (n)), wmaxlev (n, opt.wavelet)));
  end

  signals = size (x, 2);
  if signals > 1
    xden = zeros (size (x), class (x));
  end
  denoisedcfs = cell (1, level + 1);
  origcfs = cell (1, level + 1);
  want_cells = nargout > 1;
  level_dependent = strcmp (opt.noise, 'leveldependent');
  for j = 1:signals
    if signals > 1
      [c, l] = wavedec (x(:, j), level, opt.wavelet);
    else
      [c, l] = wavedec (x, level, opt.wavelet);
    end
    ends = cumsum (l(:).');
    if want_cells
      cd = c;
    end
    for k = 1:level
      last = ends(level + 2 - k);
      index = last - l(level + 2 - k) + 1:last;
      d = c(index);
      if k == 1 || level_dependent
        % median (abs (d)) / 0.6745, as wnoisest, in one pass of the core
        sigma = sigmex_noise_level (double (d));
      end
      if want_cells
        cd(index) = sigmex_shrink_details (d, sigma, n, opt);
        denoisedcfs{k}(:, j) = cd(index);
        origcfs{k}(:, j) = d;
      else
        % c itself takes the shrunk details, sparing a copy of every coefficient; d shares
        % c's memory (a slice) and is let go first, so that c is written in place.
        y = sigmex_shrink_details (d, sigma, n, opt);
        d = [];
        c(index) = y;
      end
    end
    if want_cells
      denoisedcfs{end}(:, j) = c(1:l(1));
      origcfs{end}(:, j) = c(1:l(1));
      c = cd;
    end
    if signals > 1
      xden(:, j) = waverec (c, l, opt.wavelet);
    else
      xden = waverec (c, l, opt.wavelet);
      if ~isa (xden, class (x))
        xden = cast (xden, class (x));
      end
    end
  end
  if row
    xden = xden.';
    denoisedcfs = cellfun (@(v) v.', denoisedcfs, 'UniformOutput', false);
    origcfs = cellfun (@(v) v.', origcfs, 'UniformOutput', false);
  end
end
