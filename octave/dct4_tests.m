% cos_four in Octave.

%!function y = dct4_sum (x)
%! n = numel (x);
%! [k, j] = ndgrid (0:n-1);
%! y = sqrt (2/n) * cos (pi * mod ((2*j+1) .* (2*k+1), 8*n) / (4*n)) * x(:);
%!endfunction

%!assert (cos_four (2.5), 2.5, 1e-15)
%!assert (cos_four ([1 0]), [cos(pi/8) cos(3*pi/8)], 1e-15)
%!assert (cos_four ([0 1]'), [cos(3*pi/8); -cos(pi/8)], 1e-15)

%!test
%! for n = 2 .^ (0:10)
%!   x = randn (n, 1);
%!   y = cos_four (x);
%!   assert (y, dct4_sum (x), 1e-13 * max (abs (y)));
%!   assert (cos_four (y), x, 1e-13 * max (abs (x)));
%!   assert (sumsq (y), sumsq (x), 1e-12 * sumsq (x));
%! end

%!test
%! n = 16;
%! e = [1 zeros(1, n-1)];
%! assert (cos_four (e), sqrt (2/n) * cos (pi * (2*(0:n-1) + 1) / (4*n)), 1e-15);

%!test
%! x = rand (1, 8);
%! assert (cos_four (x), cos_four (x')');
%! M = rand (4, 3);
%! warning ('off', 'sigmex:cos_four:imaginaryIgnored', 'local');  % checked in imaginary_tests
%! warning ('off', 'sigmex:cos_four:firstColumnOnly', 'local');  % first_column_tests
%! Y = cos_four (M + 2i);
%! assert (isreal (Y));
%! assert (Y, [cos_four(M(:, 1)) zeros(4, 2)]);

%!error <COSFOUR requires one input arguments\.> cos_four ()
%!error <COSFOUR requires one input arguments\.> y = cos_four (1, 2);
%!error <COSFOUR requires one output argument\.> cos_four ([1 2]);
%!error <COSFOUR requires one output argument\.> [a, b] = cos_four ([1 2]);
%!error <COSFOUR requires dyadic length> y = cos_four ([]);
%!error <COSFOUR requires dyadic length> y = cos_four (1:3);
%!error <COSFOUR requires dyadic length> y = cos_four (ones (6, 2));
%!error <cos_four requires argument 1 to be a full double array> y = cos_four (single ([1 2]));
%!error <cos_four requires argument 1 to be a full double array> y = cos_four (sparse ([1 2]));
