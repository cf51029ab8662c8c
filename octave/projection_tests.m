% NormBallProj in Octave.

%!test
%! [x, lambda, passes] = NormBallProj ([3 -1 0.5], 3, 2, 0);
%! assert (x, [2; 0; 0]);
%! assert ([lambda passes], [1 2]);
%! [x, lambda, passes] = NormBallProj ([3 -1 0.5], 3, 2, 1);
%! assert ([lambda passes], [1 0]);
%! for lambda0 = [5 -1]
%!   [x, lambda, passes] = NormBallProj ([3 -1 0.5], 3, 2, lambda0);
%!   assert ([x' lambda passes], [2 0 0 1 2]);
%! end

%!test
%! [x, lambda, passes] = NormBallProj ([5 0 -3 1], 4, 4, 0);
%! assert ([x' lambda passes], [3 0 -1 0 2 1]);
%! [x, lambda, passes] = NormBallProj ([5 0 -3 1], 4, 4, 2);
%! assert ([x' lambda passes], [3 0 -1 0 2 0]);
%! [x, lambda, passes] = NormBallProj ([1 1 1 1], 4, 2, 0);
%! assert ([x' lambda passes], [0.5 0.5 0.5 0.5 0.5 1]);
%! [x, lambda, passes] = NormBallProj ([0 0 4], 3, 0, 0);
%! assert ([x' lambda passes], [0 0 0 4 1]);
%! [x, lambda, passes] = NormBallProj ([0 0 4], 3, 1, 0);
%! assert ([x' lambda passes], [0 0 1 3 1]);

%!test
%! [x, lambda, passes] = NormBallProj ([3 -1 0.5], 3, 5, 0);
%! assert ([x' lambda passes], [3 -1 0.5 0 0]);
%! x = NormBallProj (zeros (2, 2), 4, 0, 0);
%! assert (x, zeros (4, 1));

%!test
%! out = evalc ("[x, lambda, passes] = NormBallProj ([3 -1 0.5], 3, -1, 0);");
%! assert (out, "\n z should be nonnegative!");
%! assert ([x' lambda passes], [0 0 0 0 0]);

%!test
%! % Against a projection by sorting, on a larger vector with a partial length.
%! v = randn (1000, 1); z = 10;
%! [x, lambda] = NormBallProj (v, 900.7, z, 0);
%! u = sort (abs (v(1:900)), "descend");
%! t = (cumsum (u) - z) ./ (1:900)';
%! theta = t(find (u > t, 1, "last"));
%! assert (lambda, theta, 1e-9);
%! assert (x, sign (v(1:900)) .* max (abs (v(1:900)) - theta, 0), 1e-9);
%! assert (sum (abs (x)), z, 1e-7);

%!error <NormBallProj requires four input arguments\.> x = NormBallProj ([1 2], 2, 1)
%!error <NormBallProj requires at most three output arguments\.> [a, b, c, d] = NormBallProj ([1 2], 2, 1, 0)
%!error <NormBallProj requires 1 <= n <= numel\(v\)> x = NormBallProj ([1 2], 3, 1, 0)
%!error <NormBallProj requires 1 <= n <= numel\(v\)> x = NormBallProj ([1 2], 0.5, 1, 0)
%!error <NormBallProj requires 1 <= n <= numel\(v\)> x = NormBallProj ([1 2], NaN, 1, 0)
%!error <NormBallProj requires finite values in v> x = NormBallProj ([1 NaN], 2, 1, 0)
%!error <NormBallProj requires finite values in v> x = NormBallProj ([1 -Inf], 2, 1, 0)
%!error <NormBallProj requires sum\(abs\(v\(1:n\)\)\) to be finite> x = NormBallProj ([1e308 1e308], 2, 1, 0)
%!error <NormBallProj requires a radius z that is not NaN> x = NormBallProj ([1 2], 2, NaN, 0)
%!error <NormBallProj requires argument 1 to be a full double array> x = NormBallProj (int32 ([1 2]), 2, 1, 0)
%!error <NormBallProj requires argument 2 to be a numeric scalar> x = NormBallProj ([1 2], [], 1, 0)
