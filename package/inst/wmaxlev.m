% wmaxlev  The deepest decomposition level with a coefficient free of the boundary.
%
%   LEV = wmaxlev (S, WNAME)
%
%   S      the length of a signal, or the size [rows cols] of an image (the smaller
%          side counts)
%   WNAME  a wavelet of wfilters
%
%   LEV = fix (log2 (min (S) / (F - 1))) for a filter of F taps (numel of wfilters'
%   LO_D), or 0 when that is below 1: the last level at which at least one
%   coefficient owes nothing to the extension mode. Deeper levels are allowed in
%   wavedec but hold mostly boundary effects. The same as PyWavelets'
%   pywt.dwt_max_level (min (S), F).
%
%   Example:
%     wmaxlev (1024, 'haar')        % 10
%     wmaxlev ([512 128], 'db7')    % 3
%
%   See also wavedec, wfilters.
function lev = wmaxlev (s, wname)
  if nargin ~= 2
    error ('sigmex:wmaxlev:inputCount', 'wmaxlev requires a size and a wavelet');
  end
  if ~isnumeric (s) || isempty (s) || any (s(:) < 0)
    error ('sigmex:wmaxlev:size', 'wmaxlev: S must be a length or a size [rows cols]');
  end
  try
    lo = wfilters (wname, 'd');
  catch err
    error ('sigmex:wmaxlev:wavelet', 'wmaxlev: %s', err.message);
  end
  lev = fix (log2 (double (min (s(:))) / (numel (lo) - 1)));
  if lev < 1
    lev = 0;
  end
end
