% appcoef  The approximation at one level, rebuilt from a wavedec structure.
%
%   A = appcoef (C, L, WNAME)         the coarsest approximation, cA_N
%   A = appcoef (C, L, WNAME, LEVEL)  the approximation at LEVEL, 0 <= LEVEL <= N
%   A = appcoef (C, L, LO_R, HI_R)    synthesis filters instead of a name
%   A = appcoef (C, L, LO_R, HI_R, LEVEL)
%   A = appcoef (..., 'mode', MODE)   extension mode (only 'per' or not matters);
%                                     default: dwtmode's
%
%   C, L come from wavedec with the same wavelet and mode, N = numel(L) - 2. From
%   cA_N, each level down to LEVEL + 1 is undone with idwt of the approximation
%   and that level's details, cut to the length L stores for it; LEVEL 0 is the
%   signal itself (the same as waverec). A is oriented like C.
%
%   Example:
%     x = randn (1, 200);
%     [c, l] = wavedec (x, 4, 'sym4');
%     a2 = appcoef (c, l, 'sym4', 2);       % numel (a2) == l(4)
%     max (abs (appcoef (c, l, 'sym4', 0) - x))   % about 1e-15
%
%   See also wavedec, waverec, detcoef, wrcoef.
function a = appcoef (c, l, varargin)
  a = sigmex_rebuild ('appcoef', c, l, varargin, true);
end
