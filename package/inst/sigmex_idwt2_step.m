% sigmex_idwt2_step  One level of 2-D synthesis from four bands, cut to a given size.
%
%   X = sigmex_idwt2_step (CA, CH, CV, CD, LO, HI, MODE, S)
%
%   The columns of CA with CH and of CV with CD are synthesised (sigmex_idwt_along
%   along dimension 1, any band [] left out), then the rows of the two results
%   (dimension 2). Outside 'periodization' every dimension has 2m - numel(LO) + 2
%   values, the mode-free middle of the convolution, of which the central S are
%   kept (one more value dropped at the end than at the start when the surplus is
%   odd); with 'periodization' 2m, of which the first S are kept. S = [] keeps
%   all. MODE is a kernel mode name. The step under idwt2, appcoef2, waverec2 and
%   wrcoef2; the bands are of one size (unchecked).
%
%   Example:
%     [lo, hi] = wfilters ('db1', 'r');
%     sigmex_idwt2_step (ones (2), [], [], [], lo, hi, 'symmetric', [])   % ones (4) / 2
%
%   See also idwt2, sigmex_idwt_along.
function x = sigmex_idwt2_step (ca, ch, cv, cd, lo, hi, mode, s)
  low = pair (ca, ch, lo, hi, mode, 1);
  high = pair (cv, cd, lo, hi, mode, 1);
  x = pair (low, high, lo, hi, mode, 2);
  if ~isempty (s)
    x = keep (x, s, mode);
  end
end

function y = pair (a, d, lo, hi, mode, dim)
  if isempty (a) && isempty (d)
    y = [];
  else
    y = sigmex_idwt_along (a, d, lo, hi, mode, dim);
  end
end

function x = keep (x, s, mode)
  first = [0, 0];
  if ~strcmp (mode, 'periodization')
    first = floor ((size (x) - s) / 2);
  end
  x = x(first(1) + 1:first(1) + s(1), first(2) + 1:first(2) + s(2));
end
