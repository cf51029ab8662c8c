% LocalCosSplit  Cosine packet (local cosine) analysis table.
%
%   T = LocalCosSplit(X, D, W)
%
%   Of a matrix X only the first column is used; no module transforms every
%   column, so call it once per column.
%   Such a call warns once, identifier sigmex:LocalCosSplit:firstColumnOnly; a row
%   or a column X is one signal and does not. warning('off', id) silences it.
%
%   X  signal of length n = 2^J: a row or a column. A matrix is read as its
%      first column (n = number of rows).
%   D  depth, the finest level, rounded as fix(D + 0.5); 0 <= D <= J.
%   W  required, but its value is not used (any value will do).
%
%   T is n by D+1. Column d+1 holds level d: the signal is cut into 2^d
%   blocks of g = n/2^d samples, each block is folded into its neighbours
%   with a sine bell over b = floor(n/2^D/2) samples on either side of every
%   inner boundary (the two ends of the signal are not folded), and rows
%   i*g+1..(i+1)*g hold the DCT-IV (see cos_four) of folded block i, in
%   frequency order. Every column is an orthogonal transform of X, so every
%   column has the energy of X. LocalCosJoin inverts any basis picked from T.
%
%   Example:
%     T = LocalCosSplit([1 2 3 4], 2, 0);
%     T(:, 3)      % gives [1 2 3 4]' (blocks of one sample, nothing folded)
%     T(:, 1)      % the same as cos_four([1 2 3 4]')
%
%   See also LocalCosJoin, cos_four.
