% TriRankStep, TriPolyStep and the triadic pyramids in Octave.

%!shared r3, t, n
%! r3 = sqrt (3);
%! t = 1/3;
%! n = 1/9;

%!assert (TriRankStep ([1 2 3 4], 2), (2:13) / 3, 1e-14)
%!assert (TriRankStep ([1; 2; 3; 4], 2), (2:13) / 3, 1e-14)
%!assert (TriRankStep ([0 1 0], 2), [-112 0 80 128 143 128 80 0 -112] / 135, 1e-15)
%!assert (TriRankStep ([0 1 6], 2)(1:6), [5 0 -1 2 9 20] / 9, 1e-14)
%!assert (TriRankStep ([5 5 7], 2)(1:6), [49 45 43 43 45 49] / 9, 1e-14)
%!assert (TriRankStep ([0 0 1], 2)(4:6), [-1 0 2] / 9, 1e-15)
%!assert (TriRankStep (2.5 * ones (1, 5), 2), 2.5 * ones (1, 15))
%!assert (TriRankStep ([3 1 4], 0), [3 3 3 1 1 1 4 4 4])
%!assert (TriRankStep ([3 1 4], -0.5), [3 3 3 1 1 1 4 4 4])
%!assert (TriRankStep ([3 1 4], 2.7), TriRankStep ([3 1 4], 2))
%!assert (TriRankStep ([3 1 4], 1), zeros (1, 9))
%!assert (TriRankStep ([3 1 4], NaN), zeros (1, 9))
%!assert (TriRankStep ([1 2], 3), zeros (1, 6))
%!assert (TriRankStep (reshape (1:10, 2, 5), 2), TriRankStep (1:5, 2))
%!assert (size (TriRankStep ([], 0)), [1 0])

%!assert (TriPolyStep ([0 1 2], 2), (-1:7) / 3, 1e-15)
%!assert (TriPolyStep ([0 1 4 9], 2), ((0:11) - 1) .^ 2 / 9, 1e-14)
%!assert (TriPolyStep ([0 1 0]', 2), [-7 0 5 8 9 8 5 0 -7] / 9, 1e-15)
%!assert (TriPolyStep ([3 1 4], 0), [3 3 3 1 1 1 4 4 4])
%!assert (TriPolyStep ([3 1 4], 3), zeros (1, 9))
%!assert (TriPolyStep (reshape (1:10, 2, 5), 2), TriPolyStep (1:5, 2))
%!test
%! m = rand (1, 12);
%! y = TriPolyStep (m, 2);
%! assert (y(2:3:end), m);

%!assert (MedianTernaryJoin ([r3 * [0 1 2], 9 * ones(1, 6), zeros(1, 9)], 1, 2), (-1:7) / 3, 1e-14)
%!assert (MedianTernaryJoin ([r3 * [0 1 0], zeros(1, 15)]', 1, 2), TriRankStep ([0 1 0], 2), 1e-14)
%!assert (MedianTernaryJoin ([r3 * [3 1 4], zeros(1, 6), 1:9], 1, 0), [4 5 6 5 6 7 11 12 13], 1e-14)
%!assert (MedianTernaryJoin ([5 7 9 1 1 1], 1, 2), [5 7 9])
%!assert (MedianTernaryJoin ([r3 * [3 1 4], zeros(1, 6), 1:9, 99], 1.9, 0), [4 5 6 5 6 7 11 12 13], 1e-14)

%!assert (MeanTernarySplit (1:9, 1, 0), [r3 * [2 5 8], zeros(1, 6), repmat([-1 0 1], 1, 3)], 1e-14)
%!assert (MeanTernarySplit ((1:9)', 1, 2), [r3 * [2 5 8], zeros(1, 15)], 1e-14)
%!assert (MeanTernarySplit (1:9, 2, 2), [1:9, zeros(1, 9)])
%!assert (MeanTernaryJoin ([5 7 9 1 1 1], 1, 0), [5 7 9])

%!test
%! x = rand (1, 81);
%! for L = 1:4
%!   for mode = [0 2]
%!     assert (MeanTernaryJoin (MeanTernarySplit (x, L, mode), L, mode), x, 1e-13);
%!   end
%! end
%!test
%! % Three details of every cell sum to zero: the prediction keeps each mean.
%! w = MeanTernarySplit (rand (1, 27), 1, 2);
%! assert (sum (reshape (w(28:54), 3, 9)), zeros (1, 9), 1e-14);

%!error <TriRankStep requires two input arguments\.> TriRankStep (1:3)
%!error <TriRankStep requires one output argument\.> TriRankStep (1:3, 2);
%!error <TriRankStep requires one output argument\.> [a, b] = TriRankStep (1:3, 2);
%!error <TriRankStep requires at least three values in mode 2> y = TriRankStep ([1 2], 2);
%!error <TriRankStep requires argument 1 to be a full double array> y = TriRankStep (single (1:3), 2);
%!error <TriRankStep requires argument 2 to be a numeric scalar> y = TriRankStep (1:3, []);
%!error <TriPolyStep requires two input arguments\.> TriPolyStep (1:3, 2, 3)
%!error <TriPolyStep requires one output argument\.> TriPolyStep (1:3, 2);
%!error <TriPolyStep requires at least three values in mode 2> y = TriPolyStep (7, 2);
%!error <TriPolyStep requires argument 1 to be a full double array> y = TriPolyStep (int8 (1:3), 2);

%!error <MedianTernaryJoin requires three input arguments\.> MedianTernaryJoin (1:6, 1)
%!error <MedianTernaryJoin requires one output argument\.> MedianTernaryJoin (1:6, 1, 0);
%!error <In MedianTernaryJoin: L must be .= 1> y = MedianTernaryJoin (1:6, 0.5, 0);
%!error <In MedianTernaryJoin: L must be .= 1> y = MedianTernaryJoin (1:17, 0, 0);
%!error <Input WC to MedianTernaryJoin is of incompatible size> y = MedianTernaryJoin (1:17, 1, 0);
%!error <In MedianTernaryJoin: L must be <= log_3\(n\)> y = MedianTernaryJoin (1:6, 2, 0);
%!error <In MedianTernaryJoin: L must be <= log_3\(n\)> y = MedianTernaryJoin ([1 2], 1, 0);
%!error <In MedianTernaryJoin: L must not be NaN> y = MedianTernaryJoin (1:6, NaN, 0);
%!error <In MedianTernaryJoin: mode must be 0 or 2> y = MedianTernaryJoin (1:6, 1, 1);
%!error <MedianTernaryJoin requires argument 1 to be a full double array> y = MedianTernaryJoin (sparse (1:6), 1, 0);

%!error <MedianTernarySplit requires three input arguments\.> MeanTernarySplit (1:9, 1, 0, 0)
%!error <MedianTernarySplit requires one output argument\.> [a, b] = MeanTernarySplit (1:9, 1, 0);
%!error <In MedianTernarySplit: L must be .= 1> w = MeanTernarySplit (1:9, 0, 0);
%!error <MedianTernarySplit requires triadic length input> w = MeanTernarySplit (1:8, 1, 0);
%!error <In MeanTernarySplit: L must be <= log_3\(n\)> w = MeanTernarySplit (5, 1, 0);
%!error <In MeanTernarySplit: L must not be NaN> w = MeanTernarySplit (1:9, NaN, 0);
%!error <In MeanTernarySplit: mode must be 0 or 2> w = MeanTernarySplit (1:9, 1, NaN);
%!error <MeanTernarySplit requires argument 3 to be a numeric scalar> w = MeanTernarySplit (1:9, 1, {2});

%!error <MedianTernaryJoin requires three input arguments\.> MeanTernaryJoin (1:6)
%!error <MedianTernaryJoin requires one output argument\.> MeanTernaryJoin (1:6, 1, 0);
%!error <In MedianTernaryJoin: L must be .= 1> y = MeanTernaryJoin (1:6, 0.9, 0);
%!error <Input WC to MedianTernaryJoin is of incompatible size> y = MeanTernaryJoin (1:17, 1, 0);
%!error <In MeanTernaryJoin: L must be <= log_3\(n\)> y = MeanTernaryJoin (1:18, 3, 0);
%!error <In MeanTernaryJoin: mode must be 0 or 2> y = MeanTernaryJoin (1:18, 1, 3);
