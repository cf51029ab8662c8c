% Form_Gradient, Form_Divergence, Form_Shrinkage and Form_Magnitude in Octave.

%!test
%! [D1, D2] = Form_Gradient ([1 2; 3 4]);
%! assert (D1, [1 -1; 1 -1]);
%! assert (D2, [2 2; -2 -2]);

%!test
%! [D1, D2] = Form_Gradient ([1 4 9 16]);
%! assert (D1, [3 5 7 -15]);
%! assert (D2, zeros (1, 4));
%! [D1, D2] = Form_Gradient (repmat (0:4, 3, 1));
%! assert (D1, repmat ([1 1 1 1 -4], 3, 1));

%!test
%! U = rand (5, 4) + 1i * rand (5, 4);
%! [D1, D2] = Form_Gradient (U);
%! [R1, R2] = Form_Gradient (real (U));
%! [I1, I2] = Form_Gradient (imag (U));
%! assert (D1, complex (R1, I1));
%! assert (D2, complex (R2, I2));

%!assert (Form_Divergence ([1 2; 3 4], [5 6; 7 8], zeros (2), zeros (2), 2), [6 2; -2 -6])

%!test
%! A = rand (6, 5); B = rand (6, 5);
%! assert (Form_Divergence (A, B, A, B, 3), zeros (6, 5));

%!test
%! % Form_Divergence applies the adjoint of Form_Gradient.
%! U = rand (7, 5); P = rand (7, 5); Q = rand (7, 5);
%! [D1, D2] = Form_Gradient (U);
%! R = Form_Divergence (P, Q, zeros (7, 5), zeros (7, 5), 1);
%! assert (sum (D1(:) .* P(:) + D2(:) .* Q(:)), sum (U(:) .* R(:)), 1e-12);

%!test
%! [W1, W2] = Form_Shrinkage (3, 4, 0, 0, 2.5);
%! assert ([W1 W2], [1.5 2]);
%! [W1, W2] = Form_Shrinkage (3, 4, 0, 0, 5);
%! assert ([W1 W2], [0 0]);
%! [W1, W2] = Form_Shrinkage (1, 2, 2, 2, 6);
%! assert ([W1 W2], [0 0]);
%! [W1, W2] = Form_Shrinkage (complex (0, 3), complex (4, 0), complex (0, 0), complex (0, 0), 2.5);
%! assert (W1, 1.5i);
%! assert (real (W2), 2);

%!assert (Form_Magnitude (1, 4, 2, 0), 5)
%!assert (Form_Magnitude (complex (0, 3), complex (4, 0), complex (0, 0), complex (0, 0)), 5)
%!assert (isreal (Form_Magnitude (1i, 1i, 1i, 1i)))

%!test
%! for sz = {[0 0], [0 3], [4 0]}
%!   E = zeros (sz{1});
%!   [D1, D2] = Form_Gradient (E);
%!   assert (size (D1), sz{1});
%!   assert (size (Form_Divergence (E, E, E, E, 1)), sz{1});
%!   [W1, W2] = Form_Shrinkage (E, E, E, E, 1);
%!   assert (size (W2), sz{1});
%!   assert (size (Form_Magnitude (E, E, E, E)), sz{1});
%! end

%!error <Exactly one input argument is required\.> [a, b] = Form_Gradient (1, 2)
%!error <Need two output arguments\.> a = Form_Gradient (1)
%!error <Need two output arguments\.> [a, b, c] = Form_Gradient (1)
%!error <Form_Gradient requires argument 1 to be a full double array> [a, b] = Form_Gradient (single (1))
%!error <Exactly 5 input arguments are required\.> r = Form_Divergence (1, 1, 1, 1)
%!error <Need 1 output argument\.> [a, b] = Form_Divergence (1, 1, 1, 1, 1)
%!error <First 4 input must have the same size\. 5th input must be a scalar\.> r = Form_Divergence (1, 1, [1 1], 1, 1)
%!error <First 4 input must have the same size\. 5th input must be a scalar\.> r = Form_Divergence (1, 1, 1, 1, [1 1])
%!error <First 4 input must be consistently real or complex\.> r = Form_Divergence (1, 1i, 1, 1, 1)
%!error <First 4 input must be consistently real or complex\.> r = Form_Divergence (1, 1, 1, 1, 1i)
%!error <5th input must be a scalar \x3E 0\.> r = Form_Divergence (1, 1, 1, 1, 0)
%!error <5th input must be a scalar \x3E 0\.> r = Form_Divergence (1, 1, 1, 1, -2)
%!error <Form_Divergence requires argument 5 to be a numeric scalar> r = Form_Divergence (1, 1, 1, 1, [])
%!error <Exactly 5 input arguments are required\.> [a, b] = Form_Shrinkage (1, 1, 1, 1)
%!error <Need 2 output argument\.> a = Form_Shrinkage (1, 1, 1, 1, 1)
%!error <First 4 input must have the same size\. 5th input must be a scalar\.> [a, b] = Form_Shrinkage (1, 1, 1, 1, [1 2])
%!error <First 4 input must be consistently real or complex\.> [a, b] = Form_Shrinkage (1, 1, 1, 1, 1i)
%!error <5th input must be a scalar \x3E 0\.> [a, b] = Form_Shrinkage (1, 1, 1, 1, 0)
%!error <Exactly 4 input arguments are required\.> v = Form_Magnitude (1, 1, 1)
%!error <Need 1 output argument\.> [a, b] = Form_Magnitude (1, 1, 1, 1)
%!error <All input must have the same size\.> v = Form_Magnitude (1, 1, 1, [1 1])
%!error <All input must be consistently real or complex\.> v = Form_Magnitude (1i, 1, 1, 1)
%!error <Form_Magnitude requires argument 2 to be a full double array> v = Form_Magnitude (1, int8 (1), 1, 1)
