% hadamard in Octave (it shadows Octave's own hadamard(n) on this path).

%!assert (hadamard ([3; 5]), [8; -2])
%!assert (hadamard ([1; 2; 3; 4]), [10; -2; -4; 0])
%!assert (hadamard (eye (4)), [1 1 1 1; 1 -1 1 -1; 1 1 -1 -1; 1 -1 -1 1])
%!assert (size (hadamard (zeros (4, 0))), [4 0])

%!test
%! X = round (100 * rand (64, 3)) - 50;
%! Y = hadamard (X);
%! for c = 1:3
%!   assert (Y(:, c), hadamard (X(:, c)));
%! end
%! assert (hadamard (Y), 64 * X);

%!test
%! hadamard ([1; 2]);

%!error <One and only one input required; must be a column vector or matrix, with # rows a power of 2\.> hadamard ()
%!error <One and only one input required> y = hadamard ([1; 2], 1)
%!error <Too many output arguments\.> [a, b] = hadamard ([1; 2])
%!error <Vector length must be greater than 1\.> y = hadamard ([1 2 3 4])
%!error <Vector length must be greater than 1\.> y = hadamard ([])
%!error <Vector length must be power of 2\.> y = hadamard (ones (6, 1))
%!error <Vector length must be power of 2\.> y = hadamard (ones (12, 2))
%!error <Input must be real\.> y = hadamard ([1; 2; 3; 4i])
%!error <Vector length must be power of 2\.> y = hadamard ([1; 2; 3i])
%!error <hadamard requires argument 1 to be a full double array> y = hadamard (int32 ([1; 2]))
%!error <hadamard requires argument 1 to be a full double array> y = hadamard (sparse ([1; 2]))
