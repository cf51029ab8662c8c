% waverec2  Multilevel 2-D wavelet reconstruction from wavedec2's [C, S].
%
%   X = waverec2 (C, S, WNAME)
%   X = waverec2 (C, S, LO_R, HI_R)
%   X = waverec2 (..., 'mode', MODE)     default: dwtmode's
%
%   The inverse of wavedec2 with the same wavelet and mode: every level is cut to
%   the size S stores, so X has size S(end,:), odd sizes included. The same as
%   appcoef2 (C, S, ..., 0).
%
%   Example:
%     x = rand (37, 50);
%     [c, s] = wavedec2 (x, 3, 'sym4');
%     max (max (abs (waverec2 (c, s, 'sym4') - x)))   % about 1e-15
%
%   See also wavedec2, appcoef2, idwt2.
function x = waverec2 (c, s, varargin)
  x = sigmex_rebuild2 ('waverec2', c, s, varargin, false);
end
