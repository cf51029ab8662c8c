% cos_two, sin_two, cos_three and sin_three in Octave.

%!shared n, C, S, x, h
%! n = 32;
%! [k, j] = ndgrid (0:n-1, 0:n-1);
%! C = sqrt (2/n) * cos (pi * k .* (2*j + 1) / (2*n));
%! C(1, :) = C(1, :) / sqrt (2);
%! S = sqrt (2/n) * sin (pi * (k + 1) .* (2*j + 1) / (2*n));
%! S(n, :) = S(n, :) / sqrt (2);
%! x = sin (1:n)' + (1:n)' / n;
%! h = 0.707106781186547;

%!assert (cos_two (x), C * x, 1e-13)
%!assert (sin_two (x), S * x, 1e-13)
%!assert (cos_three (x), C' * x, 1e-13)
%!assert (sin_three (x), S' * x, 1e-13)
%!assert (cos_two (x'), (C * x)', 1e-13)
%!assert (sin_three (x'), (S' * x)', 1e-13)

%!test
%! y = rand (1, 512);
%! assert (cos_three (cos_two (y)), y, 1e-14);
%! assert (cos_two (cos_three (y)), y, 1e-14);
%! assert (sin_three (sin_two (y)), y, 1e-14);
%! assert (sin_two (sin_three (y)), y, 1e-14);
%! assert (sumsq (cos_two (y)), sumsq (y), 1e-12);
%! assert (sumsq (sin_two (y)), sumsq (y), 1e-12);

%!assert (cos_two (-2.5), -2.5)
%!assert (sin_two (-2.5), -2.5)
%!assert (cos_three (-2.5), -2.5)
%!assert (sin_three (-2.5), -2.5)
%!assert (cos_two ([3 1]), [4*h 2*h])
%!assert (sin_two ([3; 1]), [4*h; 2*h])
%!assert (cos_three ([3 1]), [4*h 2*h])
%!assert (sin_three ([3 1]), [4*h 2*h])
%!assert (cos_two (3 * ones (1, 8)), [3*sqrt(8) zeros(1, 7)], 1e-14)
%!assert (sin_two ([1 -1 1 -1 1 -1 1 -1]), [zeros(1, 7) sqrt(8)], 1e-14)
%!assert (cos_two ([0 1 0 0]), [0.5, cos(3*pi/8)/sqrt(2), -0.5, -cos(pi/8)/sqrt(2)], 1e-15)
%!assert (cos_three ([1 0 0 0 0 0 0 0]), ones (1, 8) / sqrt (8), 1e-15)
%!assert (sin_three ([0 0 0 0 0 0 0 1]), (-1).^(0:7) / sqrt (8), 1e-15)

%!test
%! M = rand (4, 3);
%! for f = {@cos_two, @sin_two, @cos_three, @sin_three}
%!   warning ('off', ['sigmex:' func2str(f{1}) ':firstColumnOnly'], 'local');  % first_column_tests
%!   Y = f{1} (M);
%!   assert (size (Y), [4 3]);
%!   assert (Y(:, 1), f{1} (M(:, 1)));
%!   assert (Y(:, 2:3), zeros (4, 2));
%!   warning ('off', ['sigmex:' func2str(f{1}) ':imaginaryIgnored'], 'local');  % imaginary_tests
%!   assert (f{1} (M(:, 1) + 2i), f{1} (M(:, 1)));
%! end

%!error <cos_two requires one input argument\.> cos_two ()
%!error <sin_two requires one input argument\.> sin_two (1, 2)
%!error <cos_three requires one input argument\.> cos_three (1, 2)
%!error <sin_three requires one input argument\.> sin_three ()
%!error <cos_two requires one output argument\.> cos_two (x);
%!error <sin_two requires one output argument\.> [a, b] = sin_two (x);
%!error <cos_three requires one output argument\.> cos_three (x);
%!error <sin_three requires one output argument\.> [a, b] = sin_three (x);
%!error <cos_two requires dyadic length> y = cos_two ([]);
%!error <cos_two requires dyadic length> y = cos_two (1:3);
%!error <sin_two requires dyadic length> y = sin_two (zeros (6, 1));
%!error <cos_three requires dyadic length> y = cos_three (zeros (12, 2));
%!error <sin_three requires dyadic length> y = sin_three (zeros (4, 0));
%!error <cos_two requires argument 1 to be a full double array> y = cos_two (single (x));
%!error <sin_two requires argument 1 to be a full double array> y = sin_two (int32 (x));
%!error <cos_three requires argument 1 to be a full double array> y = cos_three (sparse (x));
%!error <sin_three requires argument 1 to be a full double array> y = sin_three (true (1, 4));
%!error <cos_two requires argument 1 to be a full double array> y = cos_two ('abcd');
