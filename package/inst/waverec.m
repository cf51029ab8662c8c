% waverec  Multilevel 1-D wavelet reconstruction from wavedec's [C, L].
%
%   X = waverec (C, L, WNAME)
%   X = waverec (C, L, LO_R, HI_R)
%   X = waverec (..., 'mode', MODE)     default: dwtmode's
%
%   The inverse of wavedec with the same wavelet and mode: X has L(end) values
%   (every level is cut to the length L stores, so odd lengths come back as they
%   were), oriented like C. The same as appcoef (C, L, ..., 0).
%
%   Example:
%     x = cumsum (randn (1, 1001));
%     [c, l] = wavedec (x, 5, 'db4');
%     max (abs (waverec (c, l, 'db4') - x))   % about 1e-13
%
%   See also wavedec, appcoef, idwt.
function x = waverec (c, l, varargin)
  x = sigmex_rebuild ('waverec', c, l, varargin, false);
end
