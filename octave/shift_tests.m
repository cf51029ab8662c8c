% ShiftSplit and ShiftJoin in Octave.

%!shared h8, x
%! h8 = sigmex_filter ("db4");
%! x = [1 2 3 4];

%!assert (ShiftSplit (x, 1, [1 1]), [3 1; 7 1; 5 -3; 5 1])
%!assert (ShiftSplit (x, 0, [1 1]), [10 1 4; 10 1 -4; 10 -3 0; 10 1 0])
%!assert (ShiftSplit (x, 0.5, [1 1]), ShiftSplit (x, 1, [1 1]))
%!assert (ShiftSplit (x, 0.49, [1 1]), ShiftSplit (x, 0, [1 1]))
%!assert (ShiftSplit (x, 2, [1 1]), x')
%!assert (ShiftSplit (x', 1, [1 1]), ShiftSplit (x, 1, [1 1]))
%!assert (ShiftSplit (5, 0, [1 1]), 5)
%!test
%! warning ('off', 'sigmex:ShiftSplit:firstColumnOnly', 'local');  % first_column_tests
%! assert (ShiftSplit (reshape (1:24, 8, 3), 1, h8), ShiftSplit ((1:8)', 1, h8))
%!assert (ShiftJoin ([3 1; 7 1; 5 -3; 5 1], [1 1]), [2 4 6 8])
%!assert (ShiftJoin (x', [1 1]), x)

%!test
%! y = rand (1, 128);
%! for L = 0:7
%!   assert (ShiftJoin (ShiftSplit (y, L, h8), h8), y, 1e-12);
%! end

%!test
%! % Block b of column c is the transform of y delayed by the c bits of b reversed.
%! y = rand (16, 1);
%! T = ShiftSplit (y, 1, h8);
%! w1 = CircSplit (circshift (y, 4), 1, h8);
%! w4 = CircSplit (circshift (y, 1), 1, h8);
%! assert (T(3:4, 4), w1(3:4), 1e-14);
%! assert (T(9:10, 4), w4(3:4), 1e-14);

%!test
%! % Without the delayed phase, one stage returns half the signal.
%! y = rand (16, 1);
%! T = ShiftSplit (y, 3, h8);
%! T(9:16, :) = 0;
%! assert (ShiftJoin (T, h8), y' / 2, 1e-14);

%!error <ShiftSplit requires three input arguments\.> ShiftSplit (x, 0)
%!error <ShiftSpilt requires one output argument\.> ShiftSplit (x, 0, h8);
%!error <ShiftSpilt requires dyadic length> T = ShiftSplit (1:12, 0, h8);
%!error <ShiftSpilt requires dyadic length> T = ShiftSplit ([], 0, h8);
%!error <UndecimatedSplit requires D < log_2\(n\)> T = ShiftSplit (x, -1, h8);
%!error <UndecimatedSplit requires D < log_2\(n\)> T = ShiftSplit (x, NaN, h8);
%!error <UndecimatedSplit requires D .= 0> T = ShiftSplit (x, 3, h8);
%!error <ShiftSplit requires argument 1 to be a full double array> T = ShiftSplit (int8 (x), 0, h8);
%!error <ShiftSplit requires argument 2 to be a numeric scalar> T = ShiftSplit (x, {}, h8);
%!error <ShiftJoin requires two input arguments\.> ShiftJoin (x')
%!error <ShiftJoin requires one output argument\.> [a, b] = ShiftJoin (x', h8);
%!error <ShiftJoin requires dyadic length> y = ShiftJoin (zeros (6, 2), h8);
%!error <ShiftJoin requires dyadic length> y = ShiftJoin (zeros (4, 0), h8);
%!error <ShiftJoin requires D <= log_2\(n\)> y = ShiftJoin (zeros (4), h8);
%!error <ShiftJoin requires argument 2 to be a full double array> y = ShiftJoin (zeros (4, 2), single (h8));
