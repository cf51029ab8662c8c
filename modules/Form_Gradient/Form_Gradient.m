% Form_Gradient  Periodic forward differences of an image.
%
%   [D1, D2] = Form_Gradient(U)
%
%   U  M by N array, real or complex (real and imaginary parts are
%      differenced separately).
%
%   D1(i, j) = U(i, j+1) - U(i, j)   (differences between neighbouring columns)
%   D2(i, j) = U(i+1, j) - U(i, j)   (differences between neighbouring rows)
%   with the last column and the last row wrapping to the first. Both are
%   M by N, complex when U is. An empty U gives two empty results.
%   Form_Divergence applies the adjoint of these two operators.
%
%   Example:
%     [D1, D2] = Form_Gradient([1 2; 3 4])   % D1 = [1 -1; 1 -1], D2 = [2 2; -2 -2]
%
%   See also Form_Divergence, Form_Shrinkage, Form_Magnitude.
