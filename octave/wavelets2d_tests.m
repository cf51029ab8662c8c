% CircSplit2D and CircJoin2D in Octave.

%!shared h2, h8, R
%! h2 = [1 1] / sqrt(2);
%! h8 = sigmex_filter ("db4");
%! R = reshape (0:15, 4, 4);

%!assert (CircSplit2D ([1 2; 3 4], 0, h2), [5 1; 2 0], 1e-14)
%!assert (CircSplit2D ([1 2; 3 4], 0, [1 1]), [10 2; 4 0])
%!assert (CircSplit2D (R, 1, [1 1]), [10 42 8 8; 18 50 8 8; 2 2 0 0; 2 2 0 0])
%!assert (CircSplit2D (R, 2, [1 1]), R)
%!assert (CircJoin2D (R, 2, [1 1]), R)
%!assert (CircSplit2D (7, 0, h2), 7)
%!assert (CircJoin2D ([5 1; 2 0], 0, h2), [1 2; 3 4], 1e-14)
%!assert (CircSplit2D (R, 0, []), zeros (4))
%!assert (CircSplit2D (R, -1, h8), CircSplit2D (R, 0, h8))
%!assert (CircSplit2D (R, NaN, h8), CircSplit2D (R, 0, h8))
%!assert (CircJoin2D (R, -4, h8), CircJoin2D (R, 0, h8))

%!test
%! X = rand (64);
%! for L = -1:7
%!   W = CircSplit2D (X, L, h8);
%!   assert (sumsq (W(:)), sumsq (X(:)), 1e-10);
%!   assert (CircJoin2D (W, L, h8), X, 1e-12);
%! end

%!test
%! % The finest vertical details equal CircSplit's finest details of every column.
%! X = rand (16);
%! W = CircSplit2D (X, 3, h8);
%! C = CircSplit (X, 3, h8);
%! assert (W(9:16, 1:8), CircSplit (C(9:16, :)', 3, h8)'(:, 1:8), 1e-13);

%!error <CircSplit2D requires 3 input arguments\.> CircSplit2D (R, 0)
%!error <CircJoin2D requires 3 input arguments\.> CircJoin2D (R, 0, h2, 1)
%!error <CircSplit2D requires one output argument\.> CircSplit2D (R, 0, h2);
%!error <CircJoin2D requires one output argument\.> [a, b] = CircJoin2D (R, 0, h2);
%!error <CircSplit2D requires a square array> W = CircSplit2D (zeros (4, 8), 0, h2);
%!error <CircJoin2D requires a square array> W = CircJoin2D (zeros (4, 8), 0, h2);
%!error <CircSplit2D requires dyadic length sides> W = CircSplit2D (zeros (3), 0, h2);
%!error <CircJoin2 requires dyadic length sides> W = CircJoin2D (zeros (3), 0, h2);
%!error <CircSplit2D requires dyadic length sides> W = CircSplit2D ([], 0, h2);
%!error <CircSplit2D requires argument 1 to be a full double array> W = CircSplit2D (single (R), 0, h2);
%!error <CircJoin2D requires argument 1 to be a full double array> W = CircJoin2D (sparse (R), 0, h2);
%!error <CircSplit2D requires argument 2 to be a numeric scalar> W = CircSplit2D (R, [], h2);
%!error <CircJoin2D requires argument 3 to be a full double array> W = CircJoin2D (R, 0, 'ab');
