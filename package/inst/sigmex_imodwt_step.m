% sigmex_imodwt_step  One level of the inverse MODWT, periodic, any length.
%
%   V = sigmex_imodwt_step (VJ, WJ, G, H, J)
%
%   VJ, WJ: the scaling and wavelet coefficients of level J (rows of one length N,
%   either may be [] for zeros); G, H the MODWT filters. V is the level J - 1
%   scaling row:
%     V(t) = sum_l G(l) VJ(t + 2^(J-1) l mod N) + sum_l H(l) WJ(t + 2^(J-1) l mod N),
%   computed as the stationary analysis (sigmex_swt_along) with the filters
%   reversed, moved back by its alignment. The step under imodwt and modwtmra.
%
%   Example:
%     [g, h] = sigmex_modwt_args ('imodwt', {'haar'}, false);
%     sigmex_imodwt_step ([1 1 1 1], [], g, h, 1)   % [1 1 1 1]
%
%   See also imodwt, modwtmra, sigmex_swt_along.
function v = sigmex_imodwt_step (vj, wj, g, h, j)
  taps = numel (g);
  s = 2 ^ (j - 1);
  % The stationary kernel reads x(p + floor(F s / 2) - k s); with the taps reversed that is
  % x(p + l s - (F - 1) s + floor(F s / 2)), so its output stands that far from V's.
  shift = floor (taps * s / 2) - (taps - 1) * s;
  v = [];
  if ~isempty (vj)
    [v, ~] = sigmex_swt_along (vj, fliplr (g), fliplr (h), j, 2);
  end
  if ~isempty (wj)
    [~, w] = sigmex_swt_along (wj, fliplr (g), fliplr (h), j, 2);
    if isempty (v)
      v = w;
    else
      v = v + w;
    end
  end
  v = circshift (v, [0, mod(shift, size(v, 2))]);
end
