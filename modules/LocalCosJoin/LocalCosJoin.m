% LocalCosJoin  Cosine packet (local cosine) synthesis.
%
%   X = LocalCosJoin(T)
%
%   T  table of n rows and D+1 columns laid out as LocalCosSplit's result,
%      n = 2^J and 0 <= D <= J. Further arguments are accepted and ignored.
%
%   X is 1 by n: the sum over the columns of T of the synthesis of each
%   column (inverse DCT-IV of every block, then unfolding with the same
%   sine bell as LocalCosSplit, b = floor(n/2^D/2)). A table that keeps the
%   coefficients of one basis (blocks from any levels covering every sample
%   exactly once) and zeros elsewhere gives back the signal; the full table
%   of LocalCosSplit(x, D, w) gives (D+1) times x.
%
%   Example:
%     x = rand(1, 32);
%     T = LocalCosSplit(x, 3, 0);
%     B = zeros(size(T));
%     B(1:16, 2) = T(1:16, 2); B(17:24, 3) = T(17:24, 3); B(25:32, 4) = T(25:32, 4);
%     max(abs(LocalCosJoin(B) - x))   % of the order of 1e-15
%
%   See also LocalCosSplit, cos_four.
