% Form_Shrinkage  Isotropic soft shrinkage of a vector field.
%
%   [W1, W2] = Form_Shrinkage(A1, A2, A3, A4, s)
%
%   A1..A4  M by N arrays, all real or all complex; P = A1 + A3, Q = A2 + A4.
%   s       real scalar, s > 0.
%
%   At each element, with C the length of (P, Q) (for complex fields the
%   length of all four parts, sqrt(|P|^2 + |Q|^2)):
%   W1 = max(C - s, 0) / C * P and W2 = max(C - s, 0) / C * Q, and exactly
%   zero where C <= s. W1 and W2 are M by N, complex when the fields are.
%
%   Example:
%     [W1, W2] = Form_Shrinkage(3, 4, 0, 0, 2.5)   % gives W1 = 1.5, W2 = 2
%
%   See also Form_Magnitude, Form_Gradient, Form_Divergence.
