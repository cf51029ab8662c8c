% sigmex_threshold, sigmex_noise_level, sigmex_threshold_value and sigmex_denoise in Octave:
% small cases, the denoising against plain transcriptions over the modules, and quality.

%!assert (sigmex_threshold ([-3 -1 0 1 2 2.5], 2), [-1 0 0 0 0 0.5])
%!assert (sigmex_threshold ([-3 -1 0 1 2 2.5], 2, 'hard'), [-3 0 0 0 0 2.5])
%!assert (sigmex_threshold ([-3 -1 0 1 2 2.5]', 2, 'H'), [-3 0 0 0 0 2.5]')
%!assert (sigmex_threshold ([-3 3; 1 -1], [1 2; 0 4]), [-2 1; 1 0])
%!assert (sigmex_threshold ([1 NaN], 0.5), [0.5 NaN])
%!assert (sigmex_threshold (zeros (0, 3), 1), zeros (0, 3))
%!error <two or three input arguments> sigmex_threshold (1)
%!error id=sigmex:sigmex_threshold:negativeThreshold sigmex_threshold (1, -1)
%!error id=sigmex:sigmex_threshold:negativeThreshold sigmex_threshold (1, NaN)
%!error id=sigmex:sigmex_threshold:thresholdSize sigmex_threshold ([1 2 3], [1 2])
%!error id=sigmex:sigmex_threshold:kind sigmex_threshold (1, 1, 'medium')
%!error id=sigmex:sigmex_threshold:argumentClass sigmex_threshold (single (1), 1)
%!error id=sigmex:sigmex_threshold:argumentClass sigmex_threshold (1i, 1)

%!assert (sigmex_noise_level ([1 -2 3]), 2 / 0.6745)
%!assert (sigmex_noise_level ([1 -4; 2 3]), 2.5 / 0.6745)
%!assert (isnan (sigmex_noise_level ([])))
%!assert (isnan (sigmex_noise_level ([1 NaN 2])))
%!test
%! randn ('state', 3);
%! d = 2 * randn (1001, 1);
%! assert (sigmex_noise_level (d), median (abs (d)) / 0.6745);
%!error id=sigmex:sigmex_noise_level:inputCount sigmex_noise_level (1, 2)

%!assert (sigmex_threshold_value ([1 2 3 10], 'sure', 1), 1)
%!assert (sigmex_threshold_value ([2 -4 6 20], 'SURE', 2), 2)
%!assert (sigmex_threshold_value ([0.1 -0.2 0.3 0.1], 'sure', 1), sqrt (2 * log (4)), 1e-15)
%!assert (sigmex_threshold_value (ones (1, 1024), 'universal', 2), 2 * sqrt (2 * log (1024)))
%!assert (sigmex_threshold_value ([3 -3 3 -3], 'bayes', 2), 4 / sqrt (5), 1e-15)
%!assert (sigmex_threshold_value ([3 -3 3 -3], 'bayes', 3), 3)
%!assert (sigmex_threshold_value ([1 -2 3], 'universal'), 2 / 0.6745 * sqrt (2 * log (3)))
%!error id=sigmex:sigmex_threshold_value:rule sigmex_threshold_value (1, 'minimax', 1)
%!error id=sigmex:sigmex_threshold_value:sigma sigmex_threshold_value (1, 'sure', -1)
%!error id=sigmex:sigmex_threshold_value:sigma sigmex_threshold_value (1, 'sure', [1 2])

%!shared h, f, y, n
%! h = sigmex_filter ('db4');
%! n = 512;
%! t = (1:n)' / n;
%! f = 4 * sin (4 * pi * t) - sign (t - 0.3) - sign (0.72 - t);
%! randn ('state', 7);
%! y = f + 0.5 * randn (n, 1);

%!test
%! % Decimated: CircSplit, one threshold per level, CircJoin.
%! J = 9;
%! for L = [0 4 8]
%!   for rule = {'sure', 'bayes'}
%!     w = CircSplit (y, L, h);
%!     sigma = sigmex_noise_level (w(n/2+1:n));
%!     for j = L:J-1
%!       k = 2^j+1:2^(j+1);
%!       w(k) = sigmex_threshold (w(k), sigmex_threshold_value (w(k), rule{1}, sigma));
%!     end
%!     [got, used] = sigmex_denoise (y, h, 'transform', 'decimated', 'method', rule{1}, 'level', L);
%!     assert (used, sigma);
%!     assert (got, CircJoin (w, L, h));
%!   end
%! end

%!test
%! % Translation-invariant: the mean over all circular shifts of decimated denoising, each
%! % level thresholded once from the details of every shift.
%! L = 6; J = 9; x = y(1:2^J);
%! spins = 2^(J-L);
%! W = zeros (2^J, spins);
%! for k = 1:spins
%!   W(:, k) = CircSplit (circshift (x, k - 1), L, h);
%! end
%! [~, sigma] = sigmex_denoise (x, h, 'level', L);
%! for j = L:J-1
%!   k = 2^j+1:2^(j+1);
%!   all_shifts = W(k, 1:2^(J-j));
%!   W(k, :) = sigmex_threshold (W(k, :), sigmex_threshold_value (all_shifts, 'sure', sigma));
%! end
%! mean_of_spins = zeros (size (x));
%! for k = 1:spins
%!   mean_of_spins += circshift (CircJoin (W(:, k), L, h), 1 - k) / spins;
%! end
%! assert (sigmex_denoise (x, h, 'level', L), mean_of_spins, 1e-12);

%!test
%! % Quality: every transform and rule removes much of the noise.
%! noisy = sqrt (mean ((y - f) .^ 2));
%! for tr = {'ti', 'decimated'}
%!   for rule = {'sure', 'bayes', 'universal', 'ebayes'}
%!     for kind = {'soft', 'hard'}
%!       [g, sigma] = sigmex_denoise (y, 'db4', 'transform', tr{1}, 'method', rule{1}, 'threshold', kind{1});
%!       assert (sqrt (mean ((g - f) .^ 2)) < 0.6 * noisy);
%!       assert (abs (sigma - 0.5) < 0.05);
%!     end
%!   end
%! end

%!test
%! % Empirical Bayes, decimated: each detail becomes its posterior median, so it keeps its sign
%! % and shrinks, the small ones to 0 exactly; the coarse values stay. 'hard' keeps the
%! % details beyond one threshold per level as they are.
%! L = 4; J = 9; counts = [0 0];
%! w = CircSplit (y, L, h);
%! soft = CircSplit (sigmex_denoise (y, h, 'method', 'ebayes', 'transform', 'decimated', 'level', L), L, h);
%! hard = CircSplit (sigmex_denoise (y, h, 'method', 'EBAYES', 'transform', 'decimated', 'level', L, 'threshold', 'hard'), L, h);
%! assert (soft(1:2^L), w(1:2^L), 1e-12);
%! for j = L:J-1
%!   k = 2^j+1:2^(j+1);
%!   kept = abs (hard(k)) > 1e-9;
%!   assert (hard(k)(kept), w(k)(kept), 1e-12);
%!   if (any (kept) && any (! kept))
%!     assert (min (abs (w(k)(kept))) > max (abs (w(k)(! kept))));
%!   end
%!   moved = abs (soft(k)) > 1e-9;
%!   assert (all (sign (soft(k)(moved)) == sign (w(k)(moved))));
%!   assert (all (abs (soft(k)) <= abs (w(k)) + 1e-12));
%!   counts += [sum(! moved), sum(moved)];
%! end
%! assert (all (counts > 0));

%!test
%! % Names and taps, rows and columns, columns of a matrix.
%! assert (sigmex_denoise (y, 'db4'), sigmex_denoise (y, h));
%! assert (sigmex_denoise (y', 'db4'), sigmex_denoise (y, 'db4')');
%! Y = [y, flipud(y), -y];
%! [G, s] = sigmex_denoise (Y, 'db4', 'transform', 'decimated');
%! assert (size (s), [1 3]);
%! for c = 1:3
%!   [g, sc] = sigmex_denoise (Y(:, c), 'db4', 'transform', 'decimated');
%!   assert (G(:, c), g);
%!   assert (s(c), sc);
%! end

%!test
%! % Any length through the filter bank, in every mode: sigmex_wavedec, every detail
%! % soft-thresholded at the universal threshold of n values, sigmex_waverec; the noise
%! % level from sigmex_dwt's finest details. Coarse level 4 by default for db4.
%! [lo_d, hi_d, lo_r, hi_r] = wfilters ('db4');
%! modes = {'zero', 'constant', 'symmetric', 'reflect', 'periodic', 'smooth', ...
%!          'antisymmetric', 'antireflect', 'periodization'};
%! randn ('state', 21);
%! for n = [2 3 17 1000 1025 512]
%!   x = cumsum (randn (n, 1)) / 4 + 0.3 * randn (n, 1);
%!   level = 0;
%!   if (n > 17)
%!     level = 4;
%!   end
%!   D = ceil (log2 (n)) - level;
%!   for m = modes
%!     [C, L] = sigmex_wavedec (x, D, lo_d, hi_d, m{1});
%!     t = 0.3 * sqrt (2 * log (n));
%!     k = L(1) + 1:numel (C);
%!     C(k) = sign (C(k)) .* max (abs (C(k)) - t, 0);
%!     want = sigmex_waverec (C, L, lo_r, hi_r, m{1}, 0);
%!     args = {'mode', m{1}, 'transform', 'decimated', 'method', 'universal'};
%!     if (n <= 17)
%!       args(end+1:end+2) = {'level', 0};
%!     end
%!     assert (sigmex_denoise (x, 'db4', args{:}, 'sigma', 0.3), want);
%!     [~, s] = sigmex_denoise (x, 'db4', args{:});
%!     [~, d] = sigmex_dwt (x, lo_d, hi_d, m{1});
%!     assert (s, sigmex_noise_level (d));
%!   end
%! end

%!test
%! % 'ti' through the filter bank: the mean of the decimated denoising of the signal
%! % delayed by 0..63 samples (D = 6 levels): the mode's extension before it, or a
%! % circular delay with 'periodization'. BayesShrink at a given noise level, whose
%! % thresholds do not depend on the length of the line.
%! randn ('state', 4);
%! n = 1000;
%! x = sin ((1:n)' / 40) + 0.2 * randn (n, 1);
%! for m = {'smooth', 'periodization'}
%!   acc = zeros (n, 1);
%!   for s = 0:63
%!     if (strcmp (m{1}, 'smooth'))
%!       z = [x(1) + (s:-1:1)' * (x(1) - x(2)); x];
%!     else
%!       z = circshift (x, s);
%!     end
%!     L = ceil (log2 (numel (z))) - 6;
%!     g = sigmex_denoise (z, 'sym4', 'mode', m{1}, 'transform', 'decimated', ...
%!                         'method', 'bayes', 'sigma', 0.2, 'level', L);
%!     if (strcmp (m{1}, 'smooth'))
%!       acc += g(s+1:s+n);
%!     else
%!       acc += circshift (g, -s);
%!     end
%!   end
%!   got = sigmex_denoise (x, 'sym4', 'mode', m{1}, 'method', 'bayes', 'sigma', 0.2);
%!   assert (got, acc / 64, 1e-13);
%! end

%!test
%! % Without 'mode': a power of two keeps the periodic transforms (CircSplit, as tested
%! % above), any other length is the symmetric mode; with no threshold, x itself.
%! x = y(1:300);
%! for tr = {'ti', 'decimated'}
%!   for rule = {'sure', 'ebayes'}
%!     [g, s1] = sigmex_denoise (x, 'db4', 'transform', tr{1}, 'method', rule{1});
%!     [gs, s2] = sigmex_denoise (x, 'db4', 'transform', tr{1}, 'method', rule{1}, 'mode', 'symmetric');
%!     assert (g, gs);
%!     assert (s1, s2);
%!   end
%!   assert (sigmex_denoise (x, 'db4', 'transform', tr{1}, 'sigma', 0), x, 1e-12);
%! end
%! assert (sigmex_denoise (y, 'db4', 'transform', 'decimated') != ...
%!         sigmex_denoise (y, 'db4', 'transform', 'decimated', 'mode', 'periodization'));
%! assert (sigmex_denoise (x, 'db4', 'level', 9), x);
%! assert (sigmex_denoise ([1 2], 'haar', 'mode', 'reflect', 'level', 0, 'sigma', 0), [1 2], 1e-15);

%!test
%! % 'extension' on a signal: extended to the next power of two, through the periodic
%! % transforms, cut back, as before the modes; at a power of two, no effect.
%! randn ('state', 17);
%! x = randn (1000, 1) + (1:1000)' / 250;
%! extended = {[x(12:-1:1); x; x(end:-1:end-11)], [x(end-11:end); x; x(1:12)]};
%! names = {'symmetric', 'periodic'};
%! J = 10; L = 4;
%! for e = 1:2
%!   z = extended{e};
%!   w = CircSplit (z, L, h);
%!   sigma = sigmex_noise_level (w(513:1024));
%!   for j = L:J-1
%!     k = 2^j+1:2^(j+1);
%!     w(k) = sigmex_threshold (w(k), sigmex_threshold_value (w(k), 'sure', sigma));
%!   end
%!   old = CircJoin (w, L, h);
%!   [g, s] = sigmex_denoise (x, 'db4', 'extension', names{e}, 'transform', 'decimated');
%!   assert (s, sigma);
%!   assert (g, old(13:1012));
%!   for tr = {'ti', 'decimated'}
%!     for rule = {'sure', 'ebayes'}
%!       [gz, sz] = sigmex_denoise (z, 'db4', 'transform', tr{1}, 'method', rule{1}, 'threshold', 'hard');
%!       [g, s] = sigmex_denoise ([x, -x], 'db4', 'transform', tr{1}, 'method', rule{1}, 'threshold', 'hard', 'extension', names{e});
%!       assert (g(:, 1), gz(13:1012));
%!       assert (s(1), sz);
%!       x4 = [x; x(1:24)];
%!       assert (sigmex_denoise (x4, 'db4', 'transform', tr{1}, 'method', rule{1}, 'extension', names{e}), ...
%!               sigmex_denoise (x4, 'db4', 'transform', tr{1}, 'method', rule{1}));
%!     end
%!   end
%! end

%!test
%! % An image: the noise level from the finest diagonal subband, block means when
%! % everything is removed, and any shape back with no threshold.
%! randn ('state', 11);
%! X = randn (64, 64);
%! W = CircSplit2D (X, 5, h);
%! [~, sigma] = sigmex_denoise (X, 'db4', 'transform', '2d');
%! assert (sigma, sigmex_noise_level (W(33:64, 33:64)));
%! G = sigmex_denoise (X, 'haar', 'transform', '2d', 'level', 3, 'sigma', 1e300);
%! B = zeros (8);
%! for i = 1:8
%!   for j = 1:8
%!     B(i, j) = mean (mean (X(8*i-7:8*i, 8*j-7:8*j)));
%!   end
%! end
%! assert (G, kron (B, ones (8)), 1e-13);
%! R = rand (20, 45);
%! assert (sigmex_denoise (R, 'db4', 'transform', '2d', 'sigma', 0), R, 1e-12);

%!test
%! % Image quality: a bright square on a ramp in noise.
%! [r, c] = ndgrid (1:128);
%! I = 0.02 * r + 3 * (r > 30 & r < 90 & c > 40 & c < 100);
%! randn ('state', 5);
%! N = I + 0.5 * randn (128);
%! for rule = {'sure', 'bayes', 'ebayes'}
%!   G = sigmex_denoise (N, 'db4', 'transform', '2d', 'method', rule{1});
%!   assert (sqrt (mean ((G(:) - I(:)) .^ 2)) < 0.6 * sqrt (mean ((N(:) - I(:)) .^ 2)));
%! end

%!assert (sigmex_denoise ([], 'db4'), [])
%!assert (sigmex_denoise (5, 'db4'), 5)
%!test
%! [g, s] = sigmex_denoise ([(1:8)' [1:3 Inf 5:8]'], 'db4', 'transform', 'decimated');
%! assert (all (isnan (g(:, 2))) && ! any (isnan (g(:, 1))));
%! assert (isnan (s), [false true]);
%!error <a signal and a filter> sigmex_denoise (1)
%!error id=sigmex:sigmex_denoise:options sigmex_denoise (1:8, 'db4', 'level')
%!error id=sigmex:sigmex_denoise:option sigmex_denoise (1:8, 'db4', 'colour', 3)
%!error id=sigmex:sigmex_denoise:unknownFilter sigmex_denoise (1:8, 'db99')
%!error id=sigmex:sigmex_denoise:filter sigmex_denoise (1:8, [])
%!error id=sigmex:sigmex_denoise:filterLength sigmex_denoise (1:8, ones (1, 2049))
%!error id=sigmex:sigmex_denoise:method sigmex_denoise (1:8, 'db4', 'method', 'minimax')
%!error id=sigmex:sigmex_denoise:threshold sigmex_denoise (1:8, 'db4', 'threshold', 's')
%!error id=sigmex:sigmex_denoise:transform sigmex_denoise (1:8, 'db4', 'transform', 'packet')
%!error id=sigmex:sigmex_denoise:extension sigmex_denoise (1:8, 'db4', 'extension', 'zero')
%!error <the mode 'zero', 'constant', 'symmetric', 'reflect', 'periodic', 'smooth', 'antisymmetric', 'antireflect' or 'periodization'> sigmex_denoise (1:8, 'db4', 'mode', 'sp1')
%!error id=sigmex:sigmex_denoise:mode sigmex_denoise (1:8, 'db4', 'mode', 3)
%!error <sigmex_denoise takes 'mode' or 'extension' for an image \('transform', '2d'\), not both> sigmex_denoise (ones (8), 'db4', 'transform', '2d', 'mode', 'zero', 'extension', 'periodic')
%!error id=sigmex:sigmex_denoise:modeAndExtension sigmex_denoise (ones (3, 5), 'db4', 'extension', 'symmetric', 'mode', 'zero', 'transform', '2d')
%!error <sigmex_denoise takes 'mode' or 'extension' for a signal, not both> sigmex_denoise (1:8, 'db4', 'extension', 'periodic', 'mode', 'periodic')
%!error id=sigmex:sigmex_denoise:modeAndExtensionOfSignal sigmex_denoise (1:1000, 'db4', 'mode', 'zero', 'extension', 'symmetric', 'transform', 'ti')
%!error id=sigmex:sigmex_denoise:level sigmex_denoise (1:8, 'db4', 'level', 1.5)
%!error id=sigmex:sigmex_denoise:level sigmex_denoise (1:8, 'db4', 'level', -1)
%!error id=sigmex:sigmex_denoise:sigma sigmex_denoise (1:8, 'db4', 'sigma', Inf)
%!error id=sigmex:sigmex_denoise:argumentClass sigmex_denoise (int8 (1:8), 'db4')
%!error id=sigmex:sigmex_denoise:outputCount [a, b, c] = sigmex_denoise (1:8, 'db4')
