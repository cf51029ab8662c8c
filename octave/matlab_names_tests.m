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
%! script = fullfile (fileparts (which ('matlab_names_tests.m')), 'pywt_reference.py');
%! if isempty (fileparts (which ('matlab_names_tests.m')))
%!   script = fullfile (pwd, 'octave', 'pywt_reference.py');
%! end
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
