% wfilters  The four filters of a wavelet, as MATLAB's Wavelet Toolbox gives them.
%
%   [LO_D, HI_D, LO_R, HI_R] = wfilters (WNAME)   analysis and synthesis filters
%   [F1, F2] = wfilters (WNAME, TYPE)
%       TYPE 'd': LO_D, HI_D      'r': LO_R, HI_R
%            'l': LO_D, LO_R      'h': HI_D, HI_R
%
%   WNAME: 'haar', 'db1' .. 'db38', 'sym2' .. 'sym20', 'coif1' .. 'coif17',
%   'biorN.M' and 'rbioN.M' (N.M = 1.1 1.3 1.5 2.2 2.4 2.6 2.8 3.1 3.3 3.5 3.7
%   3.9 4.4 5.5 6.8), 'dmey': sigmex's filter catalogue (sigmex_filter), each
%   tap the double nearest its exact value. The filters are rows, in MATLAB's
%   (and PyWavelets') layout: LO_D is LO_R reversed for the orthogonal families,
%   HI_R(k) = (-1)^(k-1) LO_D(k) and HI_D(k) = -(-1)^(k-1) LO_R(k); the
%   biorthogonal pairs are zero-padded to one even length, as MATLAB pads them.
%   MATLAB's tables agree with these to within their own rounding (up to 1e-11
%   for some symlets). 'dmey', the discrete Meyer wavelet, is a tabulated FIR
%   approximation: these are PyWavelets' 62 taps (one zero, then 61 symmetric
%   ones), not MATLAB's 102, so its filters and results differ from MATLAB's;
%   it reconstructs to about 3e-3, not to rounding. MATLAB also has db39-db45
%   and sym21-sym45, which sigmex's catalogue does not.
%
%   Example:
%     [lo_d, hi_d, lo_r, hi_r] = wfilters ('db2');
%     lo_r * sqrt (2)            % 0.6830 1.1830 0.3170 -0.1830
%     [lo_d, lo_r] = wfilters ('bior2.2', 'l');   % 6 taps each
%
%   See also dwt, wavedec, sigmex_filter.
function [f1, f2, f3, f4] = wfilters (wname, type)
  if nargin < 1 || nargin > 2
    error ('sigmex:wfilters:inputCount', 'wfilters takes a wavelet name and an optional type');
  end
  if isa (wname, 'string')
    wname = char (wname);
  end
  if ~ischar (wname) || ~isrow (wname)
    error ('sigmex:wfilters:unknownName', 'wfilters requires a wavelet name such as ''db4''');
  end
  name = lower (wname);
  % The four filters of the names asked for before, as MATLAB code asks for the same few
  % wavelets over and over (dwt and wavedec by name call wfilters on every call).
  persistent known banks
  if isempty (known)
    known = {};
    banks = {};
  end
  hit = find (strcmp (name, known), 1);
  if ~isempty (hit)
    [lo_d, hi_d, lo_r, hi_r] = banks{hit}{:};
  else
    [lo_d, hi_d, lo_r, hi_r] = bank_of (name, wname);
    known{end + 1} = name;
    banks{end + 1} = {lo_d, hi_d, lo_r, hi_r};
  end
  if nargin < 2
    [f1, f2, f3, f4] = deal (lo_d, hi_d, lo_r, hi_r);
    return;
  end
  switch lower (char (type))
    case 'd'
      [f1, f2] = deal (lo_d, hi_d);
    case 'r'
      [f1, f2] = deal (lo_r, hi_r);
    case 'l'
      [f1, f2] = deal (lo_d, lo_r);
    case 'h'
      [f1, f2] = deal (hi_d, hi_r);
    otherwise
      error ('sigmex:wfilters:type', 'wfilters: the type must be ''d'', ''r'', ''l'' or ''h''');
  end
end

function [lo_d, hi_d, lo_r, hi_r] = bank_of (name, wname)
  pair = regexp (name, '^(bior|rbio)(\d+)\.(\d+)$', 'tokens', 'once');
  try
    if isempty (pair)
      lo_r = sigmex_filter (name);
      lo_d = fliplr (lo_r);
    else
      [a, b] = sigmex_filter (name);
      n = str2double (pair{2});
      m = str2double (pair{3});
      if n == 1
        len = 2 * m;
      else
        len = 2 * m + 2;
      end
      lo_d = placed (a, len, floor (len / 2));
      lo_r = placed (b, len, floor (len / 2) - 1);
    end
  catch
    error ('sigmex:wfilters:unknownName', ['wfilters knows no wavelet ''%s''; the families ' ...
           'are haar, db1-db38, sym2-sym20, coif1-coif17, bior1.1-bior6.8, rbio1.1-rbio6.8 ' ...
           'and dmey'], ...
           wname);
  end
  signs = (-1) .^ (0:numel (lo_r) - 1);
  hi_d = -signs .* lo_r;
  hi_r = signs .* lo_d;
end

% A biorthogonal filter from sigmex's odd-length, centred form (an even filter behind one
% zero) in LEN taps: an odd filter centred on tap CENTRE (0-based), an even one on the middle.
function out = placed (f, len, centre)
  if f(1) == 0
    f = f(2:end);
  end
  if mod (numel (f), 2) == 0
    start = (len - numel (f)) / 2;
  else
    start = centre - (numel (f) - 1) / 2;
  end
  out = zeros (1, len);
  out(start + 1:start + numel (f)) = f;
end
