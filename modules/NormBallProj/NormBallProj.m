% NormBallProj  Euclidean projection onto the l1 ball.
%
%   [X, LAMBDA, PASSES] = NormBallProj(V, N, Z, LAMBDA0)
%
%   V        real vector or array; its first N stored values are projected.
%            They must be finite, and so must their l1 norm.
%   N        number of values, truncated toward zero; 1 <= N <= numel(V).
%   Z        radius of the ball, not NaN. Z < 0 prints a notice and returns
%            zeros.
%   LAMBDA0  first guess for the threshold; used when 0 < LAMBDA0 < max|V|.
%
%   X is the N by 1 vector closest to V(1:N) with sum(abs(X)) <= Z: V itself
%   when V lies in the ball, else sign(V) .* max(abs(V) - LAMBDA, 0) with the
%   threshold LAMBDA > 0 that makes sum(abs(X)) = Z. LAMBDA is 0 when V lies
%   in the ball. PASSES is the number of passes the sorting-free root finder
%   took (0 when the first guess was the root). Any number of outputs up to
%   three may be requested.
%
%   Example:
%     [x, lambda, passes] = NormBallProj([3 -1 0.5], 3, 2, 0)
%     % gives x = [2; 0; 0], lambda = 1, passes = 2
