% Form_Magnitude  Pointwise length of a vector field.
%
%   V = Form_Magnitude(A1, A2, A3, A4)
%
%   A1..A4  M by N arrays, all real or all complex; P = A1 + A3, Q = A2 + A4.
%
%   V = sqrt(P.^2 + Q.^2) for real fields and
%   V = sqrt(((real(P).^2 + imag(P).^2) + real(Q).^2) + imag(Q).^2) for
%   complex ones; V is M by N and always real.
%
%   Example:
%     V = Form_Magnitude(1, 4, 2, 0)   % gives 5
%
%   See also Form_Shrinkage.
