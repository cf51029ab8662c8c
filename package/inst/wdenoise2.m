% wdenoise2  Wavelet denoising of an image, MATLAB's defaults: empirical Bayes with bior4.4.
%
%   IMDEN = wdenoise2 (IM)
%   IMDEN = wdenoise2 (IM, LEVEL)
%   IMDEN = wdenoise2 (..., NAME, VALUE, ...)
%   [IMDEN, DENOISEDCFS, ORIGCFS, S, SHIFTS] = wdenoise2 (...)
%
%   IM     a real greyscale image (a matrix, both sides 2 at least); IMDEN has
%          its size. Single stays single.
%   LEVEL  the levels of wavedec2, 1 .. floor (log2 (min (size (IM)))); default
%          min (floor (log2 (size (IM))), wmaxlev (size (IM), WAVELET)), at least 1
%
%   Options (names and text values are not case-sensitive), as wdenoise's
%   where they share a name:
%     'Wavelet'          a wavelet name of wfilters; default 'bior4.4'
%     'DenoisingMethod'  'Bayes' (default), 'SURE', 'UniversalThreshold' or
%                        'FDR' / {'FDR', Q}, each subband (H, V and D of every
%                        level) shrunk on its own; n, the count of the universal
%                        threshold, is numel (IM)
%     'ThresholdRule'    Bayes: 'Median' (default), 'Mean' (the posterior mean,
%                        see sigmex_posterior_mean: no coefficient set to 0, a
%                        lower error on most images), 'Soft', 'Hard'; the
%                        others: 'Soft' (default) or 'Hard'
%     'NoiseEstimate'    'LevelIndependent' (default): s = median (abs (D_1(:)))
%                        / 0.6745 from the finest diagonal details, for every
%                        subband; 'LevelDependent': each level's s from its own
%                        diagonal details
%     'CycleSpinning'    K >= 0 (default 0): IMDEN is the mean of the (K + 1)^2
%                        denoisings of IM circularly shifted by 0 .. K rows and
%                        0 .. K columns, each shifted back
%
%   The decomposition is wavedec2 (IM, LEVEL, WAVELET) in dwtmode's mode ('sym'
%   unless set); the approximation is kept and IMDEN = waverec2 of the result.
%   DENOISEDCFS and ORIGCFS are wavedec2's C vector of the unshifted image
%   (after and before shrinking), S its bookkeeping; SHIFTS the (K + 1)^2 by 2
%   [rows, columns] shifts averaged.
%
%   Example:
%     im = kron (magic (8), ones (16)) / 64;         % 128 x 128, in [0, 1]
%     noisy = im + 0.1 * randn (size (im));
%     imden = wdenoise2 (noisy);
%     [norm(noisy - im, 'fro'), norm(imden - im, 'fro')]   % the second smaller
%
%   See also wdenoise, wavedec2, waverec2, sigmex_posterior_mean, sigmex_denoise.
function [imden, denoisedcfs, origcfs, s, shifts] = wdenoise2 (im, varargin)
  if nargin < 1
    error ('sigmex:wdenoise2:inputCount', 'wdenoise2 requires an image');
  end
  im = sigmex_image ('wdenoise2', im);
  if any (size (im) < 2)
    error ('sigmex:wdenoise2:image', 'wdenoise2: the image needs two rows and two columns at least');
  end
  deepest = floor (log2 (min (size (im))));
  level = [];
  args = varargin;
  if ~isempty (args) && ~(ischar (args{1}) || isa (args{1}, 'string'))
    level = args{1};
    args = args(2:end);
    if ~isnumeric (level) || ~isscalar (level) || ~(level >= 1) || level ~= fix (level) ...
       || level > deepest
      error ('sigmex:wdenoise2:level', ['wdenoise2: LEVEL must be a whole number from 1 to ' ...
             'floor (log2 (min (size (IM)))) = %d'], deepest);
    end
  end
  % CycleSpinning and the Bayes rule 'Mean' are wdenoise2's own; the rest are wdenoise's.
  spins = 0;
  mean_rule = false;
  k = 1;
  while k < numel (args)
    named = ischar (args{k}) || isa (args{k}, 'string');
    if named && strcmpi (args{k}, 'thresholdrule')
      % The last rule given counts, as for every option.
      mean_rule = (ischar (args{k + 1}) || isa (args{k + 1}, 'string')) ...
                  && strcmpi (args{k + 1}, 'mean');
      if mean_rule
        args(k:k + 1) = [];
      else
        k = k + 2;
      end
    elseif named && strcmpi (args{k}, 'cyclespinning')
      spins = args{k + 1};
      if ~isnumeric (spins) || ~isscalar (spins) || ~(spins >= 0) || spins ~= fix (spins)
        error ('sigmex:wdenoise2:cycleSpinning', ['wdenoise2: ''CycleSpinning'' must be a ' ...
               'whole number not below 0']);
      end
      args(k:k + 1) = [];
    else
      k = k + 2;
    end
  end
  opt = sigmex_denoise_options ('wdenoise2', args, 'bior4.4', ...
                                {'bayes', 'sure', 'universalthreshold', 'fdr'});
  if mean_rule
    if ~strcmp (opt.method, 'bayes')
      error ('sigmex:wdenoise2:rule', 'wdenoise2: the %s method takes the rules soft, hard', ...
             opt.method);
    end
    opt.rule = 'mean';
  end
  if isempty (level)
    level = max (1, min ([floor(log2 (size (im))), wmaxlev(size (im), opt.wavelet)]));
  end

  [r, c] = ndgrid (0:spins, 0:spins);
  shifts = [r(:), c(:)];
  imden = zeros (size (im), class (im));
  for k = 1:rows (shifts)
    shifted = circshift (im, shifts(k, :));
    [y, dc, oc, s] = denoise_once (shifted, level, opt);
    imden = imden + circshift (y, -shifts(k, :));
    if k == 1
      denoisedcfs = dc;
      origcfs = oc;
    end
  end
  imden = imden / rows (shifts);
end

function [y, dc, c, s] = denoise_once (x, level, opt)
  [c, s] = wavedec2 (x, level, opt.wavelet);
  dc = c;
  n = numel (x);
  % The details of the level of S row i (i = 2 .. level + 1, coarse to fine) start after the
  % approximation and the coarser levels, H, V, D in turn.
  counts = prod (s(2:level + 1, :), 2).';
  first = prod (s(1, :)) + [0, cumsum(3 * counts(1:end - 1))] + 1;
  sigma = [];
  for k = 1:level                  % finest first, for the level-independent noise level
    i = level + 1 - k;
    band = @(b) first(i) + (b - 1) * counts(i) + (0:counts(i) - 1);
    if k == 1 || strcmp (opt.noise, 'leveldependent')
      sigma = sigmex_noise_level (double (c(band (3))));
    end
    for b = 1:3
      index = band (b);
      if strcmp (opt.rule, 'mean')
        dc(index) = posterior_mean (c(index), sigma);
      else
        dc(index) = sigmex_shrink_details (c(index), sigma, n, opt);
      end
    end
  end
  y = waverec2 (dc, s, opt.wavelet);
end

function y = posterior_mean (d, sigma)
  if sigma == 0
    y = d;                         % no noise: the prior's weight is 1, the mean x itself
  elseif ~(sigma < Inf)
    y = NaN (size (d), class (d));
  else
    [~, ~, w] = sigmex_empirical_bayes (double (d), sigma);
    y = cast (sigmex_posterior_mean (double (d), sigma, w), class (d));
  end
end
