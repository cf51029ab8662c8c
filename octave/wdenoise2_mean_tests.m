% wdenoise2's Bayes rule 'Mean' and sigmex_posterior_mean, its posterior mean.

%!function m = integrated_mean (x, w)
%! % E[mu | x] by quadrature over mu: the atom at 0 and the Laplace part (a = 0.5) in N(0, 1).
%! a = 0.5;
%! part = @(mu, k) mu .^ k .* (a / 2) .* exp (-a * abs (mu)) .* exp (-(x - mu) .^ 2 / 2) / sqrt (2 * pi);
%! pieces = unique ([-Inf, 0, x, Inf]);
%! moment = zeros (1, 2);
%! for k = 0:1
%!   for j = 1:numel (pieces) - 1
%!     moment(k + 1) += quadgk (@(mu) part (mu, k), pieces(j), pieces(j + 1), 'AbsTol', 0, ...
%!                              'RelTol', 1e-13);
%!   end
%! end
%! m = w * moment(2) / ((1 - w) * exp (-x ^ 2 / 2) / sqrt (2 * pi) + w * moment(1));
%!endfunction

%!test
%! % Against quadrature of the posterior, both signs, near 0, the middle and far out (where the
%! % closed form's exp(u^2/2) Phi(u) has overflowed); SIGMA scales.
%! cases = [0, 0.1; 0.3, 0.1; -0.3, 0.1; 1, 0.02; 2.5, 0.3; -4, 0.05; 8, 0.5; 20, 1; 30, 0.001];
%! for k = 1:rows (cases)
%!   [x, w] = deal (cases(k, 1), cases(k, 2));
%!   assert (sigmex_posterior_mean (x, 1, w), integrated_mean (x, w), 1e-11 * max (1, abs (x)));
%!   assert (sigmex_posterior_mean (3 * x, 3, w), 3 * sigmex_posterior_mean (x, 1, w), ...
%!           4 * eps (3 * x));
%! end
%! assert (sigmex_posterior_mean ([-60, 0, 60, 1e6], 1, 0.2), [-59.5, 0, 59.5, 1e6 - 0.5]);
%! x = linspace (-12, 12, 97);
%! y = sigmex_posterior_mean (x, 1, 0.1);
%! assert (y, -fliplr (y));
%! assert (all (diff (y) > 0) && all (abs (y) <= abs (x)));

%!shared im, noisy
%! im = kron (magic (8), ones (12, 10)) / 64;          % 96 x 80
%! randn ('state', 4);
%! noisy = im + 0.1 * randn (size (im));

%!test
%! % Each subband's posterior mean under its own fitted weight, the finest diagonal's noise; the
%! % approximation kept. The mean zeroes nothing, and cycle spinning takes it too.
%! [y, dc, oc, s] = wdenoise2 (noisy, 3, 'ThresholdRule', 'mean');
%! [~, ~, d1] = detcoef2 ('all', oc, s, 1);
%! sigma = sigmex_noise_level (d1(:));
%! for k = 1:3
%!   [h, v, d] = detcoef2 ('all', oc, s, k);
%!   [hd, vd, dd] = detcoef2 ('all', dc, s, k);
%!   for b = {h, hd; v, vd; d, dd}.'
%!     [~, ~, w] = sigmex_empirical_bayes (b{1}, sigma);
%!     assert (b{2}, sigmex_posterior_mean (b{1}, sigma, w));
%!   end
%! end
%! assert (appcoef2 (dc, s, 'bior4.4'), appcoef2 (oc, s, 'bior4.4'));
%! assert (y, waverec2 (dc, s, 'bior4.4'));
%! assert (all (dc != 0));
%! assert (norm (y - im, 'fro') < 0.6 * norm (noisy - im, 'fro'));
%! [spun, ~, ~, ~, shifts] = wdenoise2 (noisy, 3, 'ThresholdRule', 'Mean', 'CycleSpinning', 1);
%! want = zeros (size (im));
%! for k = 1:4
%!   want += circshift (wdenoise2 (circshift (noisy, shifts(k, :)), 3, 'ThresholdRule', 'Mean'), ...
%!                      -shifts(k, :)) / 4;
%! end
%! assert (spun, want, 1e-12);
%! % The last rule given counts.
%! assert (wdenoise2 (noisy, 3, 'ThresholdRule', 'Soft', 'ThresholdRule', 'Mean'), y);
%! assert (wdenoise2 (noisy, 3, 'ThresholdRule', 'Mean', 'ThresholdRule', 'Median'), ...
%!         wdenoise2 (noisy, 3));

%!test
%! % No noise: the image comes back; single stays single; a NaN gives NaN.
%! x = kron (magic (6), ones (2));
%! assert (wdenoise2 (x, 2, 'Wavelet', 'haar', 'ThresholdRule', 'Mean'), x, 1e-12);
%! assert (class (wdenoise2 (single (noisy), 'ThresholdRule', 'Mean')), 'single');
%! x(3, 3) = NaN;
%! assert (all (isnan (wdenoise2 (x, 2, 'Wavelet', 'haar', 'ThresholdRule', 'Mean')(:))));

%!error id=sigmex:wdenoise2:rule wdenoise2 (noisy, 'DenoisingMethod', 'SURE', 'ThresholdRule', 'Mean')
%!error id=sigmex:wdenoise2:rule wdenoise2 (noisy, 'ThresholdRule', 'Mean', 'DenoisingMethod', 'FDR')
