% Tests of sigmex_denoise on images of any size ('transform', '2d'): the 2-D filter bank in
% every mode against sigmex_wavedec2, each subband thresholded, sigmex_waverec2; the automatic
% mode; the explicit extension as it always was.

%!function [lo_d, hi_d, lo_r, hi_r] = bank (name)
%!  h = sigmex_filter (name)(:)';
%!  k = 1:numel (h);
%!  lo_d = fliplr (h);
%!  hi_d = (-1) .^ k .* h;
%!  lo_r = h;
%!  hi_r = (-1) .^ (k - 1) .* fliplr (h);
%!endfunction

%!function Y = through_wavedec2 (X, name, mode, rule, kind, D, sigma)
%!  % D levels of sigmex_wavedec2, H, V and D of each level shrunk on their own (the
%!  % universal threshold of numel (X) values), sigmex_waverec2.
%!  [lo_d, hi_d, lo_r, hi_r] = bank (name);
%!  [C, S] = sigmex_wavedec2 (X, D, lo_d, hi_d, mode);
%!  if (isnan (sigma))
%!    sigma = sigmex_noise_level (C(end - prod (S(end - 1, :)) + 1:end));
%!  end
%!  at = prod (S(1, :));
%!  for i = 2:D + 1
%!    count = prod (S(i, :));
%!    for band = 1:3
%!      k = at + (1:count);
%!      if (strcmp (rule, 'ebayes'))
%!        C(k) = sigmex_empirical_bayes (C(k), sigma, {'median', 'hard'}{1 + strcmp (kind, 'hard')});
%!      else
%!        if (strcmp (rule, 'universal'))
%!          t = sigma * sqrt (2 * log (numel (X)));
%!        else
%!          t = sigmex_threshold_value (C(k), rule, sigma);
%!        end
%!        C(k) = sigmex_threshold (C(k), t, kind);
%!      end
%!      at = at + count;
%!    end
%!  end
%!  Y = sigmex_waverec2 (C, S, lo_r, hi_r, mode);
%!endfunction

%!shared modes, rules, X303, X35
%! modes = {'zero', 'constant', 'symmetric', 'reflect', 'periodic', 'smooth', ...
%!          'antisymmetric', 'antireflect', 'periodization'};
%! rules = {'sure', 'universal', 'bayes', 'ebayes'};
%! randn ('state', 28);
%! [r, c] = ndgrid (1:303, 1:384);
%! X303 = 0.01 * r + 2 * (r > 80 & r < 200 & c > 100 & c < 300) + 0.4 * randn (303, 384);
%! X35 = reshape (sin (1:15), 3, 5) + 0.2 * randn (3, 5);

%!test
%! % 303 by 384, sym4 (coarse level 4, J = 9: five levels), every mode, method and threshold.
%! for m = modes
%!   for rule = rules
%!     for kind = {'soft', 'hard'}
%!       [Y, s] = sigmex_denoise (X303, 'sym4', 'transform', '2d', 'mode', m{1}, ...
%!                                'method', rule{1}, 'threshold', kind{1});
%!       assert (Y, through_wavedec2 (X303, 'sym4', m{1}, rule{1}, kind{1}, 5, NaN));
%!     end
%!   end
%!   [lo_d, hi_d] = bank ('sym4');
%!   [C, S] = sigmex_wavedec2 (X303, 1, lo_d, hi_d, m{1});
%!   assert (s, sigmex_noise_level (C(end - prod (S(2, :)) + 1:end)));
%! end

%!test
%! % 3 by 5 with db2 from the coarse level 1 (two levels), with a given noise level too.
%! for m = modes
%!   for rule = rules
%!     for kind = {'soft', 'hard'}
%!       args = {'transform', '2d', 'mode', m{1}, 'method', rule{1}, 'threshold', kind{1}, ...
%!               'level', 1};
%!       assert (sigmex_denoise (X35, 'db2', args{:}), ...
%!               through_wavedec2 (X35, 'db2', m{1}, rule{1}, kind{1}, 2, NaN));
%!       assert (sigmex_denoise (X35, 'db2', args{:}, 'sigma', 0.2), ...
%!               through_wavedec2 (X35, 'db2', m{1}, rule{1}, kind{1}, 2, 0.2));
%!     end
%!   end
%! end

%!test
%! % A single value comes back, its noise level NaN; no level below the coarse one leaves
%! % any image as it is, the noise level still from the finest diagonal details.
%! for m = modes
%!   [y, s] = sigmex_denoise (7, 'haar', 'transform', '2d', 'mode', m{1}, 'level', 0);
%!   assert (y, 7);
%!   assert (isnan (s));
%!   [Y, s] = sigmex_denoise (X35, 'sym8', 'transform', '2d', 'mode', m{1});
%!   assert (Y, X35);
%!   [lo_d, hi_d] = bank ('sym8');
%!   [C, S] = sigmex_wavedec2 (X35, 1, lo_d, hi_d, m{1});
%!   assert (s, sigmex_noise_level (C(end - prod (S(2, :)) + 1:end)));
%! end

%!test
%! % Without 'mode', any size but a square of power-of-two side is the symmetric mode.
%! for rule = rules
%!   [Y, s] = sigmex_denoise (X303(1:300, :), 'db4', 'transform', '2d', 'method', rule{1});
%!   [Z, t] = sigmex_denoise (X303(1:300, :), 'db4', 'transform', '2d', 'method', rule{1}, ...
%!                            'mode', 'symmetric');
%!   assert (Y, Z);
%!   assert (s, t);
%! end

%!test
%! % A square of power-of-two side keeps CircSplit2D (as denoise_tests.m holds); an explicit
%! % extension still extends any size to that square, the image centred in it.
%! randn ('state', 3);
%! X = randn (20, 45);
%! N = 64;
%! for e = {'symmetric', 'periodic'}
%!   rows = mod ((0:N - 1) - floor ((N - 20) / 2), 20) + 1;
%!   cols = mod ((0:N - 1) - floor ((N - 45) / 2), 45) + 1;
%!   if (strcmp (e{1}, 'symmetric'))
%!     rows = [1:20 20:-1:1](mod ((0:N - 1) - floor ((N - 20) / 2), 40) + 1);
%!     cols = [1:45 45:-1:1](mod ((0:N - 1) - floor ((N - 45) / 2), 90) + 1);
%!   end
%!   [G, s] = sigmex_denoise (X(rows, cols), 'db4', 'transform', '2d', 'method', 'bayes');
%!   [Y, t] = sigmex_denoise (X, 'db4', 'transform', '2d', 'method', 'bayes', 'extension', e{1});
%!   assert (Y, G(floor ((N - 20) / 2) + (1:20), floor ((N - 45) / 2) + (1:45)));
%!   assert (t, s);
%!   assert (! isequal (Y, sigmex_denoise (X, 'db4', 'transform', '2d', 'method', 'bayes')));
%! end

%!test
%! % The help's example: a noisy 303 by 384 image, any boundary mode.
%! [r, c] = ndgrid (1:303, 1:384);
%! I = 0.01 * r + 2 * (r > 80 & r < 200 & c > 100 & c < 300);
%! randn ('state', 9);
%! N = I + 0.4 * randn (size (I));
%! err = @(A) sqrt (mean ((A(:) - I(:)) .^ 2));
%! [G, sigma] = sigmex_denoise (N, 'sym8', 'transform', '2d', 'method', 'ebayes');
%! assert (abs (sigma - 0.4) < 0.02);
%! assert (err (G) < 0.4 * err (N));
%! for m = {'periodization', 'reflect', 'zero'}
%!   assert (err (sigmex_denoise (N, 'sym8', 'transform', '2d', 'mode', m{1})) < 0.5 * err (N));
%! end

%!error <sigmex_denoise requires an image whose square of power-of-two side holds at most 2\^30 values> sigmex_denoise (zeros (1, 40000), 'haar', 'transform', '2d', 'extension', 'symmetric')
%!assert (sigmex_denoise (zeros (1, 40000), 'haar', 'transform', '2d'), zeros (1, 40000))
