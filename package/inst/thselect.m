% thselect  Threshold of a denoising rule for data with unit noise.
%
%   THR = thselect (X, TPTR)
%
%   X     real numeric array, every element counts (n = numel (X)); the noise
%         is taken to be N(0, 1): divide by a noise estimate first (wnoisest)
%   TPTR  'rigrsure'  Stein's unbiased risk estimate (SURE) of soft
%                     thresholding: with a = sort (X(:) .^ 2), the risk at
%                     sqrt (a(k)) is (n - 2k + sum (a(1:k)) + (n - k) a(k)) / n;
%                     THR = sqrt (a(k)) at its first minimum
%         'sqtwolog'  sqrt (2 log (n)), the universal threshold
%         'heursure'  sqtwolog when the data look like noise,
%                     (sum (X(:) .^ 2) - n) / n <= log2 (n) ^ 1.5 / sqrt (n),
%                     else min (rigrsure, sqtwolog) (sigmex_threshold_value's
%                     'sure' rule with SIGMA = 1)
%         'minimaxi'  0.3936 + 0.1829 log2 (n), 0 for n <= 32
%   THR   a nonnegative scalar (0 for empty X; 'rigrsure' and 'heursure' give NaN
%         when X holds a NaN or an infinity).
%
%   Example:
%     x = randn (1, 1000);
%     thselect (x, 'sqtwolog')   % 3.7169
%     thselect (x, 'minimaxi')   % 2.2163
%     thselect (x, 'heursure')   % 3.7169 for pure noise
%
%   See also wden, wdenoise, wthresh, wnoisest.
function thr = thselect (x, tptr)
  if nargin ~= 2
    error ('sigmex:thselect:inputCount', 'thselect requires X and TPTR');
  end
  if ~isnumeric (x) || ~isreal (x) || issparse (x)
    error ('sigmex:thselect:argument', 'thselect: X must be a real numeric array');
  end
  if ~(ischar (tptr) || isa (tptr, 'string'))
    tptr = '';
  end
  x = double (x(:));
  n = numel (x);
  switch lower (char (tptr))
    case 'rigrsure'
      thr = rigrsure (x);
    case 'sqtwolog'
      thr = universal (n);
    case 'heursure'
      if n == 0
        thr = 0;
      else
        thr = sigmex_threshold_value (x, 'sure', 1);
      end
    case 'minimaxi'
      if n <= 32
        thr = 0;
      else
        thr = 0.3936 + 0.1829 * log2 (n);
      end
    otherwise
      error ('sigmex:thselect:rule', ['thselect: TPTR must be ''rigrsure'', ''heursure'', ' ...
             '''sqtwolog'' or ''minimaxi''']);
  end
end

function t = universal (n)
  t = 0;
  if n > 1
    t = sqrt (2 * log (n));
  end
end

% The risk in the order of the operations of sigmex_threshold_value's 'sure' rule (times n),
% so that heursure is min (rigrsure, sqtwolog) to the bit whenever it does not pick sqtwolog.
function t = rigrsure (x)
  n = numel (x);
  if n == 0
    t = 0;
    return;
  end
  if ~all (isfinite (x))
    t = NaN;
    return;
  end
  a = sort (x .* x);
  risk = (n - 2 * (1:n).') + cumsum (a) + (n - 1:-1:0).' .* a;
  [~, k] = min (risk);
  t = sqrt (a(k));
end
