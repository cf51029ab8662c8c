% wavedec, waverec and appcoef compute every level in one call (sigmex_wavedec,
% sigmex_waverec): the same bits, lengths, classes and orientations as dwt and idwt applied
% level by level, for every mode, filters of 2 to 10 taps (biorthogonal included), lengths
% shorter and longer than the filters, L as wavedec gives it and with other signal lengths.

%!function same_bits (got, want, what)
%!  if ~isequal (size (got), size (want)) || ~strcmp (class (got), class (want)) ...
%!     || ~isequal (typecast (got(:), 'uint8'), typecast (want(:), 'uint8'))
%!    error ('%s: not the bits of the levels one by one', what);
%!  end
%!endfunction

%!function [c, l] = levels_by_dwt (x, n, w, mode)
%!  a = x(:).';
%!  c = [];
%!  l = numel (a);
%!  for k = 1:n
%!    [a, d] = dwt (a, w, 'mode', mode);
%!    c = [d, c];
%!    l = [numel(d), l];
%!  end
%!  c = [a, c];
%!  l = [numel(a), l];
%!endfunction

%!function a = levels_by_idwt (c, l, w, mode, level)
%!  c = c(:).';
%!  a = c(1:l(1));
%!  last = l(1);
%!  for i = 1:numel (l) - 2 - level
%!    d = c(last + 1:last + l(i + 1));
%!    last = last + l(i + 1);
%!    a = idwt (a, d, w, 'mode', mode, l(i + 2));
%!  end
%!endfunction

%!test
%! modes = {'zpd', 'sp0', 'sym', 'symw', 'asym', 'asymw', 'ppd', 'sp1', 'per'};
%! wavelets = {'haar', 'db4', 'sym5', 'bior2.4', 'coif1'};
%! for m = 1:numel (modes)
%!   for w = 1:numel (wavelets)
%!     for n = [1 2 3 7 10 33 100]
%!       for levels = [1 2 4]
%!         what = sprintf ('%s %s n=%d levels=%d', wavelets{w}, modes{m}, n, levels);
%!         x = sin ((1:n) * 1.7) + cos ((1:n) .^ 2 / 7);
%!         try
%!           [want, wl] = levels_by_dwt (x, levels, wavelets{w}, modes{m});
%!         catch
%!           % Too short for the whole-sample modes at some level: refused alike.
%!           assert (any (strcmp (modes{m}, {'symw', 'asymw'})), what);
%!           fail ('wavedec (x, levels, wavelets{w}, ''mode'', modes{m})', 'two values');
%!           continue;
%!         end
%!         [c, l] = wavedec (x, levels, wavelets{w}, 'mode', modes{m});
%!         same_bits (c, want, ['wavedec ' what]);
%!         assert (isequal (l, wl), what);
%!         % Columns stay columns; single stays single, computed in single.
%!         if n > 1
%!           [cc, lc] = wavedec (x.', levels, wavelets{w}, 'mode', modes{m});
%!           same_bits (cc, want.', ['wavedec column ' what]);
%!           assert (isequal (lc, wl.'), what);
%!           same_bits (waverec (cc, lc, wavelets{w}, 'mode', modes{m}), ...
%!                      levels_by_idwt (c, l, wavelets{w}, modes{m}, 0).', ['waverec column ' what]);
%!         end
%!         [cs, ls] = wavedec (single (x), levels, wavelets{w}, 'mode', modes{m});
%!         same_bits (cs, levels_by_dwt (single (x), levels, wavelets{w}, modes{m}), ...
%!                    ['wavedec single ' what]);
%!         for level = 0:levels
%!           same_bits (appcoef (c, l, wavelets{w}, level, 'mode', modes{m}), ...
%!                      levels_by_idwt (c, l, wavelets{w}, modes{m}, level), ['appcoef ' what]);
%!         end
%!         same_bits (waverec (cs, ls, wavelets{w}, 'mode', modes{m}), ...
%!                    levels_by_idwt (cs, ls, wavelets{w}, modes{m}, 0), ['waverec single ' what]);
%!         % Other signal lengths in L: the kernel's middle cut off-centre, or its ends taken
%!         % from the full convolution.
%!         for delta = [-3 -1 1 4]
%!           lx = l;
%!           lx(end) = l(end) + delta;
%!           if lx(end) >= 1
%!             same_bits (waverec (c, lx, wavelets{w}, 'mode', modes{m}), ...
%!                        levels_by_idwt (c, lx, wavelets{w}, modes{m}, 0), ...
%!                        sprintf ('waverec %s, L(end) %+d', what, delta));
%!           end
%!         end
%!       end
%!     end
%!   end
%! end

%!test
%! % A large odd line: each level's synthesis writes one value more than L keeps.
%! x = cumsum (sin (1:100001));
%! [c, l] = wavedec (x, 5, 'db4');
%! same_bits (c, levels_by_dwt (x, 5, 'db4', 'sym'), 'wavedec 100001');
%! same_bits (waverec (c, l, 'db4'), levels_by_idwt (c, l, 'db4', 'sym', 0), 'waverec 100001');
