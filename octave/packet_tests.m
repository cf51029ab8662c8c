% PacketSplit and PacketJoin in Octave.

%!shared x, h4
%! x = [1 2 3 4];
%! h4 = sigmex_filter ("db2");

%!assert (PacketSplit (x, 1, [1 1]), [1 3; 2 7; 3 1; 4 1])
%!assert (PacketSplit (x, 2, [1 1]), [1 3 10; 2 7 4; 3 1 0; 4 1 2])
%!assert (PacketSplit (x, 0, [1 1]), x')
%!assert (PacketSplit (x', 0, [1 1]), x')
%!assert (size (PacketSplit (x, -0.4, [1 1])), [4 1])
%!assert (size (PacketSplit (x, 1.5, [1 1])), [4 3])
%!test
%! warning ('off', 'sigmex:PacketSplit:firstColumnOnly', 'local');  % first_column_tests
%! assert (PacketSplit (magic (4)(:, [1 1 1]), 2, h4), PacketSplit (magic (4)(:, 1), 2, h4))
%!assert (PacketJoin ([1 3 10; 2 7 4; 3 1 0; 4 1 2], [1 1]), [7 14 21 28])
%!assert (PacketJoin (x', [1 1]), x)

%!test
%! % Each Walsh function lands on the row of its number of sign changes.
%! H = [1 1; 1 -1]; H = kron (H, kron (H, H));
%! for r = 1:8
%!   T = PacketSplit (H(r, :), 3, [1 1]);
%!   k = sum (diff (H(r, :)) != 0);
%!   expect = zeros (8, 1); expect(k + 1) = 8 * sign (T(k + 1, 4));
%!   assert (T(:, 4), expect);
%! end

%!test
%! y = randn (1, 64);
%! for D = 0:6
%!   T = PacketSplit (y, D, h4);
%!   assert (sum (T .^ 2, 1), repmat (sum (y .^ 2), 1, D + 1), 1e-11);
%!   assert (PacketJoin (T, h4), (D + 1) * y, 1e-12);
%!   S = zeros (size (T)); S(:, end) = T(:, end);
%!   assert (PacketJoin (S, h4), y, 1e-12);
%! end

%!error <PacketSplit requires three input arguments\.> PacketSplit (x, 1)
%!error <PacketSplit requires one output argument\.> PacketSplit (x, 1, [1 1]);
%!error <PacketSplit requires dyadic length> T = PacketSplit ([], 1, [1 1]);
%!error <PacketSplit requires dyadic length> T = PacketSplit (1:3, 1, [1 1]);
%!error <PacketSplit requires dyadic length> T = PacketSplit (ones (12, 1), 1, [1 1]);
%!error <PacketSplit requires D < log_2\(n\)> T = PacketSplit (x, 3, [1 1]);
%!error <PacketSplit requires D \x3E= 0> T = PacketSplit (x, -1, [1 1]);
%!error <PacketSplit requires D \x3E= 0> T = PacketSplit (x, NaN, [1 1]);
%!error <PacketSplit requires argument 1 to be a full double array> T = PacketSplit (single (x), 1, [1 1]);
%!error <PacketSplit requires argument 2 to be a numeric scalar> T = PacketSplit (x, [], [1 1]);
%!error <PacketJoin requires two input arguments\.> PacketJoin (ones (4, 2))
%!error <PacketJoin requires one output argument\.> [a, b] = PacketJoin (ones (4, 2), [1 1]);
%!error <PacketJoin requires dyadic length> y = PacketJoin (ones (6, 2), [1 1]);
%!error <PacketJoin requires D <= log_2\(n\)> y = PacketJoin (ones (8, 5), [1 1]);
%!error <PacketJoin requires dyadic length> y = PacketJoin (ones (8, 0), [1 1]);
%!error <PacketJoin requires argument 2 to be a full double array> y = PacketJoin (ones (4, 2), int8 ([1 1]));
