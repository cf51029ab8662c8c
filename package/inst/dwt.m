% dwt  Single-level discrete wavelet transform of a signal of any length (MATLAB's call forms).
%
%   [CA, CD] = dwt (X, WNAME)
%   [CA, CD] = dwt (X, LO_D, HI_D)
%   [CA, CD] = dwt (..., 'mode', MODE)
%
%   X      real vector (double or single; other numeric classes are taken as double)
%   WNAME  a wavelet of wfilters ('haar', 'db4', 'sym8', 'coif3', 'bior4.4', ...)
%   LO_D, HI_D   analysis filters of one length instead
%   MODE   extension mode (see dwtmode); default: dwtmode's, 'sym' unless changed
%
%   X is extended past both ends by MODE, convolved with LO_D and HI_D, and every
%   second value kept (the 2nd, 4th, ... of the full convolution): CA and CD have
%   floor((numel(X) - 1) / 2) + numel(LO_D) / 2 values each, or ceil(numel(X) / 2)
%   with 'per'. They are rows, or columns for a column X, of X's class. The same
%   coefficients as PyWavelets' pywt.dwt with the paired mode (see docs/matlab.md).
%
%   Name clash: the signal package of Octave Forge also has a dwt (one level, no
%   modes). Whichever package was loaded last comes first on the path; this one
%   is the sigmex package's.
%
%   Example:
%     [ca, cd] = dwt ([1 2 3 4 5 6 7], 'db1')   % ca = [3 7 11 14] / sqrt (2)
%     [ca, cd] = dwt (1:7, 'db2', 'mode', 'per');   % 4 values each
%
%   See also idwt, wavedec, dwtmode, wfilters.
function [ca, cd] = dwt (x, varargin)
  if nargin < 2
    error ('sigmex:dwt:inputCount', 'dwt requires a signal and a wavelet');
  end
  [lo, hi, mode, rest] = sigmex_wavelet_args ('dwt', 'd', varargin);
  if ~isempty (rest)
    error ('sigmex:dwt:argument', 'dwt: unexpected arguments after the wavelet');
  end
  x = sigmex_signal ('dwt', x);
  if numel (x) < 2 && any (strcmp (mode, {'reflect', 'antireflect'}))
    error ('sigmex:dwt:shortSignal', 'dwt: the modes ''symw'' and ''asymw'' need two values at least');
  end
  [ca, cd] = sigmex_dwt (x, lo, hi, mode);
end
