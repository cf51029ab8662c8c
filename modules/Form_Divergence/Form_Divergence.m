% Form_Divergence  Adjoint periodic differences of two field pairs, scaled.
%
%   R = Form_Divergence(A1, A2, A3, A4, s)
%
%   A1..A4  M by N arrays, all real or all complex. A1 and A3 are the
%           column-direction pair, A2 and A4 the row-direction pair, in the
%           order of the outputs of Form_Gradient.
%   s       real scalar, s > 0.
%
%   R = s * (D1'(A1 - A3) + D2'(A2 - A4)), D1' and D2' the adjoints of the
%   periodic differences of Form_Gradient:
%   R(i,j) = (A1(i,j-1) - A3(i,j-1) - A1(i,j) + A3(i,j)
%             + A2(i-1,j) - A4(i-1,j) - A2(i,j) + A4(i,j)) * s,
%   summed left to right, row and column indices wrapping. R is M by N,
%   complex when the fields are. Empty fields give an empty R.
%
%   Example:
%     R = Form_Divergence([1 2; 3 4], [5 6; 7 8], zeros(2), zeros(2), 2)
%     % gives [6 2; -2 -6]
%
%   See also Form_Gradient, Form_Shrinkage.
