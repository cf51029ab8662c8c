% wthresh  Soft or hard thresholding.
%
%   Y = wthresh (X, SORH, T)
%
%   X     array of any size (numeric)
%   SORH  's' soft: Y = sign (X) .* max (abs (X) - T, 0)
%         'h' hard: Y = X .* (abs (X) > T), so values with abs (X) == T become 0
%         (MATLAB's rule; PyWavelets' hard threshold keeps them)
%   T     threshold, a scalar not below 0 (or an array of X's size)
%
%   Example:
%     wthresh ([-3 -1 0 1 2 3], 's', 1)   % [-2 0 0 0 1 2]
%     wthresh ([-3 -1 0 1 2 3], 'h', 1)   % [-3 0 0 0 2 3]
%
%   See also wnoisest, sigmex_threshold.
function y = wthresh (x, sorh, t)
  if nargin ~= 3
    error ('sigmex:wthresh:inputCount', 'wthresh requires X, SORH and T');
  end
  if ~isnumeric (t) || ~isreal (t) || any (t(:) < 0) || any (isnan (t(:))) ...
     || ~(isscalar (t) || isequal (size (t), size (x)))
    error ('sigmex:wthresh:threshold', ['wthresh: T must be a threshold not below 0, a ' ...
           'scalar or of the size of X']);
  end
  if ~(ischar (sorh) || isa (sorh, 'string'))
    sorh = '';
  end
  switch lower (char (sorh))
    case 's'
      y = sign (x) .* max (abs (x) - t, 0);
    case 'h'
      y = x .* (abs (x) > t);
    otherwise
      error ('sigmex:wthresh:rule', 'wthresh: SORH must be ''s'' or ''h''');
  end
end
