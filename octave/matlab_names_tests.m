% MATLAB's 1-D wavelet functions of the package (dwt, idwt, wavedec, waverec, appcoef, detcoef,
% upcoef, wrcoef, wmaxlev, wfilters, wthresh, wnoisest, dwtmode): MATLAB's documented values
% and identities, and agreement with PyWavelets 1.1 (octave/pywt_reference.py, run here with
% Debian's /usr/bin/python3) for every catalogue filter, every mode pair and lengths 1 to 70,
% 513 and 1000.

%!function names = catalogue ()
%!  names = [{'haar'}, arrayfun(@(k) sprintf('db%d', k), 1:38, 'UniformOutput', false), ...
%!           arrayfun(@(k) sprintf('sym%d', k), 2:20, 'UniformOutput', false), ...
%!           arrayfun(@(k) sprintf('coif%d', k), 1:17, 'UniformOutput', false)];
%!  pairs = {'1.1', '1.3', '1.5', '2.2', '2.4', '2.6', '2.8', '3.1', '3.3', '3.5', '3.7', ...
%!           '3.9', '4.4', '5.5', '6.8'};
%!  names = [names, strcat('bior', pairs), strcat('rbio', pairs)];
%!endfunction

%!function [a, pos] = take (data, pos)
%!  n = data(pos);
%!  a = data(pos + 1:pos + n).';
%!  pos = pos + n + 1;
%!endfunction

%!function assert_near (got, want, varargin)
%!  % PyWavelets' tables and sigmex's catalogue differ by up to 1e-11 in a tap; three levels
%!  % of a long filter wrapped around a short line add up some 40 such differences each.
%!  % VARARGIN: a format and its values naming the case, formatted only on failure.
%!  if any (size (got) ~= size (want))
%!    error ('%s: size %s, not %s', sprintf (varargin{:}), mat2str (size (got)), ...
%!           mat2str (size (want)));
%!  end
%!  scale = max ([1, abs(want)]);
%!  err = max ([0, abs(got - want)]);
%!  if err > 1e-9 * scale
%!    error ('%s: off by %g (scale %g)', sprintf (varargin{:}), err, scale);
%!  end
%!endfunction

%!shared names, data, lengths, matlab_modes, pywt_modes
%! names = catalogue ();
%! lengths = [1:70, 513, 1000];
%! % MATLAB's modes beside PyWavelets', in octave/pywt_reference.py's MODES order.
%! matlab_modes = {'zpd', 'sp0', 'sym', 'symw', 'asym', 'asymw', 'ppd', 'sp1', 'per'};
%! pywt_modes = {'zero', 'constant', 'symmetric', 'reflect', 'antisymmetric', 'antireflect', ...
%!               'periodic', 'smooth', 'periodization'};
%! folder = tempname ();
%! mkdir (folder);
%! fid = fopen (fullfile (folder, 'names.txt'), 'w');
%! fprintf (fid, '%s\n', names{:});
%! fclose (fid);
%! % Run from the checkout's root, as scripts/test and the package check do.
%! script = fullfile (pwd (), 'octave', 'pywt_reference.py');
%! out = fullfile (folder, 'pywt.bin');
%! [status, text] = system (sprintf ('/usr/bin/python3 "%s" "%s" "%s"', script, ...
%!                                   fullfile (folder, 'names.txt'), out));
%! if status ~= 0
%!   error ('pywt_reference.py failed: %s', text);
%! end
%! fid = fopen (out, 'r');
%! data = fread (fid, Inf, 'double');
%! fclose (fid);
%! confirm_recursive_rmdir (false, 'local');
%! rmdir (folder, 's');

%!test
%! % Every filter in MATLAB's (and PyWavelets') layout, and dwt with each mode pair.
%! pos = 1;
%! x = cell (size (lengths));
%! for i = 1:numel (lengths)
%!   [x{i}, pos] = take (data, pos);
%! end
%! kernel_modes = cellfun (@(m) sigmex_extension_mode ('test', m), matlab_modes, ...
%!                         'UniformOutput', false);
%! assert (kernel_modes, pywt_modes);
%! % The MATLAB-named functions themselves on every filter at these lengths (short lines where
%! % a filter wraps, a few others), the gateways under them at all.
%! some = ismember (lengths, [1:12, 31:33, 513]);
%! for w = 1:numel (names)
%!   name = names{w};
%!   [lo_d, hi_d, lo_r, hi_r] = wfilters (name);
%!   bank = {lo_d, hi_d, lo_r, hi_r};
%!   for f = 1:4
%!     [want, pos] = take (data, pos);
%!     assert_near (bank{f}, want, 'wfilters %s, filter %d', name, f);
%!   end
%!   for m = 1:numel (matlab_modes)
%!     for i = 1:numel (lengths)
%!       [wa, pos] = take (data, pos);
%!       [wd, pos] = take (data, pos);
%!       if isempty (wa)
%!         assert (numel (x{i}) < 2);
%!         continue;
%!       end
%!       if some(i)
%!         [ca, cd] = dwt (x{i}, name, 'mode', matlab_modes{m});
%!       else
%!         % The same gateway and filters without dwt's argument handling, which costs 25
%!         % times the transform of a short line.
%!         [ca, cd] = sigmex_dwt (x{i}, lo_d, hi_d, kernel_modes{m});
%!       end
%!       assert_near ([ca, cd], [wa, wd], 'dwt %s %s n=%d', name, matlab_modes{m}, lengths(i));
%!     end
%!   end
%!   % wavedec against pywt.wavedec reversed: C is its list concatenated, L its lengths.
%!   for m = [3 9]
%!     for i = 1:numel (lengths)
%!       [wc, pos] = take (data, pos);
%!       [wl, pos] = take (data, pos);
%!       if m == 9 && ~some(i)
%!         continue;
%!       end
%!       [c, l] = wavedec (x{i}, 3, name, 'mode', matlab_modes{m});
%!       if numel (l) ~= numel (wl) || any (l ~= wl)
%!         error ('wavedec %s %s n=%d: L = %s, not %s', name, matlab_modes{m}, lengths(i), ...
%!                mat2str (l), mat2str (wl));
%!       end
%!       assert_near (c, wc, 'wavedec %s %s n=%d', name, matlab_modes{m}, lengths(i));
%!     end
%!   end
%!   for m = [3 9]
%!     for i = 1:numel (lengths)
%!       [want, pos] = take (data, pos);
%!       if some(i)
%!         [ca, cd] = dwt (x{i}, lo_d, hi_d, 'mode', matlab_modes{m});
%!         assert_near (idwt (ca, cd, lo_r, hi_r, 'mode', matlab_modes{m}), want, ...
%!                      'idwt %s %s n=%d', name, matlab_modes{m}, lengths(i));
%!       end
%!     end
%!   end
%!   for i = 1:numel (lengths)
%!     [want, pos] = take (data, pos);
%!     if some(i)
%!       assert_near (upcoef ('a', x{i}, lo_r, hi_r, 2), want, 'upcoef a %s n=%d', name, lengths(i));
%!     end
%!     [want, pos] = take (data, pos);
%!     if some(i)
%!       assert_near (upcoef ('d', x{i}, name, 1, lengths(i)), want, 'upcoef d %s n=%d', name, ...
%!                    lengths(i));
%!     end
%!   end
%! end
%! assert (pos, numel (data) + 1);

%!test
%! % MATLAB's documented identities: waverec (wavedec (x)) = x, appcoef at level 0 = x, the
%! % wrcoef branches add up to x, and the [C, L] layout, in every mode, odd and even lengths,
%! % rows, columns and single precision.
%! randn ('state', 28);
%! cases = {'db1', 1, 'sym'; 'db4', 33, 'per'; 'sym8', 100, 'zpd'; 'coif2', 257, 'symw'; ...
%!          'bior4.4', 64, 'asymw'; 'rbio3.1', 7, 'sp1'; 'db2', 1001, 'ppd'; 'sym4', 50, 'sp0'; ...
%!          'bior1.3', 129, 'asym'};
%! for k = 1:rows (cases)
%!   [w, n, mode] = cases{k, :};
%!   x = randn (1, n);
%!   levels = max (1, min (4, wmaxlev (n, w)));
%!   [c, l] = wavedec (x, levels, w, 'mode', mode);
%!   assert (numel (l), levels + 2);
%!   assert (l(end), n);
%!   assert (sum (l(1:end - 1)), numel (c));
%!   [lo_d, hi_d] = wfilters (w, 'd');
%!   for j = 1:levels
%!     % cD_j: dwt of the approximation at level j - 1, found where the layout puts it.
%!     [a, d] = dwt (appcoef (c, l, w, j - 1, 'mode', mode), lo_d, hi_d, 'mode', mode);
%!     assert (detcoef (c, l, j), d, 1e-12 * max (abs (c)));
%!     assert (appcoef (c, l, w, j, 'mode', mode), a, 1e-12 * max (abs (c)));
%!   end
%!   assert (c(1:l(1)), appcoef (c, l, w, 'mode', mode));
%!   assert (appcoef (c, l, w, 0, 'mode', mode), x, 1e-12);
%!   assert (waverec (c, l, w, 'mode', mode), x, 1e-12);
%!   branches = wrcoef ('a', c, l, w, levels, 'mode', mode);
%!   for j = 1:levels
%!     branches = branches + wrcoef ('d', c, l, w, j, 'mode', mode);
%!   end
%!   assert (branches, x, 1e-12);
%!   if n > 1
%!     [cc, lc] = wavedec (x.', levels, w, 'mode', mode);
%!     assert (cc, c.');
%!     assert (lc, l.');
%!     assert (waverec (cc, lc, w, 'mode', mode), x.', 1e-12);
%!   end
%!   [cs, ls] = wavedec (single (x), levels, w, 'mode', mode);
%!   assert (class (cs), 'single');
%!   assert (ls, l);
%!   assert (double (cs), c, 1e-5 * max (abs (c)));
%!   assert (waverec (cs, ls, w, 'mode', mode), single (x), 1e-5);
%! end

%!test
%! % Coefficient and reconstruction lengths as MATLAB documents them: floor((n-1)/2) + F/2
%! % per channel, ceil(n/2) with 'per'; idwt gives 2m - F + 2 (2m with 'per'), L the central
%! % part, one value more dropped at the end.
%! x = 1:9;
%! [ca, cd] = dwt (x, 'db3');
%! assert ([numel(ca), numel(cd)], [7 7]);
%! assert (numel (idwt (ca, cd, 'db3')), 10);
%! full = idwt (ca, cd, 'db3');
%! assert (idwt (ca, cd, 'db3', 9), full(1:9), 1e-15);
%! assert (idwt (ca, cd, 'db3', 7), full(2:8), 1e-15);
%! assert (idwt (ca, cd, 'db3', 9), x, 1e-13);
%! [ca, cd] = dwt (x, 'db3', 'mode', 'per');
%! assert (numel (ca), 5);
%! assert (idwt (ca, cd, 'db3', 'mode', 'per', 9), x, 1e-13);
%! assert (numel (idwt (ca, cd, 'db3', 'mode', 'per')), 10);
%! assert (size (dwt ((1:9).', 'db3')), [7 1]);
%! % Either channel alone, the other taken as zero.
%! [ca, cd] = dwt (x, 'sym4');
%! assert (idwt (ca, [], 'sym4') + idwt ([], cd, 'sym4'), idwt (ca, cd, 'sym4'), 1e-14);
%! assert (idwt (ca, zeros (size (cd)), 'sym4'), idwt (ca, [], 'sym4'), 1e-15);
%! % upcoef is idwt of one channel without the cut, then repeated with LO_R.
%! [lo_r, hi_r] = wfilters ('db2', 'r');
%! y = upcoef ('d', [1 -2 3], 'db2');
%! assert (numel (y), 2 * 3 + 4 - 2);
%! assert (y, conv ([1 0 -2 0 3], hi_r), 1e-15);
%! y2 = upcoef ('d', [1 -2 3], 'db2', 2);
%! up = zeros (1, 2 * numel (y) - 1);
%! up(1:2:end) = y;
%! assert (y2, conv (up, lo_r), 1e-14);

%!test
%! % MATLAB's documented values.
%! assert (wmaxlev (1024, 'haar'), 10);
%! assert (wmaxlev (1024, 'db7'), 6);
%! assert (wmaxlev ([512 128], 'haar'), 7);
%! assert (wmaxlev ([512 128], 'db7'), 3);
%! assert (wmaxlev (5, 'db4'), 0);
%! [ca, cd] = dwt ([1 2 3 4 5 6 7], 'db1');
%! assert (ca, [3 7 11 14] / sqrt (2), 1e-15);
%! assert (cd, [-1 -1 -1 0] / sqrt (2), 1e-15);
%! [lo_d, hi_d, lo_r, hi_r] = wfilters ('db2');
%! assert (lo_r, [1 + sqrt(3), 3 + sqrt(3), 3 - sqrt(3), 1 - sqrt(3)] / (4 * sqrt (2)), 1e-15);
%! assert (lo_d, fliplr (lo_r));
%! assert (hi_r, [lo_d(1), -lo_d(2), lo_d(3), -lo_d(4)]);
%! assert (hi_d, fliplr (hi_r));
%! [f1, f2] = wfilters ('db2', 'h');
%! assert ({f1, f2}, {hi_d, hi_r});
%! [f1, f2] = wfilters ('db2', 'l');
%! assert ({f1, f2}, {lo_d, lo_r});
%! [lo_d, lo_r] = wfilters ('bior2.2', 'l');
%! assert (lo_r, [0 1 2 1 0 0] / (2 * sqrt (2)), 1e-15);
%! assert (lo_d, [0 -1 2 6 2 -1] / (4 * sqrt (2)), 1e-15);
%! % A wavedec structure of haar on a 256 x 256 image, flattened: 65536 coefficients.
%! [c, l] = wavedec (ones (1, 65536), 2, 'haar', 'mode', 'zpd');
%! assert (numel (c), 65536);
%! assert (l, [16384 16384 32768 65536]);

%!test
%! % dmey: PyWavelets' tabulated 62 taps (MATLAB's table has 102), in the same layout: one
%! % zero first in LO_D, then 61 taps symmetric about the largest.
%! [lo_d, hi_d, lo_r, hi_r] = wfilters ('DMEY');
%! assert (size (lo_d), [1 62]);
%! assert (lo_r, sigmex_filter ('dmey'));
%! assert (lo_d, fliplr (lo_r));
%! assert ([lo_d(1), lo_d(32)], [0, 0.74458559231880628]);
%! assert (lo_d(2:end), fliplr (lo_d(2:end)));
%! assert (hi_r, (-1) .^ (0:61) .* lo_d);
%! assert (hi_d, -(-1) .^ (0:61) .* lo_r);
%! % An approximation: the round trip misses by its error, not by rounding.
%! x = sin (0.3 * (1:200));
%! [c, l] = wavedec (x, 2, 'dmey');
%! e = norm (waverec (c, l, 'dmey') - x, Inf);
%! assert (e > 1e-4 && e < 1e-2);

%!test
%! % wthresh: soft shrinks, hard keeps only |x| > T (so |x| == T gives 0, as MATLAB).
%! x = [-3 -1 0 1 2 3; 0.5 -2 2 -0.5 4 -4];
%! assert (wthresh (x, 's', 2), sign (x) .* max (abs (x) - 2, 0));
%! assert (wthresh (x, 'h', 2), [-3 0 0 0 0 3; 0 0 0 0 4 -4]);
%! assert (wthresh ([1 1 3], 'h', 1), [0 0 3]);
%! assert (wthresh ([1 2 3], 'S', [1 1 4]), [0 1 0]);
%! assert (class (wthresh (single (x), 's', 1)), 'single');

%!test
%! % wnoisest: median (abs (d)) / 0.6745 per level, per cell, per row.
%! d1 = [1 -2 3 -4];
%! d2 = [5 0 -1];
%! c = [7 8 9, d2, d1];
%! l = [3 3 4 10];
%! assert (wnoisest (c, l, 1), 2.5 / 0.6745, 1e-15);
%! assert (wnoisest (c, l, [2 1]), [1 2.5] / 0.6745, 1e-15);
%! assert (wnoisest (c, l), [2.5 1] / 0.6745, 1e-15);
%! assert (wnoisest ({d1, d2}), [2.5 1] / 0.6745, 1e-15);
%! assert (wnoisest ([d1; 4 3 2 1]), [2.5 2.5] / 0.6745, 1e-15);

%!test
%! % detcoef's forms on [C, L] = [cA_2, cD_2, cD_1].
%! c = [1 2, 3 4, 5 6 7];
%! l = [2 2 3 6];
%! assert (detcoef (c, l), [3 4]);
%! assert (detcoef (c, l, 1), [5 6 7]);
%! assert (detcoef (c, l, [1 2]), {[5 6 7], [3 4]});
%! assert (detcoef (c, l, 1, 'cells'), {[5 6 7]});
%! assert (detcoef (c, l, 'cells'), {[5 6 7], [3 4]});
%! [d2, d1] = detcoef (c, l, [2 1]);
%! assert ({d2, d1}, {[3 4], [5 6 7]});
%! assert (detcoef (c.', l.', 1), [5 6 7].');

%!test
%! % dwtmode: 'sym' at first, set for the session (clearing dwtmode does not lose it), the
%! % 'mode' argument above it; names by case. Only dwtmode and dwt are cleared: clearing every
%! % function would also clear those of the script that runs these tests.
%! old = dwtmode ('status', 'nodisp');
%! unwind_protect
%!   x = 1:9;
%!   dwtmode ('per', 'nodisp');
%!   clear dwtmode dwt;
%!   assert (dwtmode ('status', 'nodisp'), 'per');
%!   assert (dwtmode ('nodisp'), 'per');
%!   assert (evalc ('dwtmode (''nodisp'');'), '');
%!   [ca, cd] = dwt (x, 'db2');
%!   assert (numel (ca), 5);
%!   [ca2, cd2] = dwt (x, 'db2', 'mode', 'per');
%!   assert ({ca2, cd2}, {ca, cd});
%!   [c, l] = wavedec (x, 2, 'db2');
%!   assert (l, [3 3 5 9]);
%!   assert (waverec (c, l, 'db2'), x, 1e-13);
%!   [ca, cd] = dwt (x, 'db2', 'Mode', 'SYMH');
%!   assert (numel (ca), 6);
%!   assert (ca, dwt (x, 'db2', 'mode', 'sym'));
%!   dwtmode ('zpd', 'nodisp');
%!   assert (dwt (x, 'db2'), dwt (x, 'db2', 'mode', 'zpd'));
%!   text = evalc ('dwtmode (''status'')');
%!   assert (! isempty (strfind (text, 'Zero Padding')));
%!   text = evalc ('dwtmode (''sym'')');
%!   assert (! isempty (strfind (text, 'Symmetrization (half-point)')));
%!   assert (evalc ('dwtmode (''symw'', ''nodisp'')'), '');
%! unwind_protect_cleanup
%!   dwtmode (old, 'nodisp');
%! end_unwind_protect

%!test
%! % help NAME shows each function's text, with an example; dwt's names the signal package.
%! names = {'dwtmode', 'dwt', 'idwt', 'wavedec', 'waverec', 'appcoef', 'detcoef', 'upcoef', ...
%!          'wrcoef', 'wmaxlev', 'wfilters', 'wthresh', 'wnoisest', 'sigmex_dwt', 'sigmex_idwt'};
%! for k = 1:numel (names)
%!   text = get_help_text (names{k});
%!   assert (! isempty (strfind (text, 'Example')), names{k});
%! end
%! assert (! isempty (strfind (get_help_text ('dwt'), 'signal package')));

%!error id=sigmex:dwt:inputCount dwt (1:4)
%!error id=sigmex:dwt:wavelet dwt (1:4, 'db99')
%!error id=sigmex:dwt:wavelet dwt (1:4, [1 1])
%!error id=sigmex:dwt:filters dwt (1:4, [1 1], [1 1 1])
%!error id=sigmex:dwt:mode dwt (1:4, 'db1', 'mode', 'mirror')
%!error id=sigmex:dwt:mode dwt (1:4, 'db1', 'mode')
%!error id=sigmex:dwt:argument dwt (1:4, 'db1', 3)
%!error id=sigmex:dwt:signal dwt ([], 'db1')
%!error id=sigmex:dwt:signal dwt (ones (2), 'db1')
%!error id=sigmex:dwt:signal dwt ([1i 2], 'db1')
%!error id=sigmex:dwt:shortSignal dwt (1, 'db1', 'mode', 'symw')
%!error id=sigmex:idwt:lengths idwt ([1 2], [1 2 3], 'db1')
%!error id=sigmex:idwt:noCoefficients idwt ([], [], 'db1')
%!error id=sigmex:idwt:argument idwt ([1 2], [1 2], 'db1', 'x')
%!error id=sigmex:idwt:tooShort idwt (1, 1, 'db4')
%!error id=sigmex:wavedec:level wavedec (1:8, 0, 'db1')
%!error id=sigmex:wavedec:level wavedec (1:8, 1.5, 'db1')
%!error id=sigmex:wavedec:shortSignal wavedec (1:2, 2, 'db1', 'mode', 'asymw')
%!error id=sigmex:appcoef:bookkeeping appcoef (1:4, [2 3 5], 'db1')
%!error id=sigmex:appcoef:level appcoef (1:4, [2 2 4], 'db1', 2)
%!error id=sigmex:waverec:bookkeeping waverec (1:4, [2 2], 'db1')
%!error id=sigmex:waverec:argument waverec (1:4, [2 2 4], 'db1', 1)
%!error id=sigmex:detcoef:level detcoef (1:4, [2 2 4], 2)
%!error id=sigmex:detcoef:outputCount [a, b] = detcoef (1:7, [2 2 3 6], [1 2 1]);
%!error id=sigmex:detcoef:argument detcoef (1:4, [2 2 4], 'cell')
%!error id=sigmex:wrcoef:type wrcoef ('h', 1:4, [2 2 4], 'db1')
%!error id=sigmex:wrcoef:level wrcoef ('d', 1:4, [2 2 4], 'db1', 0)
%!error id=sigmex:upcoef:type upcoef ('x', 1:4, 'db1')
%!error id=sigmex:upcoef:argument upcoef ('a', 1:4, 'db1', 0)
%!error id=sigmex:wmaxlev:wavelet wmaxlev (100, 'xyz')
%!error id=sigmex:wfilters:unknownName wfilters ('dmey2')
%!error id=sigmex:wfilters:type wfilters ('db2', 'x')
%!error id=sigmex:wthresh:rule wthresh (1, 'x', 1)
%!error id=sigmex:wthresh:threshold wthresh (1, 's', -1)
%!error id=sigmex:wnoisest:level wnoisest (1:4, [2 2 4], 2)
%!error id=sigmex:dwtmode:mode dwtmode ('mirror')
%!error id=sigmex:dwtmode:unsupported dwtmode ('save', 'per')
%!error id=sigmex:dwtmode:argument dwtmode ('per', 'loud')
%!error id=sigmex:sigmex_dwt:mode sigmex_dwt (1:4, [1 1], [1 -1], 'sym')
%!error id=sigmex:sigmex_dwt:filters sigmex_dwt (1:4, [1 1], [1 -1 0], 'zero')
%!error id=sigmex:sigmex_dwt:shortLine sigmex_dwt (1, [1 1], [1 -1], 'reflect')
%!error id=sigmex:sigmex_dwt:argumentClass sigmex_dwt (int8 (1:4), [1 1], [1 -1], 'zero')
%!error id=sigmex:sigmex_idwt:tooShort sigmex_idwt (1, 1, ones (1, 8), ones (1, 8), 'zero')
%!error id=sigmex:sigmex_idwt:argumentClass sigmex_idwt (1:2, single (1:2), [1 1], [1 -1], 'zero')
%!error id=sigmex:sigmex_idwt:noChannel sigmex_idwt ([], [], [1 1], [1 -1], 'zero')

%!testif ; exist (fullfile (pwd (), 'sigmex_build.m'), 'file')
%! % sigmex_build leaves MATLAB's names out unless asked for them (they would shadow MATLAB's
%! % Wavelet Toolbox); asked, it copies each with the helpers it calls.
%! root = pwd ();
%! here = pwd ();
%! unwind_protect
%!   cd (root);
%!   plain = evalc ('sigmex_build (tempname (), ''--dry-run'');');
%!   asked = evalc ('sigmex_build (tempname (), ''--dry-run'', ''matlab_names'', true);');
%! unwind_protect_cleanup
%!   cd (here);
%! end_unwind_protect
%! assert (isempty (strfind (plain, 'MATLAB name')));
%! listed = regexp (asked, 'sigmex_build: MATLAB name (\w+)', 'tokens');
%! listed = cellfun (@(t) t{1}, listed, 'UniformOutput', false);
%! one_d = {'appcoef', 'detcoef', 'dwt', 'dwtmode', 'idwt', 'upcoef', 'wavedec', 'waverec', ...
%!          'wfilters', 'wmaxlev', 'wnoisest', 'wrcoef', 'wthresh'};
%! two_d_and_stationary = {'appcoef2', 'detcoef2', 'dwt2', 'idwt2', 'wavedec2', 'waverec2', ...
%!                         'wrcoef2', 'swt', 'iswt', 'swt2', 'iswt2', 'modwt', 'imodwt', ...
%!                         'modwtmra'};
%! assert (all (ismember ([one_d, two_d_and_stationary], listed)));
%! for helper = {'sigmex_wavelet_args', 'sigmex_extension_mode', 'sigmex_upsconv', ...
%!               'sigmex_rebuild', 'sigmex_signal', 'sigmex_check_bookkeeping'}
%!   assert (! isempty (strfind (asked, ['package function ' helper{1}])), helper{1});
%! end
%! assert (! isempty (strfind (asked, 'function sigmex_dwt')));
%!testif ; exist (fullfile (pwd (), 'sigmex_build.m'), 'file')
%! fail ("sigmex_build (tempname (), 'matlab_names')", "sigmex_build takes an output folder");

%!test
%! % 'per' and 'sym' against a plain transcription of MATLAB's algorithm: extend (an odd
%! % signal by its last sample first, for 'per'), convolve, keep the even-indexed values of
%! % the valid part: numel(x) + F - 1 of them, 2*ceil(n/2) with 'per'. So MATLAB's 'per' has
%! % PyWavelets' shift and length.
%! randn ('state', 5);
%! for w = {'db1', 'db2', 'db4', 'sym5', 'coif2', 'bior3.5'}
%!   [lo, hi] = wfilters (w{1}, 'd');
%!   lf = numel (lo);
%!   for n = [1 2 3 5 8 13 21 40]
%!     x = randn (1, n);
%!     e = x;
%!     if mod (n, 2)
%!       e = [e, e(end)];
%!     end
%!     y = e(mod (-lf / 2:numel (e) + lf / 2 - 1, numel (e)) + 1);
%!     a = conv (y, lo, 'valid');
%!     d = conv (y, hi, 'valid');
%!     [ca, cd] = dwt (x, w{1}, 'mode', 'per');
%!     assert ([ca; cd], [a(2:2:2 * ceil(n / 2)); d(2:2:2 * ceil(n / 2))], 1e-14);
%!     p = mod (-(lf - 1):n + lf - 2, 2 * n);
%!     p(p >= n) = 2 * n - 1 - p(p >= n);
%!     a = conv (x(p + 1), lo, 'valid');
%!     assert (dwt (x, w{1}, 'mode', 'sym'), a(2:2:n + lf - 1), 1e-14);
%!   end
%! end
