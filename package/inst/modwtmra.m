% modwtmra  Multiresolution analysis of a signal from its maximal overlap wavelet transform.
%
%   MRA = modwtmra (W)                  sym4, periodic
%   MRA = modwtmra (W, WNAME)
%   MRA = modwtmra (W, LO, HI)
%   MRA = modwtmra (..., 'reflection')  W of modwt (..., 'reflection')
%
%   W is modwt's (LEV + 1)-by-n matrix. Row j of MRA (j = 1..LEV) is the detail
%   D_j: imodwt of W with every row but W_j set to zero; the last row is the
%   smooth S_LEV, from V_LEV alone. The rows add up to the signal:
%   sum (modwtmra (modwt (x)), 1) = x. With 'reflection' W has 2n columns and MRA
%   keeps the first n.
%
%   Example:
%     x = sin (0.1 * (1:250)) + 0.1 * randn (1, 250);
%     mra = modwtmra (modwt (x, 'db4', 5), 'db4');     % 6 x 250
%     max (abs (sum (mra, 1) - x))                     % about 1e-15
%
%   See also modwt, imodwt.
function mra = modwtmra (w, varargin)
  if nargin < 1
    error ('sigmex:modwtmra:inputCount', 'modwtmra requires the coefficients of modwt');
  end
  [g, h, ~, reflect] = sigmex_modwt_args ('modwtmra', varargin, false);
  if ~(isnumeric (w) || islogical (w)) || ~isreal (w) || ~ismatrix (w) || size (w, 1) < 2 ...
     || issparse (w) || (reflect && mod (size (w, 2), 2) ~= 0)
    error ('sigmex:modwtmra:coefficients', ['modwtmra: W must be a real matrix of LEV + 1 ' ...
           'rows (an even column count with ''reflection'')']);
  end
  if ~isa (w, 'double') && ~isa (w, 'single')
    w = double (w);
  end
  level = size (w, 1) - 1;
  mra = zeros (size (w), class (w));
  for j = 1:level + 1
    if j <= level
      x = sigmex_imodwt_step ([], w(j, :), g, h, j);
      first = j - 1;
    else
      x = w(end, :);
      first = level;
    end
    for k = first:-1:1
      x = sigmex_imodwt_step (x, [], g, h, k);
    end
    mra(j, :) = x;
  end
  if reflect
    mra = mra(:, 1:end / 2);
  end
end
