% MATLAB's 2-D and stationary wavelet functions of the package (dwt2, idwt2, wavedec2,
% waverec2, appcoef2, detcoef2, wrcoef2, swt, iswt, swt2, iswt2, modwt, imodwt, modwtmra) and
% the along-a-dimension gateways under them: MATLAB's documented values and identities, plain
% transcriptions, and agreement with PyWavelets 1.1 (octave/pywt_2d_swt_reference.py, run
% here with Debian's /usr/bin/python3) for a few filters of every family, every mode and
% images of odd sizes, one row and one column included.

%!function [a, pos] = take (data, pos, shape)
%!  n = data(pos);
%!  a = data(pos + 1:pos + n);
%!  % SHAPE: a size, [] for a column; none for a row.
%!  if nargin < 3
%!    a = a.';
%!  elseif ! isempty (shape) && n > 0
%!    a = reshape (a, shape);
%!  end
%!  pos = pos + n + 1;
%!endfunction

%!function assert_near (got, want, varargin)
%!  % VARARGIN: a format and its values naming the case, formatted only on failure.
%!  if any (size (got) ~= size (want))
%!    error ('%s: size %s, not %s', sprintf (varargin{:}), mat2str (size (got)), ...
%!           mat2str (size (want)));
%!  end
%!  scale = max ([1; abs(want(:))]);
%!  err = max ([0; abs(got(:) - want(:))]);
%!  if err > 1e-10 * scale
%!    error ('%s: off by %g (scale %g)', sprintf (varargin{:}), err, scale);
%!  end
%!endfunction

%!shared names, data, shapes, swt_lengths, swt2_shapes, matlab_modes, images, signals, pos0
%! names = {'haar', 'db2', 'db7', 'db20', 'sym4', 'sym9', 'coif1', 'coif5', 'bior1.3', ...
%!          'bior3.5', 'bior6.8', 'rbio2.4', 'rbio4.4'};
%! shapes = {[1 1], [1 7], [7 1], [2 3], [5 8], [13 9], [16 16], [33 20]};
%! swt_lengths = [2:2:70, 1024];
%! swt2_shapes = {[4 4], [8 12], [20 16]};
%! % MATLAB's modes in octave/pywt_2d_swt_reference.py's MODES order.
%! matlab_modes = {'zpd', 'sp0', 'sym', 'symw', 'asym', 'asymw', 'ppd', 'sp1', 'per'};
%! folder = tempname ();
%! mkdir (folder);
%! fid = fopen (fullfile (folder, 'names.txt'), 'w');
%! fprintf (fid, '%s\n', names{:});
%! fclose (fid);
%! % Run from the checkout's root, as scripts/test and the package check do.
%! script = fullfile (pwd (), 'octave', 'pywt_2d_swt_reference.py');
%! out = fullfile (folder, 'pywt.bin');
%! [status, text] = system (sprintf ('/usr/bin/python3 "%s" "%s" "%s"', script, ...
%!                                   fullfile (folder, 'names.txt'), out));
%! if status ~= 0
%!   error ('pywt_2d_swt_reference.py failed: %s', text);
%! end
%! fid = fopen (out, 'r');
%! data = fread (fid, Inf, 'double');
%! fclose (fid);
%! confirm_recursive_rmdir (false, 'local');
%! rmdir (folder, 's');
%! pos0 = 1;
%! images = cell (size (shapes));
%! for i = 1:numel (shapes)
%!   [images{i}, pos0] = take (data, pos0, shapes{i});
%! end
%! signals = cell (size (swt_lengths));
%! for i = 1:numel (swt_lengths)
%!   [signals{i}, pos0] = take (data, pos0);
%! end

%!test
%! % dwt2 and wavedec2 against pywt.dwt2 and pywt.wavedec2; swt and swt2 against pywt.swt and
%! % pywt.swt2 (MATLAB's rows: level 1 first); and the inverses back to the data.
%! pos = pos0;
%! for w = 1:numel (names)
%!   name = names{w};
%!   for m = 1:numel (matlab_modes)
%!     for i = 1:numel (shapes)
%!       x = images{i};
%!       want = cell (1, 4);
%!       for b = 1:4
%!         [want{b}, pos] = take (data, pos, []);
%!       end
%!       if isempty (want{1})
%!         continue;
%!       end
%!       [ca, ch, cv, cd] = dwt2 (x, name, 'mode', matlab_modes{m});
%!       got = {ca, ch, cv, cd};
%!       for b = 1:4
%!         assert_near (got{b}(:), want{b}(:), 'dwt2 %s %s %s band %d', name, ...
%!                      matlab_modes{m}, mat2str (size (x)), b);
%!       end
%!       y = idwt2 (ca, ch, cv, cd, name, size (x), 'mode', matlab_modes{m});
%!       assert_near (y, x, 'idwt2 %s %s %s', name, matlab_modes{m}, mat2str (size (x)));
%!     end
%!   end
%!   for mode = {'sym', 'per'}
%!     for i = 1:numel (shapes)
%!       x = images{i};
%!       [c, s] = wavedec2 (x, 2, name, 'mode', mode{1});
%!       want = [];
%!       for b = 1:7
%!         [part, pos] = take (data, pos, []);
%!         want = [want; part]; %#ok<AGROW>
%!       end
%!       assert_near (c(:), want, 'wavedec2 %s %s %s', name, mode{1}, mat2str (size (x)));
%!       assert (s(end, :), size (x));
%!       assert_near (waverec2 (c, s, name, 'mode', mode{1}), x, 'waverec2 %s %s', name, mode{1});
%!       assert_near (appcoef2 (c, s, name, 0, 'mode', mode{1}), x, 'appcoef2 0 %s', name);
%!       assert (size (appcoef2 (c, s, name, 'mode', mode{1})), s(1, :));
%!       assert (size (appcoef2 (c, s, name, 1, 'mode', mode{1})), s(3, :));
%!       sum_of_branches = wrcoef2 ('a', c, s, name, 2, 'mode', mode{1});
%!       for k = 1:2
%!         for o = 'hvd'
%!           sum_of_branches = sum_of_branches + wrcoef2 (o, c, s, name, k, 'mode', mode{1});
%!         end
%!       end
%!       assert_near (sum_of_branches, x, 'wrcoef2 branches %s %s', name, mode{1});
%!     end
%!   end
%!   [lo_d, hi_d, lo_r, hi_r] = wfilters (name);
%!   for i = 1:numel (swt_lengths)
%!     x = signals{i};
%!     [level, pos] = take (data, pos);
%!     [swa, swd] = swt (x, level, name);
%!     for j = level:-1:1
%!       [a, pos] = take (data, pos);
%!       [d, pos] = take (data, pos);
%!       assert_near (swa(j, :), a, 'swt %s n=%d approximation %d', name, numel (x), j);
%!       assert_near (swd(j, :), d, 'swt %s n=%d details %d', name, numel (x), j);
%!     end
%!     assert (swt (x, level, lo_d, hi_d), [swd; swa(end, :)]);
%!     assert_near (iswt (swa, swd, name), x, 'iswt %s n=%d', name, numel (x));
%!     assert_near (iswt ([swd; swa(end, :)], lo_r, hi_r), x, 'iswt %s n=%d', name, numel (x));
%!   end
%!   big = images{end}(:);
%!   for i = 1:numel (swt2_shapes)
%!     x = reshape (big(1:prod (swt2_shapes{i})), swt2_shapes{i});
%!     [a, h, v, d] = swt2 (x, 2, name);
%!     for j = 2:-1:1
%!       got = {a, h, v, d};
%!       for b = 1:4
%!         [want, pos] = take (data, pos, size (x));
%!         assert_near (got{b}(:, :, j), want, 'swt2 %s %s level %d band %d', name, ...
%!                      mat2str (size (x)), j, b);
%!       end
%!     end
%!     swc = swt2 (x, 2, name);
%!     assert (swc, cat (3, h, v, d, a(:, :, 2)));
%!     assert_near (iswt2 (swc, name), x, 'iswt2 %s', name);
%!     assert_near (iswt2 (a, h, v, d, lo_r, hi_r), x, 'iswt2 %s', name);
%!   end
%! end
%! assert (pos, numel (data) + 1);

%!test
%! % MATLAB's documented 2-D values: wavedec2 of a 256 x 256 image with haar, 2 levels, 'zpd':
%! % 65536 coefficients, S = [64 64; 64 64; 128 128; 256 256]; the 2 x 2 block sums of haar;
%! % detcoef2's compact form [H(:)' V(:)' D(:)'].
%! [c, s] = wavedec2 (rand (256), 2, 'haar', 'mode', 'zpd');
%! assert (size (c), [1 65536]);
%! assert (s, [64 64; 64 64; 128 128; 256 256]);
%! [ca, ch, cv, cd] = dwt2 (magic (4), 'haar');
%! assert (ca, 17 * ones (2), 1e-13);
%! x = magic (4);
%! assert (ch, (x(1:2:end, 1:2:end) + x(1:2:end, 2:2:end) - x(2:2:end, 1:2:end) ...
%!              - x(2:2:end, 2:2:end)) / 2, 1e-13);
%! assert (cv, (x(1:2:end, 1:2:end) - x(1:2:end, 2:2:end) + x(2:2:end, 1:2:end) ...
%!              - x(2:2:end, 2:2:end)) / 2, 1e-13);
%! [c, s] = wavedec2 (rand (21, 34), 3, 'db3');
%! [h, v, d] = detcoef2 ('all', c, s, 2);
%! assert (detcoef2 ('c', c, s, 2), [h(:).', v(:).', d(:).']);
%! assert (detcoef2 ('v', c, s, 2), v);
%! assert (size (h), s(3, :));
%! % The lengths MATLAB documents: floor((n - 1) / 2) + F / 2 per side, ceil(n / 2) with
%! % 'per'; idwt2 2 m - F + 2.
%! [ca, ch] = dwt2 (rand (9, 14), 'db4');
%! assert (size (ca), [8 10]);
%! assert (size (idwt2 (ca, ch, [], [], 'db4')), [10 14]);
%! [ca, ~, ~, cd] = dwt2 (rand (9, 14), 'db4', 'mode', 'per');
%! assert (size (cd), [5 7]);
%! assert (size (idwt2 ([], [], [], cd, 'db4', 'mode', 'per')), [10 14]);
%! % Single stays single; a band left out counts as zeros.
%! x = rand (6, 7);
%! [ca, ch, cv, cd] = dwt2 (single (x), 'db2');
%! assert (class (cd), 'single');
%! [da, dh, dv, dd] = dwt2 (x, 'db2');
%! assert (double (cd), dd, 1e-6);
%! assert (idwt2 (da, [], dv, [], 'db2'), idwt2 (da, zeros (size (dh)), dv, 0 * dd, 'db2'));

%!test
%! % The gateways: every column (row) gets the bits sigmex_dwt and sigmex_idwt give it alone,
%! % in double and in single; the stationary ones along dim 1 the bits of dim 2 on the
%! % transpose, and the formula of their help.
%! randn ('state', 7);
%! [lo, hi, lr, hr] = wfilters ('sym5');
%! for cls = {'double', 'single'}
%!   x = cast (randn (11, 6), cls{1});
%!   for mode = {'zero', 'symmetric', 'reflect', 'smooth', 'periodization'}
%!     [a1, d1] = sigmex_dwt_along (x, lo, hi, mode{1}, 1);
%!     [a2, d2] = sigmex_dwt_along (x.', lo, hi, mode{1}, 2);
%!     y1 = sigmex_idwt_along (a1, d1, lr, hr, mode{1}, 1);
%!     y2 = sigmex_idwt_along ([], d2, lr, hr, mode{1}, 2);
%!     for j = 1:6
%!       [a, d] = sigmex_dwt (x(:, j), lo, hi, mode{1});
%!       assert (a1(:, j), a);
%!       assert (d1(:, j), d);
%!       assert (a2(j, :), a.');
%!       assert (y1(:, j), sigmex_idwt (a, d, lr, hr, mode{1}));
%!       assert (y2(j, :), sigmex_idwt ([], d.', lr, hr, mode{1}));
%!     end
%!   end
%!   for level = 1:3
%!     [a1, d1] = sigmex_swt_along (x, lo, hi, level, 1);
%!     [a2, d2] = sigmex_swt_along (x.', lo, hi, level, 2);
%!     assert (a1, a2.');
%!     assert (d1, d2.');
%!     s = 2 ^ (level - 1);
%!     n = 11;
%!     want = zeros (n, 6);
%!     for p = 0:n - 1
%!       for k = 0:numel (lo) - 1
%!         want(p + 1, :) += double (hi(k + 1)) * double (x(mod (p + floor (numel (lo) * s / 2) ...
%!                                                             - k * s, n) + 1, :));
%!       end
%!     end
%!     assert (double (d1), want, 1e-5 * strcmp (cls{1}, 'single') + 1e-13);
%!   end
%!   y = cast (randn (8, 3), cls{1});
%!   [a, d] = sigmex_swt_along (y, lo, hi, 3, 1);
%!   assert (sigmex_iswt_along (a, d, lr, hr, 3, 1), ...
%!           sigmex_iswt_along (a.', d.', lr, hr, 3, 2).');
%! end

%!test
%! % sigmex_wavedec2 and sigmex_waverec2 (wavedec2's and waverec2's one call) give the bits of
%! % their levels done one by one with sigmex_dwt_along and sigmex_idwt2_step, the bands laid
%! % out as MATLAB's C and S; double and single.
%! randn ('state', 11);
%! for cls = {'double', 'single'}
%!   for shape = {[1 1], [1 9], [6 1], [17 10], [64 48]}
%!     x = cast (randn (shape{1}), cls{1});
%!     for w = {'haar', 'db3', 'bior2.4'}
%!       [lo, hi] = wfilters (w{1}, 'd');
%!       for mode = {'zero', 'symmetric', 'periodization', 'smooth'}
%!         a = x;
%!         parts = {};
%!         s = size (x);
%!         for k = 1:3
%!           [low, high] = sigmex_dwt_along (a, lo, hi, mode{1}, 2);
%!           [a, h] = sigmex_dwt_along (low, lo, hi, mode{1}, 1);
%!           [v, d] = sigmex_dwt_along (high, lo, hi, mode{1}, 1);
%!           parts = [{h(:).', v(:).', d(:).'}, parts];
%!           s = [size(h); s];
%!         end
%!         [c, sc] = sigmex_wavedec2 (x, 3, lo, hi, mode{1});
%!         assert (c, [a(:).', parts{:}]);
%!         assert (sc, [size(a); s]);
%!         % sigmex_waverec2 likewise against the levels undone one by one.
%!         [lr, hr] = wfilters (w{1}, 'r');
%!         y = a;
%!         for k = 3:-1:1
%!           bands = parts(3 * (3 - k) + (1:3));
%!           bands = cellfun (@(b) reshape (b, s(4 - k, :)), bands, 'UniformOutput', false);
%!           y = sigmex_idwt2_step (y, bands{:}, lr, hr, mode{1}, s(5 - k, :));
%!         end
%!         assert (sigmex_waverec2 (c, sc, lr, hr, mode{1}), y);
%!       end
%!     end
%!   end
%! end

%!test
%! % modwt against a plain transcription of its definition (circular convolution with the
%! % synthesis filters over sqrt (2), spread 2^(j-1) apart) at every length from 2 to 70 and
%! % 1000; energy kept, imodwt and the modwtmra rows back to the signal; 'reflection' the
%! % same on [x, fliplr(x)], half of it kept.
%! randn ('state', 3);
%! for name = {'haar', 'db2', 'sym4', 'coif3', 'db10'}
%!   [~, ~, lr, hr] = wfilters (name{1});
%!   g = lr / sqrt (2);
%!   h = hr / sqrt (2);
%!   for n = [2:70, 1000]
%!     x = randn (1, n);
%!     level = floor (log2 (n));
%!     w = modwt (x, name{1});
%!     assert (size (w), [level + 1, n]);
%!     if n <= 40
%!       v = x;
%!       want = zeros (level + 1, n);
%!       for j = 1:level
%!         s = 2 ^ (j - 1);
%!         nv = zeros (1, n);
%!         for l = 0:numel (g) - 1
%!           shifted = v(mod ((0:n - 1) - s * l, n) + 1);
%!           nv += g(l + 1) * shifted;
%!           want(j, :) += h(l + 1) * shifted;
%!         end
%!         v = nv;
%!       end
%!       want(end, :) = v;
%!       assert_near (w, want, 'modwt %s n=%d', name{1}, n);
%!     end
%!     assert (sum (w(:) .^ 2), sum (x .^ 2), 1e-12 * sum (x .^ 2));
%!     assert_near (imodwt (w, name{1}), x, 'imodwt %s n=%d', name{1}, n);
%!     mra = modwtmra (w, name{1});
%!     assert (size (mra), [level + 1, n]);
%!     assert_near (sum (mra, 1), x, 'modwtmra %s n=%d', name{1}, n);
%!     if any (n == [2 3 17 64 1000])
%!       wr = modwt (x, name{1}, 'reflection');
%!       assert (size (wr), [level + 1, 2 * n]);
%!       assert (wr, modwt ([x, fliplr(x)], name{1}, level));
%!       assert (sum (wr(:) .^ 2), 2 * sum (x .^ 2), 1e-12 * sum (x .^ 2));
%!       assert_near (imodwt (wr, name{1}, 'reflection'), x, 'imodwt reflection n=%d', n);
%!       assert_near (sum (modwtmra (wr, name{1}, 'reflection'), 1), x, 'mra reflection');
%!     end
%!   end
%! end
%! % Defaults: sym4, floor(log2(n)) levels; given filters as a name's; the level given.
%! x = randn (1, 100);
%! assert (modwt (x), modwt (x, 'sym4', 6));
%! [~, ~, lr, hr] = wfilters ('db3');
%! assert (modwt (x, lr, hr, 3), modwt (x, 'db3', 3));
%! assert (imodwt (modwt (x, lr, hr, 3), lr, hr), imodwt (modwt (x, 'db3', 3), 'db3'));

%!test
%! % modwt and swt: with the synthesis filters as swt's, swt's level j is modwt's times
%! % 2^(j/2), moved back by F/2 places for each level up to j (F/2 (2^j - 1) in all).
%! randn ('state', 9);
%! for name = {'db1', 'db4', 'sym6'}
%!   [~, ~, lr, hr] = wfilters (name{1});
%!   x = randn (1, 48);
%!   [swa, swd] = swt (x, 4, lr, hr);
%!   w = modwt (x, name{1}, 4);
%!   for j = 1:4
%!     shift = numel (lr) / 2 * (2 ^ j - 1);
%!     assert (w(j, :), circshift (swd(j, :), [0 shift]) / 2 ^ (j / 2), 1e-12);
%!   end
%!   assert (w(5, :), circshift (swa(4, :), [0 numel(lr)/2*15]) / 4, 1e-12);
%! end

%!test
%! % Every function has help with an example, through help NAME.
%! for name = {'dwt2', 'idwt2', 'wavedec2', 'waverec2', 'appcoef2', 'detcoef2', 'wrcoef2', ...
%!             'swt', 'iswt', 'swt2', 'iswt2', 'modwt', 'imodwt', 'modwtmra', ...
%!             'sigmex_dwt_along', 'sigmex_idwt_along', 'sigmex_swt_along', 'sigmex_iswt_along', ...
%!             'sigmex_wavedec2', 'sigmex_waverec2'}
%!   text = evalc (sprintf ('help %s', name{1}));
%!   assert (! isempty (strfind (text, 'Example')), name{1});
%! end

%!error id=sigmex:dwt2:inputCount dwt2 (magic (4))
%!error id=sigmex:dwt2:image dwt2 (ones (2, 2, 2), 'db1')
%!error id=sigmex:dwt2:image dwt2 ([1i 2], 'db1')
%!error id=sigmex:dwt2:mode dwt2 (magic (4), 'db1', 'mode', 'mirror')
%!error id=sigmex:dwt2:shortSignal dwt2 (1:5, 'db1', 'mode', 'symw')
%!error id=sigmex:dwt2:argument dwt2 (magic (4), 'db1', 3)
%!error id=sigmex:dwt2:wavelet dwt2 (magic (4), 'nosuch')
%!error id=sigmex:idwt2:bands idwt2 ([], [], [], [], 'db1')
%!error id=sigmex:idwt2:bands idwt2 (ones (2), ones (3), [], [], 'db1')
%!error id=sigmex:idwt2:size idwt2 (ones (2), [], [], [], 'db1', [5 4])
%!error id=sigmex:idwt2:tooShort idwt2 (1, [], [], [], 'db4')
%!error id=sigmex:wavedec2:level wavedec2 (magic (4), 0, 'db1')
%!error id=sigmex:wavedec2:shortSignal wavedec2 (rand (4, 2), 2, 'db1', 'mode', 'asymw')
%!error id=sigmex:waverec2:bookkeeping waverec2 (1:5, [1 1; 1 1; 2 2], 'db1')
%!error id=sigmex:waverec2:bookkeeping waverec2 (1:4, [1 1; 2 2], 'db1')
%!error id=sigmex:appcoef2:level appcoef2 (1:4, [1 1; 1 1; 2 2], 'db1', 2)
%!error id=sigmex:detcoef2:type detcoef2 ('x', 1:4, [1 1; 1 1; 2 2], 1)
%!error id=sigmex:detcoef2:level detcoef2 ('h', 1:4, [1 1; 1 1; 2 2], 0)
%!error id=sigmex:detcoef2:inputCount detcoef2 ('h', 1:4, [1 1; 1 1; 2 2])
%!error id=sigmex:wrcoef2:type wrcoef2 ('x', 1:4, [1 1; 1 1; 2 2], 'db1')
%!error id=sigmex:wrcoef2:level wrcoef2 ('h', 1:4, [1 1; 1 1; 2 2], 'db1', 0)
%!error id=sigmex:swt:length swt (1:6, 2, 'db1')
%!error id=sigmex:swt:level swt (1:8, 0, 'db1')
%!error id=sigmex:swt:signal swt (magic (4), 1, 'db1')
%!error id=sigmex:iswt:coefficients iswt (1:8, 'db1')
%!error id=sigmex:iswt:length iswt (ones (3, 6), 'db1')
%!error id=sigmex:iswt:inputCount iswt (ones (2, 8))
%!error id=sigmex:swt2:size swt2 (rand (8, 6), 2, 'db1')
%!error id=sigmex:iswt2:coefficients iswt2 (ones (4, 4, 3), 'db1')
%!error id=sigmex:modwt:level modwt (1:8, 'db1', 4)
%!error id=sigmex:modwt:wavelet modwt (1:8, 'nosuch')
%!error id=sigmex:modwt:filters modwt (1:8, [1 1 1], [1 -1 1])
%!error id=sigmex:modwt:argument modwt (1:8, 'db1', 2, 3)
%!error id=sigmex:imodwt:coefficients imodwt (ones (2, 5), 'db1', 'reflection')
%!error id=sigmex:modwtmra:coefficients modwtmra (1:8)
%!error id=sigmex:sigmex_dwt_along:dimension sigmex_dwt_along (magic (3), [1 1], [1 -1], 'zero', 3)
%!error id=sigmex:sigmex_dwt_along:argumentClass sigmex_dwt_along (int8 (magic (3)), [1 1], [1 -1], 'zero', 1)
%!error id=sigmex:sigmex_dwt_along:shortLine sigmex_dwt_along (1:3, [1 1], [1 -1], 'reflect', 1)
%!error id=sigmex:sigmex_idwt_along:noChannel sigmex_idwt_along ([], [], [1 1], [1 -1], 'zero', 1)
%!error id=sigmex:sigmex_idwt_along:argumentClass sigmex_idwt_along (ones (2), ones (3), [1 1], [1 -1], 'zero', 1)
%!error id=sigmex:sigmex_wavedec2:shortLine sigmex_wavedec2 (ones (4, 1), 1, [1 1], [1 -1], 'reflect')
%!error id=sigmex:sigmex_wavedec2:level sigmex_wavedec2 (ones (4), 0, [1 1], [1 -1], 'zero')
%!error id=sigmex:sigmex_waverec2:bookkeeping sigmex_waverec2 (1:5, [1 1; 1 1; 2 2], [1 1], [1 -1], 'zero')
%!error id=sigmex:sigmex_waverec2:bookkeeping sigmex_waverec2 (1:4, [1 1; 1 1; 9 9], [1 1], [1 -1], 'zero')
%!error id=sigmex:sigmex_swt_along:level sigmex_swt_along (1:4, [1 1], [1 -1], 0, 2)
%!error id=sigmex:sigmex_iswt_along:length sigmex_iswt_along (1:6, 1:6, [1 1], [1 -1], 2, 2)
