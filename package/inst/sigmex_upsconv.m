% sigmex_upsconv  Upsample and filter one level of coefficients, keeping a given length.
%
%   Y = sigmex_upsconv (CA, CD, LO, HI, MODE, S)
%
%   The sum of CA upsampled and filtered by LO and CD upsampled and filtered by HI
%   (either may be []), as a row. Outside 'periodization' this is the full
%   convolution, 2*numel(CA) + numel(LO) - 2 values, cut to its central S values
%   when S is given and shorter (one more value dropped at the end than at the
%   start when the surplus is odd); with 'periodization' the 2*numel(CA) values of
%   the periodic synthesis, the first S kept. MODE is a kernel mode name (see
%   sigmex_extension_mode). The step under idwt, appcoef, waverec, wrcoef and
%   upcoef, computed by sigmex_idwt.
%
%   Example:
%     [lo, hi] = wfilters ('db1', 'r');
%     sigmex_upsconv ([1 2], [], lo, hi, 'symmetric', [])   % [1 1 2 2] / sqrt (2)
%
%   See also sigmex_idwt, idwt, upcoef.
function y = sigmex_upsconv (ca, cd, lo, hi, mode, s)
  ca = ca(:).';
  cd = cd(:).';
  m = max (numel (ca), numel (cd));
  taps = numel (lo);
  if strcmp (mode, 'periodization')
    y = sigmex_idwt (ca, cd, lo, hi, mode);
    if ~isempty (s) && s < numel (y)
      y = y(1:s);
    end
    return;
  end
  full = 2 * m + taps - 2;
  if isempty (s) || s > full
    s = full;
  end
  middle = 2 * m - taps + 2;
  if s <= middle
    % The kernel writes the mode-free middle of the convolution, taps - 2 values short of
    % the full one on each end together.
    y = sigmex_idwt (ca, cd, lo, hi, mode);
    first = floor ((middle - s) / 2);
  else
    % The rest of the full convolution: the same kernel on coefficients with p zeros on
    % either side, whose middle starts taps - 2 - 2p values before the full one's start.
    p = ceil ((taps - 2) / 2);
    pad = zeros (1, p, class (ca([])));
    if ~isempty (ca)
      ca = [pad, ca, pad];
    end
    if ~isempty (cd)
      cd = [pad, cd, pad];
    end
    y = sigmex_idwt (ca, cd, lo, hi, mode);
    first = floor ((full - s) / 2) + (2 * p + 2 - taps);
  end
  y = y(first + 1:first + s);
end
