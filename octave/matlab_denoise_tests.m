% MATLAB's denoisers of the package (thselect, wden, wdenoise) and sigmex_empirical_bayes: the
% threshold rules on data whose thresholds are known, the documented values, the rules against
% plain transcriptions of their definitions, the wiring of the levels, a zero-noise signal kept,
% each method's gain on the standard test signals, and bad inputs with their identifiers.

%!function f = test_signal (name, n)
%!  % Donoho and Johnstone's signals at t = (1:n)'/n, scaled to a standard deviation of 7, as
%!  % bench/compare/denoise_quality.py makes them.
%!  t = (1:n)' / n;
%!  pos = [.1 .13 .15 .23 .25 .40 .44 .65 .76 .78 .81];
%!  switch name
%!    case 'Blocks'
%!      f = sum ([4 -5 3 -4 5 -4.2 2.1 4.3 -3.1 2.1 -4.2] .* (1 + sign (t - pos)) / 2, 2);
%!    case 'Bumps'
%!      w = [.005 .005 .006 .01 .01 .03 .01 .01 .005 .008 .005];
%!      f = sum ([4 5 3 4 5 4.2 2.1 4.3 3.1 5.1 4.2] ./ (1 + abs ((t - pos) ./ w)) .^ 4, 2);
%!    case 'HeaviSine'
%!      f = 4 * sin (4 * pi * t) - sign (t - 0.3) - sign (0.72 - t);
%!    case 'Doppler'
%!      f = sqrt (t .* (1 - t)) .* sin (2 * pi * 1.05 ./ (t + 0.05));
%!  end
%!  f = f * 7 / std (f, 1);
%!endfunction

%!function r = rmse (a, b)
%!  r = sqrt (mean ((a(:) - b(:)) .^ 2));
%!endfunction

%% thselect

%!assert (thselect (randn (1, 1000), 'sqtwolog'), 3.7169, 1e-4)
%!assert (thselect (randn (1, 1000), 'minimaxi'), 2.2163, 1e-4)
%!assert (thselect (randn (1, 32), 'minimaxi'), 0)
%!assert (thselect (randn (1, 33), 'MINIMAXI'), 0.3936 + 0.1829 * log2 (33))
%!assert (thselect ([], 'rigrsure'), 0)
%!assert (thselect (5, 'sqtwolog'), 0)
%!test
%! % SURE by hand: a = [.01 .04 25 36 49], risks 3.05, 1.17, 74.05, ... (times n): k = 2.
%! assert (thselect ([0.1 -0.2 5 -6 7], 'rigrsure'), 0.2, eps)
%! assert (thselect ([1 2 3 10], 'rigrsure'), 1)
%! assert (thselect (single ([1 2 3 10]), 'rigrsure'), 1)
%! assert (isnan (thselect ([1 NaN 3], 'rigrsure')))
%! assert (isnan (thselect ([1 Inf 3], 'heursure')))
%!test
%! % rigrsure against MATLAB's definition as written (risks divided by n, abs sorted, then
%! % squared); heursure is sqtwolog on noise alone and min (rigrsure, sqtwolog), to the bit,
%! % once the energy is beyond the sparsity bound.
%! randn ('state', 5);
%! for n = [2 7 100 1000]
%!   for scale = [1 3]
%!     x = scale * randn (1, n) + (scale > 1) * (rand (1, n) < 0.1) * 6;
%!     sx2 = sort (abs (x)) .^ 2;
%!     risks = (n - 2 * (1:n) + (cumsum (sx2) + (n - 1:-1:0) .* sx2)) / n;
%!     [~, best] = min (risks);
%!     assert (thselect (x, 'rigrsure'), sqrt (sx2(best)), 4 * eps * sqrt (sx2(best)));
%!     eta = (norm (x) ^ 2 - n) / n;
%!     crit = log2 (n) ^ 1.5 / sqrt (n);
%!     u = sqrt (2 * log (n));
%!     if eta < crit
%!       assert (thselect (x, 'heursure'), u);
%!     else
%!       assert (thselect (x, 'heursure'), min (thselect (x, 'rigrsure'), u));
%!     end
%!     assert (thselect (x, 'heursure'), sigmex_threshold_value (x(:), 'sure', 1));
%!   end
%! end
%!assert (thselect (randn (1, 4096), 'heursure'), sqrt (2 * log (4096)))
%!error id=sigmex:thselect:rule thselect (randn (1, 8), 'sure')
%!error id=sigmex:thselect:rule thselect (randn (1, 8), 3)
%!error id=sigmex:thselect:argument thselect ([1i 2], 'rigrsure')
%!error id=sigmex:thselect:argument thselect ({1}, 'rigrsure')
%!error id=sigmex:thselect:inputCount thselect ([1 2])

%% sigmex_empirical_bayes

%!test
%! randn ('state', 2);
%! d = [randn(1, 500), 8 * ones(1, 6), -8 * ones(1, 6)];
%! [y, t, w] = sigmex_empirical_bayes (d, 1);
%! assert (size (y), size (d));
%! assert (0 < w && w < 1 && t > 0);
%! assert (y(abs (d) <= t) == 0);                    % a thresholding rule ...
%! assert (all (y(abs (d) > t) ~= 0));
%! assert (all (abs (y) <= abs (d)) && all (y .* d >= 0));   % ... shrinking towards 0
%! assert (sigmex_empirical_bayes (-d, 1), -y);      % odd
%! assert (y(end), -8 + 0.5, 0.05);                  % x - a, a = 0.5, far out
%! % One more level of noise: the same on D / SIGMA, times SIGMA.
%! [y4, t4, w4] = sigmex_empirical_bayes (4 * d, 4);
%! assert (y4, 4 * y, 1e-12) ; assert (t4, 4 * t, 1e-12); assert (w4, w)
%! assert (sigmex_empirical_bayes (d, 1, 'HARD'), d .* (abs (d) > t));
%! assert (sigmex_empirical_bayes (d, 1, 'soft'), sigmex_threshold (d, t));
%!test
%! [y, t, w] = sigmex_empirical_bayes ([3 -1 0.5], 0);
%! assert ({y, t, w}, {[3 -1 0.5], 0, 1});
%! assert (all (isnan (sigmex_empirical_bayes ([1 NaN 2], 1))));
%! assert (sigmex_empirical_bayes (zeros (0, 3), 1), zeros (0, 3));
%!test
%! % The decimated 'ebayes' of sigmex_denoise is this shrinkage on every level of CircSplit,
%! % with the noise level of the finest details.
%! h = sigmex_filter ('db4');
%! n = 512;
%! randn ('state', 7);
%! t = (1:n)' / n;
%! y = 4 * sin (4 * pi * t) - sign (t - 0.3) - sign (0.72 - t) + 0.5 * randn (n, 1);
%! for L = [0 4]
%!   for rule = {'median', 'hard'}
%!     w = CircSplit (y, L, h);
%!     sigma = sigmex_noise_level (w(n/2+1:n));
%!     for j = L:8
%!       k = 2^j+1:2^(j+1);
%!       w(k) = sigmex_empirical_bayes (w(k), sigma, rule{1});
%!     end
%!     kind = strrep (rule{1}, 'median', 'soft');
%!     got = sigmex_denoise (y, h, 'transform', 'decimated', 'method', 'ebayes', 'level', L, ...
%!                           'threshold', kind);
%!     assert (got, CircJoin (w, L, h));
%!   end
%! end
%!error id=sigmex:sigmex_empirical_bayes:sigma sigmex_empirical_bayes (1, -1)
%!error id=sigmex:sigmex_empirical_bayes:sigma sigmex_empirical_bayes (1, [1 2])
%!error id=sigmex:sigmex_empirical_bayes:rule sigmex_empirical_bayes (1, 1, 'mean')
%!error id=sigmex:sigmex_empirical_bayes:argumentClass sigmex_empirical_bayes (single (1), 1)
%!error id=sigmex:sigmex_empirical_bayes:inputCount sigmex_empirical_bayes (1)

%% wden

%!shared f, y
%! f = test_signal ('HeaviSine', 1000).';
%! randn ('state', 3);
%! y = f + randn (size (f));

%!test
%! % Each level's threshold by its definition; the approximation and the levels past N kept.
%! [c, l] = wavedec (y, 6, 'sym8');
%! for tptr = {'rigrsure', 'heursure', 'sqtwolog', 'minimaxi'}
%!   for scal = {'one', 'sln', 'mln'}
%!     [xd, cxd, lxd, thr] = wden (c, l, tptr{1}, 'h', scal{1}, 4, 'sym8');
%!     assert (lxd, l);
%!     assert (xd, waverec (cxd, lxd, 'sym8'));
%!     assert (cxd(1:sum (l(1:3))), c(1:sum (l(1:3))));     % approximation, levels 6 and 5
%!     for k = 1:4
%!       s = 1;
%!       if strcmp (scal{1}, 'sln'), s = wnoisest (c, l, 1); end
%!       if strcmp (scal{1}, 'mln'), s = wnoisest (c, l, k); end
%!       d = detcoef (c, l, k);
%!       if any (strcmp (tptr{1}, {'sqtwolog', 'minimaxi'}))
%!         want = s * thselect (c, tptr{1});
%!       else
%!         want = s * thselect (d / s, tptr{1});
%!       end
%!       assert (thr(k), want);
%!       assert (detcoef (cxd, lxd, k), d .* (abs (d) > want));
%!     end
%!     % From the signal: the same as from its structure of N levels.
%!     [c4, l4] = wavedec (y, 4, 'sym8');
%!     [xd2, cxd2, lxd2, thr2] = wden (y, tptr{1}, 's', scal{1}, 4, 'sym8');
%!     [xd4, cxd4, lxd4, thr4] = wden (c4, l4, tptr{1}, 's', scal{1}, 4, 'sym8');
%!     assert ({xd2, cxd2, lxd2, thr2}, {xd4, cxd4, lxd4, thr4});
%!   end
%! end
%!test
%! % Soft shrinks what hard keeps by the threshold; both lower the error.
%! [xs, cs, l, thr] = wden (y, 'minimaxi', 's', 'sln', 5, 'sym8');
%! [xh, ch] = wden (y, 'minimaxi', 'h', 'sln', 5, 'sym8');
%! for k = 1:5
%!   dh = detcoef (ch, l, k);
%!   ds = detcoef (cs, l, k);
%!   kept = dh ~= 0;
%!   assert (ds(kept), dh(kept) - sign (dh(kept)) * thr(k), 1e-12);
%!   assert (all (ds(~kept) == 0));
%! end
%! assert (rmse (xs, f) < 0.5 && rmse (xh, f) < 0.5 && rmse (y, f) > 0.9);
%!test
%! % 'sln' and 'mln' follow the noise level (a power of two scales exactly); 'one' does not.
%! for scal = {'sln', 'mln'}
%!   assert (wden (8 * y, 'rigrsure', 's', scal{1}, 4, 'db4'), ...
%!           8 * wden (y, 'rigrsure', 's', scal{1}, 4, 'db4'), 1e-10);
%! end
%! [~, ~, ~, thr] = wden (8 * y, 'sqtwolog', 's', 'one', 3, 'db4');
%! [c, l] = wavedec (y, 3, 'db4');
%! assert (thr, repmat (sqrt (2 * log (numel (c))), 1, 3));
%!test
%! % A column stays a column; no noise, nothing removed.
%! x = kron ([1 5 -2 4 0 3 3 -1], ones (1, 16)).';
%! [xd, cxd] = wden (x, 'heursure', 's', 'mln', 3, 'haar');
%! assert (size (xd), [128 1]);
%! assert (xd, x, 1e-12);
%!error id=sigmex:wden:rule wden (y, 'sure', 's', 'one', 3, 'db4')
%!error id=sigmex:wden:shrink wden (y, 'sqtwolog', 'soft', 'one', 3, 'db4')
%!error id=sigmex:wden:scaling wden (y, 'sqtwolog', 's', 'two', 3, 'db4')
%!error id=sigmex:wden:level wden (y, 'sqtwolog', 's', 'one', 0, 'db4')
%!error id=sigmex:wden:level wden (y, 'sqtwolog', 's', 'one', 2.5, 'db4')
%!error id=sigmex:wden:level [c, l] = wavedec (y, 3, 'db4'); wden (c, l, 'sqtwolog', 's', 'one', 4, 'db4')
%!error id=sigmex:wden:wavelet wden (y, 'sqtwolog', 's', 'one', 3, [1 1])
%!error id=sigmex:wden:bookkeeping wden (1:10, [3 3], 'sqtwolog', 's', 'one', 1, 'db1')
%!error id=sigmex:wden:signal wden ([1i 2], 'sqtwolog', 's', 'one', 1, 'db1')
%!error id=sigmex:wden:inputCount wden (y, 'sqtwolog', 's', 'one', 3)

%% wdenoise

%!test
%! % The defaults, stated.
%! n = 1000;
%! level = min (floor (log2 (n)), wmaxlev (n, 'sym4'));
%! [xd, dc, oc] = wdenoise (y);
%! [xd2, dc2, oc2] = wdenoise (y, level, 'Wavelet', 'sym4', 'DenoisingMethod', 'Bayes', ...
%!                             'ThresholdRule', 'Median', 'NoiseEstimate', 'LevelIndependent');
%! assert ({xd2, dc2, oc2}, {xd, dc, oc});
%! assert (numel (dc), level + 1);
%! % The cells, finest first, the approximation last, as wavedec gives them.
%! [c, l] = wavedec (y, level, 'sym4');
%! assert (oc, [detcoef(c, l, 1:level, 'cells'), {c(1:l(1))}]);
%! assert (dc{end}, oc{end});
%! sigma = wnoisest (c, l, 1);
%! for k = 1:level
%!   assert (dc{k}, sigmex_empirical_bayes (oc{k}, sigma));
%! end
%! assert (xd, waverec ([dc{end:-1:1}], l, 'sym4'));
%!test
%! % Level-dependent noise; the threshold rules of each method, level by level.
%! [c, l] = wavedec (y, 5, 'db4');
%! n = numel (y);
%! rules = {'SURE', @(d, s) s * thselect (d / s, 'rigrsure');
%!          'UniversalThreshold', @(d, s) s * sqrt (2 * log (n));
%!          'Minimax', @(d, s) s * thselect (zeros (1, n), 'minimaxi')};
%! for r = 1:rows (rules)
%!   for rule = {'Soft', 'Hard'}
%!     [~, dc, oc] = wdenoise (y, 5, 'Wavelet', 'db4', 'DenoisingMethod', rules{r, 1}, ...
%!                             'ThresholdRule', rule{1}, 'NoiseEstimate', 'LevelDependent');
%!     for k = 1:5
%!       s = wnoisest (c, l, k);
%!       assert (dc{k}, wthresh (oc{k}, lower (rule{1}(1)), rules{r, 2}(oc{k}, s)));
%!     end
%!   end
%! end
%! [~, dc, oc] = wdenoise (y, 5, 'Wavelet', 'db4', 'ThresholdRule', 'Hard', ...
%!                         'NoiseEstimate', 'leveldependent');
%! for k = 1:5
%!   assert (dc{k}, sigmex_empirical_bayes (oc{k}, wnoisest (c, l, k), 'hard'));
%! end
%!test
%! % FDR: a few large details among noise are the discoveries, hard keeps them as they are;
%! % a stricter rate finds no more of them.
%! randn ('state', 9);
%! x = randn (1, 1024);
%! x(100:100:900) = 40;
%! [~, dc, oc] = wdenoise (x, 1, 'Wavelet', 'haar', 'DenoisingMethod', 'FDR', ...
%!                         'ThresholdRule', 'Hard');
%! kept = dc{1} ~= 0;
%! assert (dc{1}(kept), oc{1}(kept));
%! assert (nnz (kept) >= 9 && nnz (kept) <= 12);
%! [~, dc2] = wdenoise (x, 1, 'Wavelet', 'haar', 'DenoisingMethod', {'FDR', 0.001}, ...
%!                      'ThresholdRule', 'Hard');
%! assert (nnz (dc2{1}) <= nnz (kept) && all (kept(dc2{1} ~= 0)));
%! [~, dc3] = wdenoise (randn (1, 1024), 1, 'DenoisingMethod', 'FDR');
%! assert (nnz (dc3{1}) <= 3);
%!test
%! % BlockJS: blocks of floor (log (n)) details, each scaled by one gain in [0, 1).
%! [~, dc, oc] = wdenoise (y, 3, 'Wavelet', 'db2', 'DenoisingMethod', 'BlockJS');
%! len = floor (log (numel (y)));
%! for k = 1:3
%!   m = numel (oc{k});
%!   for b = 1:len:m
%!     i = b:min (b + len - 1, m);
%!     g = dc{k}(i) ./ oc{k}(i);
%!     assert (all (abs (g - g(1)) < 1e-12) && g(1) >= 0 && g(1) < 1);
%!   end
%! end
%!test
%! % No noise: a signal whose finest details are 0 comes back, with every method.
%! x = kron ([1 5 -2 4 0 3 3 -1 2 2 7 -3 0 0 1 4], ones (1, 2));
%! for m = {'Bayes', 'SURE', 'UniversalThreshold', 'Minimax', 'FDR', 'BlockJS'}
%!   assert (wdenoise (x, 3, 'Wavelet', 'haar', 'DenoisingMethod', m{1}), x, 1e-12);
%! end
%!test
%! % Every method lowers the error on HeaviSine and Doppler (n = 2048, signal-to-noise 7), the
%! % default empirical Bayes on all four signals and beyond the universal threshold's.
%! randn ('state', 11);
%! names = {'Blocks', 'Bumps', 'HeaviSine', 'Doppler'};
%! for s = 1:4
%!   g = test_signal (names{s}, 2048);
%!   z = g + randn (2048, 1);
%!   bayes = rmse (wdenoise (z), g);
%!   assert (bayes < 0.45, '%s: %g', names{s}, bayes);
%!   assert (bayes < rmse (wdenoise (z, 'DenoisingMethod', 'UniversalThreshold'), g));
%!   if s > 2
%!     for m = {'SURE', 'UniversalThreshold', 'Minimax', 'FDR', 'BlockJS'}
%!       e = rmse (wdenoise (z, 'DenoisingMethod', m{1}), g);
%!       assert (e < 0.7, '%s %s: %g', names{s}, m{1}, e);
%!     end
%!   end
%! end
%!test
%! % Columns one by one; a row gives rows; single stays single.
%! X = [y(:), flipud(y(:))];
%! [XD, dc] = wdenoise (X, 4);
%! [x1, d1] = wdenoise (X(:, 1), 4);
%! assert (XD(:, 1), x1);
%! assert (XD(:, 2), wdenoise (X(:, 2), 4));
%! assert (dc{2}(:, 1), d1{2});
%! [xr, dr] = wdenoise (y(:).', 4);
%! assert (xr, x1.');
%! assert (dr{1}, d1{1}.');
%! for m = {'Bayes', 'SURE', 'UniversalThreshold', 'Minimax', 'FDR', 'BlockJS'}
%!   z = y;
%!   z(7) = NaN;                                      % no noise level: all NaN
%!   assert (all (isnan (wdenoise (z, 3, 'DenoisingMethod', m{1}))));
%! end
%! xs = wdenoise (single (y), 4);
%! assert (class (xs), 'single');
%! assert (double (xs), wdenoise (y, 4), 1e-4);
%!error id=sigmex:wdenoise:method wdenoise (y, 'DenoisingMethod', 'Wiener')
%!error id=sigmex:wdenoise:rule wdenoise (y, 'ThresholdRule', 'Mean')
%!error id=sigmex:wdenoise:rule wdenoise (y, 'DenoisingMethod', 'SURE', 'ThresholdRule', 'Median')
%!error id=sigmex:wdenoise:rule wdenoise (y, 'DenoisingMethod', 'BlockJS', 'ThresholdRule', 'Soft')
%!error id=sigmex:wdenoise:rule wdenoise (y, 'DenoisingMethod', 'SURE', 'ThresholdRule', 'James-Stein')
%!error id=sigmex:wdenoise:noiseEstimate wdenoise (y, 'NoiseEstimate', 'Global')
%!error id=sigmex:wdenoise:fdrRate wdenoise (y, 'DenoisingMethod', {'FDR', 0.7})
%!error id=sigmex:wdenoise:level wdenoise (y, 10)
%!error id=sigmex:wdenoise:level wdenoise (y, 0)
%!error id=sigmex:wdenoise:level wdenoise (y, [2 3])
%!error id=sigmex:wdenoise:argument wdenoise (y, 'Wavelet')
%!error id=sigmex:wdenoise:argument wdenoise (y, 'Levels', 3)
%!error id=sigmex:wdenoise:wavelet wdenoise (y, 'Wavelet', 'nosuch')
%!error id=sigmex:wdenoise:signal wdenoise ([1i 2 3])
%!error id=sigmex:wdenoise:signal wdenoise ([])
%!error id=sigmex:wdenoise:shortSignal wdenoise (5)
%!error id=sigmex:wdenoise:inputCount wdenoise ()

%% wdenoise2

%!shared im, noisy
%! im = kron (magic (8), ones (12, 10)) / 64;          % 96 x 80
%! randn ('state', 4);
%! noisy = im + 0.1 * randn (size (im));

%!test
%! % The defaults, stated; each subband shrunk on its own with the finest diagonal's noise.
%! level = min ([floor(log2 (size (im))), wmaxlev(size (im), 'bior4.4')]);
%! [y, dc, oc, s, shifts] = wdenoise2 (noisy);
%! [y2, dc2] = wdenoise2 (noisy, level, 'Wavelet', 'bior4.4', 'DenoisingMethod', 'Bayes', ...
%!                        'ThresholdRule', 'Median', 'NoiseEstimate', 'LevelIndependent', ...
%!                        'CycleSpinning', 0);
%! assert ({y2, dc2}, {y, dc});
%! assert (shifts, [0 0]);
%! [c, s0] = wavedec2 (noisy, level, 'bior4.4');
%! assert ({oc, s}, {c, s0});
%! [~, ~, d1] = detcoef2 ('all', c, s, 1);
%! sigma = sigmex_noise_level (d1(:));
%! for k = 1:level
%!   [h, v, d] = detcoef2 ('all', c, s, k);
%!   [hd, vd, dd] = detcoef2 ('all', dc, s, k);
%!   assert ({hd, vd, dd}, {sigmex_empirical_bayes(h, sigma), sigmex_empirical_bayes(v, sigma), ...
%!                          sigmex_empirical_bayes(d, sigma)});
%! end
%! assert (appcoef2 (dc, s, 'bior4.4'), appcoef2 (c, s, 'bior4.4'));
%! assert (y, waverec2 (dc, s, 'bior4.4'));
%!test
%! % Every method lowers the error (the universal threshold, soft, oversmooths these edges: hard
%! % here); cycle spinning averages the shifted denoisings.
%! before = norm (noisy - im, 'fro');
%! cases = {'Bayes', 'Median', 0.6; 'SURE', 'Soft', 0.6; 'FDR', 'Soft', 0.9;
%!          'UniversalThreshold', 'Hard', 0.8};
%! for k = 1:rows (cases)
%!   y = wdenoise2 (noisy, 'DenoisingMethod', cases{k, 1}, 'ThresholdRule', cases{k, 2});
%!   assert (norm (y - im, 'fro') < cases{k, 3} * before, cases{k, 1});
%! end
%! [y, ~, ~, ~, shifts] = wdenoise2 (noisy, 3, 'Wavelet', 'db2', 'CycleSpinning', 1);
%! assert (shifts, [0 0; 1 0; 0 1; 1 1]);
%! want = zeros (size (im));
%! for k = 1:4
%!   want = want + circshift (wdenoise2 (circshift (noisy, shifts(k, :)), 3, 'Wavelet', 'db2'), ...
%!                            -shifts(k, :)) / 4;
%! end
%! assert (y, want, 1e-12);
%! assert (norm (y - im, 'fro') < norm (wdenoise2 (noisy, 3, 'Wavelet', 'db2') - im, 'fro'));
%!test
%! % No noise: an image whose finest details are 0 comes back; single stays single.
%! x = kron (magic (6), ones (2));
%! for m = {'Bayes', 'SURE', 'UniversalThreshold', 'FDR'}
%!   assert (wdenoise2 (x, 2, 'Wavelet', 'haar', 'DenoisingMethod', m{1}), x, 1e-12);
%! end
%! assert (class (wdenoise2 (single (noisy))), 'single');
%!error id=sigmex:wdenoise2:method wdenoise2 (noisy, 'DenoisingMethod', 'BlockJS')
%!error id=sigmex:wdenoise2:rule wdenoise2 (noisy, 'DenoisingMethod', 'FDR', 'ThresholdRule', 'Median')
%!error id=sigmex:wdenoise2:cycleSpinning wdenoise2 (noisy, 'CycleSpinning', -1)
%!error id=sigmex:wdenoise2:level wdenoise2 (noisy, 7)
%!error id=sigmex:wdenoise2:argument wdenoise2 (noisy, 'Colour', 1)
%!error id=sigmex:wdenoise2:image wdenoise2 (ones (4, 4, 3))
%!error id=sigmex:wdenoise2:image wdenoise2 (1:10)
%!error id=sigmex:wdenoise2:inputCount wdenoise2 ()
