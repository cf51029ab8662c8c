% DualSplit and DualJoin in Octave.

%!shared f1, f2
%! f1 = [-1 2 6 2 -1] / 8;
%! f2 = [1 2 1] / 2;

%!assert (DualSplit (1:8, 2, [1 2 1], [1 2 1]), [12 12 20 28 0 0 0 8])
%!assert (DualSplit (1:8, 2, f1, f2), [2 3 5 8 0 0 0 4])
%!assert (DualSplit ((1:8)', 2, f1, f2'), [2 3 5 8 0 0 0 4]')
%!assert (DualJoin ([2 3 5 8 0 0 0 4], 2, f1, f2), 1:8)
%!assert (DualSplit (1:8, 3, f1, f2), 1:8)
%!assert (DualSplit (1:8, -1, f1, f2), DualSplit (1:8, 0, f1, f2))
%!assert (DualSplit (1:8, NaN, f1, f2), DualSplit (1:8, 0, f1, f2))
%!assert (DualJoin (1:8, -4, f1, f2), DualJoin (1:8, 0, f1, f2))
%!assert (DualJoin (1:8, 7, f1, f2), 1:8)

%!test
%! X = randn (32, 3);
%! W = DualSplit (X, 1, f1, f2);
%! for j = 1:3
%!   assert (W(:, j), DualSplit (X(:, j), 1, f1, f2));
%! end
%! for L = -1:6
%!   assert (DualJoin (DualSplit (X, L, f1, f2), L, f1, f2), X, 1e-12);
%!   assert (DualJoin (DualSplit (X, L, f2, f1), L, f2, f1), X, 1e-12);
%! end

%!test
%! % Even lengths: one level of DualJoin (filters swapped) is DualSplit transposed.
%! a = [1 -2 3 5]; b = [2 1 -1 4 3 7];
%! A = zeros (8); S = zeros (8);
%! for k = 1:8
%!   e = zeros (8, 1); e(k) = 1;
%!   A(:, k) = DualSplit (e, 2, a, b);
%!   S(:, k) = DualJoin (e, 2, b, a);
%! end
%! assert (S, A');

%!error <DualSplit requires four input arguments\.> DualSplit (1:8, 2, f1)
%!error <DualSplit requires one output argument\.> DualSplit (1:8, 2, f1, f2);
%!error <DualSplit requires dyadic length> w = DualSplit ([], 2, f1, f2);
%!error <DualSplit requires dyadic length> w = DualSplit (1:3, 2, f1, f2);
%!error <DualSplit requires dyadic length> w = DualSplit (ones (12, 2), 2, f1, f2);
%!error <DualSplit requires argument 3 to be a full double array> w = DualSplit (1:8, 2, single (f1), f2);
%!error <DualJoin requires four input arguments\.> DualJoin (1:8, 2, f1, f2, 1)
%!error <DualJoin requires one output argument\.> [a, b] = DualJoin (1:8, 2, f1, f2);
%!error <DualJoin requires dyadic length> x = DualJoin (1:12, 2, f1, f2);
%!error <DualJoin requires argument 2 to be a numeric scalar> x = DualJoin (1:8, {2}, f1, f2);
