% appcoef2  The 2-D approximation at one level, rebuilt from a wavedec2 structure.
%
%   A = appcoef2 (C, S, WNAME)          the coarsest approximation, A_N
%   A = appcoef2 (C, S, WNAME, LEVEL)   the approximation at LEVEL, 0 <= LEVEL <= N
%   A = appcoef2 (C, S, LO_R, HI_R)     synthesis filters instead of a name
%   A = appcoef2 (C, S, LO_R, HI_R, LEVEL)
%   A = appcoef2 (..., 'mode', MODE)    default: dwtmode's (only 'per' or not matters)
%
%   C, S come from wavedec2 with the same wavelet and mode, N = size(S, 1) - 2.
%   From A_N, each level down to LEVEL + 1 is undone with idwt2 and that level's
%   details, cut to the size S stores; LEVEL 0 is the image itself.
%
%   Example:
%     x = rand (40, 30);
%     [c, s] = wavedec2 (x, 3, 'db2');
%     a1 = appcoef2 (c, s, 'db2', 1);    % size (a1) == s(4, :)
%
%   See also wavedec2, waverec2, detcoef2, wrcoef2.
function a = appcoef2 (c, s, varargin)
  a = sigmex_rebuild2 ('appcoef2', c, s, varargin, true);
end
