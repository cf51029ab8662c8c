% CircSplit, CircJoin and the four single filter-bank steps in Octave.

%!shared h2, x
%! h2 = [1 1] / sqrt(2);
%! x = [1 2 3 4];

%!assert (CircSplit (x, 0, [1 1]), [10 4 1 1])
%!assert (CircSplit (x, 1, [1 1]), [3 7 1 1])
%!assert (CircSplit (x, 2, [1 1]), x)
%!assert (CircSplit (1:8, 1, [1 1]), [10 26 4 4 1 1 1 1])
%!assert (CircSplit (x, 0, h2), [5 2 1/sqrt(2) 1/sqrt(2)], 1e-14)
%!assert (CircSplit (x', 0, h2), [5 2 1/sqrt(2) 1/sqrt(2)]', 1e-14)
%!assert (CircSplit (x, 0.49, [1 1]), CircSplit (x, 0, [1 1]))
%!assert (CircSplit (x, 0.5, [1 1]), CircSplit (x, 1, [1 1]))
%!assert (CircSplit (x, -5, [1 1]), CircSplit (x, 0, [1 1]))
%!assert (CircSplit (x, NaN, [1 1]), CircSplit (x, 0, [1 1]))
%!assert (CircSplit (7, 0, [1 1]), 7)
%!assert (CircSplit (x, 0, []), zeros (1, 4))

%!test
%! M = reshape (1:24, 8, 3);
%! W = CircSplit (M, 1, h2);
%! assert (size (W), [8 3]);
%! for j = 1:3
%!   assert (W(:, j), CircSplit (M(:, j), 1, h2));
%! end

%!assert (CircJoin ([5 2 1/sqrt(2) 1/sqrt(2)], 0, h2), x, 1e-14)
%!assert (CircJoin ([10 4 1 1], 0, [1 1]), [5 7 13 15])
%!assert (CircJoin (x, 2, [1 1]), x)
%!assert (CircJoin (x, 0, []), zeros (1, 4))

%!test
%! h = sigmex_filter ("db4");
%! X = rand (64, 3);
%! for L = -2:8
%!   assert (CircJoin (CircSplit (X, L, h), L, h), X, 1e-12);
%! end

%!assert (DecimateCoarse (x, [1 1]), [3 7])
%!assert (DecimateDetail (x, [1 1]), [1 1])
%!assert (DecimateCoarse ([1 0 0 0]', [1 2 3]), [1; 3])
%!assert (DecimateDetail ([1 0 0 0]', [1 2 3]), [-2; 0])
%!assert (ExpandCoarse ([1 0], [1 2 3]), [1 2 3 0])
%!assert (ExpandDetail ([1 0], [1 2 3]), [-2 1 0 3])
%!assert (ExpandCoarse (5, [1 2 3]), [20 10])
%!assert (size (DecimateCoarse (5, [1 2 3])), [1 0])
%!test
%! warning ('off', 'sigmex:DecimateDetail:firstColumnOnly', 'local');  % first_column_tests
%! assert (size (DecimateDetail (rand (8, 3), [1 2 3])), [4 1])
%!test
%! warning ('off', 'sigmex:ExpandDetail:firstColumnOnly', 'local');  % first_column_tests
%! assert (size (ExpandDetail (rand (8, 3), [1 2 3])), [16 1])

%!test
%! y = rand (1, 16);
%! z = ExpandCoarse (DecimateCoarse (y, h2), h2) + ExpandDetail (DecimateDetail (y, h2), h2);
%! assert (z, y, 1e-14);

%!error <CircSplit requires three input arguments\.> CircSplit (x, 0)
%!error <CircSplit requires one output argument\.> CircSplit (x, 0, h2);
%!error <CircSplit requires one output argument\.> [a, b] = CircSplit (x, 0, h2);
%!error <CircSplit requires dyadic length> w = CircSplit ([1 2 3], 0, h2);
%!error <CircSplit requires dyadic length> w = CircSplit (zeros (12, 2), 0, h2);
%!error <CircSplit requires dyadic length> w = CircSplit ([], 0, h2);
%!error <CircJoin requires three input arguments\.> CircJoin (x, 0, h2, 1)
%!error <CircJoin requires dyadic length> w = CircJoin (1:6, 0, h2);
%!error <DecimateCoarse requires two input arguments\.> DecimateCoarse (x)
%!error <DecimateDetail requires one output argument\.> DecimateDetail (x, h2);
%!error <ExpandCoarse requires dyadic length> y = ExpandCoarse (1:6, h2);
%!error <ExpandDetail requires dyadic length> y = ExpandDetail (1:3, h2);

%!error <CircSplit requires argument 1 to be a full double array> w = CircSplit (single (x), 0, h2);
%!error <CircSplit requires argument 1 to be a full double array> w = CircSplit (int32 (x), 0, h2);
%!error <CircSplit requires argument 1 to be a full double array> w = CircSplit (sparse (x), 0, h2);
%!error <CircSplit requires argument 1 to be a full double array> w = CircSplit ('abcd', 0, h2);
%!error <CircSplit requires argument 3 to be a full double array> w = CircSplit (x, 0, {1});
%!error <CircSplit requires argument 2 to be a numeric scalar> w = CircSplit (x, [], h2);
%!error <CircJoin requires argument 2 to be a numeric scalar> w = CircJoin (x, 'a', h2);
%!error <DecimateCoarse requires argument 2 to be a full double array> y = DecimateCoarse (x, true (1, 2));
%!assert (CircSplit (x, int8 (1), [1 1]), [3 7 1 1])
%!assert (CircSplit (x, true, [1 1]), [3 7 1 1])
