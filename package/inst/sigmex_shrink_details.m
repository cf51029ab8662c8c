% sigmex_shrink_details  One set of details shrunk by a method of wdenoise.
%
%   Y = sigmex_shrink_details (D, S, N, OPT)
%
%   D    the details of one level (or one subband of an image), S their noise
%        level, N the number of values of the signal (or image); OPT the options
%        sigmex_denoise_options read: OPT.method, OPT.rule, OPT.q. Y has D's size
%        and class. The rules are those wdenoise's help states.
%
%   Example:
%     opt = sigmex_denoise_options ('wdenoise', {'DenoisingMethod', 'SURE'}, 'sym4', {'sure'});
%     y = sigmex_shrink_details (randn (1, 512), 1, 1024, opt);
%
%   See also wdenoise, wdenoise2, sigmex_denoise_options.
function y = sigmex_shrink_details (d, s, n, opt)
  cls = class (d);
  if ~isa (d, 'double')
    d = double (d);
  end
  if ~(s >= 0 && s < Inf)
    % A NaN or an infinity in the signal: no noise level, no estimate.
    y = NaN (size (d), cls);
    return;
  end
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
  if ~isa (y, cls)
    y = cast (y, cls);
  end
end

function t = fdr_threshold (d, s, q)
  if s == 0
    t = 0;                   % no noise: every detail is a discovery
    return;
  end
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
