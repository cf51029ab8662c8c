% imodwt  Inverse maximal overlap discrete wavelet transform.
%
%   X = imodwt (W)                  sym4, periodic
%   X = imodwt (W, WNAME)
%   X = imodwt (W, LO, HI)
%   X = imodwt (..., 'reflection')  W of modwt (..., 'reflection'): X has half its columns
%
%   W is modwt's (LEV + 1)-by-n matrix. From V_LEV (the last row), each level j =
%   LEV..1 is undone:
%     V_(j-1)(t) = sum_l g(l) V_j(t + s l mod n) + sum_l h(l) W_j(t + s l mod n),
%   s = 2^(j-1), the filters as modwt takes them. imodwt (modwt (x)) = x.
%
%   Example:
%     x = randn (1, 77);
%     max (abs (imodwt (modwt (x, 'db3'), 'db3') - x))   % about 1e-15
%
%   See also modwt, modwtmra.
function x = imodwt (w, varargin)
  if nargin < 1
    error ('sigmex:imodwt:inputCount', 'imodwt requires the coefficients of modwt');
  end
  [g, h, ~, reflect] = sigmex_modwt_args ('imodwt', varargin, false);
  w = modwt_matrix ('imodwt', w, reflect);
  level = size (w, 1) - 1;
  x = w(end, :);
  for j = level:-1:1
    x = sigmex_imodwt_step (x, w(j, :), g, h, j);
  end
  if reflect
    x = x(1:end / 2);
  end
end

function w = modwt_matrix (caller, w, reflect)
  if ~(isnumeric (w) || islogical (w)) || ~isreal (w) || ~ismatrix (w) || size (w, 1) < 2 ...
     || isempty (w) || issparse (w) || (reflect && mod (size (w, 2), 2) ~= 0)
    error (['sigmex:' caller ':coefficients'], ['%s: W must be a real matrix of LEV + 1 rows ' ...
           '(an even column count with ''reflection'')'], caller);
  end
  if ~isa (w, 'double') && ~isa (w, 'single')
    w = double (w);
  end
end
