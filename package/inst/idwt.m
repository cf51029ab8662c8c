% idwt  Single-level inverse discrete wavelet transform (MATLAB's call forms).
%
%   X = idwt (CA, CD, WNAME)
%   X = idwt (CA, CD, LO_R, HI_R)
%   X = idwt (..., L)               the central L values
%   X = idwt (..., 'mode', MODE)
%
%   CA, CD  coefficients of one length (dwt's outputs); either may be [], which
%           reconstructs from the other alone
%   WNAME   a wavelet of wfilters; or LO_R, HI_R, synthesis filters of one length
%   L       length of the result: the central L values of the reconstruction (one
%           more value dropped at the end than at the start when the surplus is odd);
%           with 'per' the first L
%   MODE    extension mode; only whether it is 'per' matters here. Default: dwtmode's.
%
%   Without L, X has 2*numel(CA) - numel(LO_R) + 2 values, or 2*numel(CA) with
%   'per', so idwt (dwt (x)) gives x back for even numel(x) and x plus one value
%   for odd: give L = numel(x) then. X is a row (a column for column
%   coefficients) of the coefficients' class.
%
%   Example:
%     x = [3 1 4 1 5 9 2];
%     [ca, cd] = dwt (x, 'sym4');
%     max (abs (idwt (ca, cd, 'sym4', numel (x)) - x))   % about 1e-15
%
%   See also dwt, waverec, upcoef.
function x = idwt (ca, cd, varargin)
  if nargin < 3
    error ('sigmex:idwt:inputCount', 'idwt requires CA, CD and a wavelet');
  end
  [lo, hi, mode, rest] = sigmex_wavelet_args ('idwt', 'r', varargin);
  len = [];
  if numel (rest) == 1 && isnumeric (rest{1}) && isscalar (rest{1}) && rest{1} >= 0 ...
     && rest{1} == fix (rest{1})
    len = double (rest{1});
  elseif ~isempty (rest)
    error ('sigmex:idwt:argument', 'idwt: after the wavelet only a length L and ''mode'' can follow');
  end
  ca = coefficients (ca);
  cd = coefficients (cd);
  if isempty (ca) && isempty (cd)
    error ('sigmex:idwt:noCoefficients', 'idwt requires CA or CD to hold coefficients');
  end
  if ~isempty (ca) && ~isempty (cd) && numel (ca) ~= numel (cd)
    error ('sigmex:idwt:lengths', 'idwt requires CA and CD of one length');
  end
  if ~isempty (ca) && ~isempty (cd) && ~strcmp (class (ca), class (cd))
    ca = single (ca);
    cd = single (cd);
  end
  m = max (numel (ca), numel (cd));
  if isempty (len)
    if strcmp (mode, 'periodization')
      len = 2 * m;
    else
      len = 2 * m - numel (lo) + 2;
    end
  end
  if len < 1
    error ('sigmex:idwt:tooShort', 'idwt requires at least numel (LO_R) / 2 coefficients');
  end
  x = sigmex_upsconv (ca, cd, lo, hi, mode, len);
  given = ca;
  if isempty (given)
    given = cd;
  end
  if size (given, 2) == 1 && numel (given) > 1
    x = x.';
  end
end

function c = coefficients (c)
  if ~(isnumeric (c) || islogical (c)) || ~isreal (c) || ~(isvector (c) || isempty (c))
    error ('sigmex:idwt:coefficients', 'idwt: CA and CD must be real vectors or []');
  end
  if ~isa (c, 'double') && ~isa (c, 'single')
    c = double (c);
  end
end
