% sigmex_filter and sigmex_check_filter in Octave.

%!test
%! h = sigmex_filter ("sym8");
%! x = randn (256, 3);
%! assert (size (h), [1 16]);
%! assert (CircJoin (CircSplit (x, 0, h), 0, h), x, 1e-14);
%! T = ShiftSplit (x(:, 1), 3, h);
%! assert (ShiftJoin (T, h)(:), x(:, 1), 1e-14);

%!test
%! [f1, f2] = sigmex_filter ("bior4.4");
%! assert ([numel(f1) numel(f2)], [9 7]);
%! x = randn (1, 128);
%! assert (DualJoin (DualSplit (x, 2, f1, f2), 2, f1, f2), x, 1e-14);
%! [g1, g2] = sigmex_filter ("rbio4.4");
%! assert (isequal (g1, f2) && isequal (g2, f1));

%!test
%! assert (isequal (sigmex_filter ("haar"), sigmex_filter ("db1")));
%! assert (sum (sigmex_filter ("db38")), sqrt (2), 1e-14);
%! assert (numel (sigmex_filter ("coif17")), 102);

%!test
%! try
%!   sigmex_filter ("db39");
%!   error ("no error");
%! catch err
%!   assert (err.identifier, "sigmex:sigmex_filter:unknownName");
%!   assert (! isempty (strfind (err.message, "db1-db38")));
%! end

%!test
%! r = sigmex_check_filter (sigmex_filter ("coif3"));
%! assert (r.vanishing_moments, 6);
%! assert (r.scaling_moments >= 5);
%! assert (r.orthonormal && r.suits_CircSplit && r.suits_PacketSplit && ! r.suits_DualSplit);
%! assert (r.orthonormality_error < 1e-15);
%! assert (ischar (r.note));
%! r = sigmex_check_filter ([0.48 0.84 0.22 -0.13]);
%! assert (! r.orthonormal && ! r.suits_ShiftSplit);

%!test
%! [f1, f2] = sigmex_filter ("bior2.2");
%! r = sigmex_check_filter (f1, f2);
%! assert (r.taps, [5 3]);
%! assert (r.suits_DualSplit && r.perfect_reconstruction && r.symmetric);
%! assert ([r.analysis_moments r.synthesis_moments], [2 2]);
%! r = sigmex_check_filter (f1, f1);
%! assert (! r.suits_DualSplit);

## The longest filter the check takes, a Haar filter stretched to 2048 taps (its two taps an
## odd distance apart, so orthonormal), and one tap more.
%!test
%! h = zeros (1, 2048);
%! h([1 end]) = sqrt (0.5);
%! r = sigmex_check_filter (h);
%! assert (r.orthonormal && r.suits_CircSplit);
%! assert (r.vanishing_moments, 1);
%! assert (r.reconstruction_error < 1e-15);
%!error id=sigmex:sigmex_check_filter:filterLength sigmex_check_filter (zeros (1, 2049))
%!error <argument 2 to have at most 2048 taps> sigmex_check_filter ([1 1] / sqrt(2), zeros (2049, 1))
