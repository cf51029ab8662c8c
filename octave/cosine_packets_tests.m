% LocalCosSplit and LocalCosJoin in Octave.

%!test
%! x = randn (1, 32);
%! T = LocalCosSplit (x, 3, 0);
%! assert (size (T), [32 4]);
%! tol = 1e-13 * max (abs (x));
%! assert (T(:, 1), cos_four (x'), tol);
%! assert (sumsq (T), sumsq (x) * ones (1, 4), 1e-13 * sumsq (x));
%! assert (LocalCosSplit (x', 3, 'any'), T);
%! assert (LocalCosSplit (x, 3, []), T);
%! assert (LocalCosJoin (T), 4 * x, 4 * tol);

%!test
%! x = rand (1, 16);
%! T = LocalCosSplit (x, 4, 0);
%! assert (T(:, 5), x', 1e-15);
%! assert (LocalCosSplit (-4.5, 0, 0), -4.5, 1e-15);
%! assert (size (LocalCosSplit (x, 2.4, 0)), [16 3]);
%! assert (size (LocalCosSplit (x, 1.5, 0)), [16 3]);
%! assert (size (LocalCosSplit (x, -0.7, 0)), [16 1]);
%! warning ('off', 'sigmex:LocalCosSplit:imaginaryIgnored', 'local');  % checked in imaginary_tests
%! warning ('off', 'sigmex:LocalCosSplit:firstColumnOnly', 'local');  % first_column_tests
%! M = rand (8, 3) + 1i;
%! assert (LocalCosSplit (M, 2, 0), LocalCosSplit (real (M(:, 1)), 2, 0));

%!test
%! % n = 8, D = 2: blocks of two, each inner boundary folded over one sample.
%! p = sin (3*pi/8);  q = cos (3*pi/8);
%! T = LocalCosSplit (1:8, 2, 0);
%! f = [1, 2*p-3*q, 2*q+3*p, 4*p-5*q, 4*q+5*p, 6*p-7*q, 6*q+7*p, 8];
%! want = [cos_four(f(1:2)) cos_four(f(3:4)) cos_four(f(5:6)) cos_four(f(7:8))]';
%! assert (T(:, 3), want, 1e-14);

%!test
%! % A basis mixed from three levels gives the signal back.
%! x = randn (1, 32);
%! T = LocalCosSplit (x, 3, 0);
%! B = zeros (size (T));
%! B(1:16, 2) = T(1:16, 2);
%! B(17:24, 3) = T(17:24, 3);
%! B(25:32, 4) = T(25:32, 4);
%! tol = 1e-13 * max (abs (x));
%! assert (LocalCosJoin (B), x, tol);
%! assert (LocalCosJoin (B, 'extra', 2), x, tol);
%! for d = 1:4
%!   C = zeros (size (T));
%!   C(:, d) = T(:, d);
%!   assert (LocalCosJoin (C), x, tol);
%! end

%!assert (LocalCosJoin (2.75), 2.75, 1e-15)
%!test
%! c = rand (8, 1);
%! assert (LocalCosJoin (c), cos_four (c)', 1e-14);

%!error <LocalCosSplit requires three input arguments\.> T = LocalCosSplit (1:8, 1);
%!error <LocalCosSplit requires three input arguments\.> T = LocalCosSplit (1:8, 1, 0, 0);
%!error <LocalCosSplit requires one output argument\.> LocalCosSplit (1:8, 1, 0);
%!error <LocalCosSplit requires dyadic length> T = LocalCosSplit (1:6, 1, 0);
%!error <LocalCosSplit requires dyadic length> T = LocalCosSplit ([], 0, 0);
%!error <LocalCosSplit requires D <= log_2\(n\)> T = LocalCosSplit (1:8, 4, 0);
%!error <LocalCosSplit requires D <= log_2\(n\)> T = LocalCosSplit (1:8, Inf, 0);
%!error <LocalCosSplit requires D \x3E= 0> T = LocalCosSplit (1:8, -2, 0);
%!error <LocalCosSplit requires D \x3E= 0> T = LocalCosSplit (1:8, NaN, 0);
%!error <LocalCosSplit requires argument 1 to be a full double array> T = LocalCosSplit (int8 (1:8), 1, 0);
%!error <LocalCosSplit requires argument 2 to be a numeric scalar> T = LocalCosSplit (1:8, [], 0);
%!assert (LocalCosSplit (1:8, int8 (1), 0), LocalCosSplit (1:8, 1, 0))

%!error <LocalCosJoin requires one input argument\.> x = LocalCosJoin ();
%!error <LocalCosJoin requires one output argument\.> LocalCosJoin (ones (8, 2));
%!error <LocalCosJoin requires one output argument\.> [a, b] = LocalCosJoin (ones (8, 2));
%!error <LocalCosJoin requires D <= log_2\(n\)> x = LocalCosJoin (ones (1, 8));
%!error <LocalCosJoin requires D <= log_2\(n\)> x = LocalCosJoin (ones (8, 5));
%!error <LocalCosJoin requires dyadic length> x = LocalCosJoin (zeros (8, 0));
%!error <LocalCosJoin requires dyadic length> x = LocalCosJoin (ones (6, 2));
%!error <LocalCosJoin requires argument 1 to be a full double array> x = LocalCosJoin (true (8, 1));
