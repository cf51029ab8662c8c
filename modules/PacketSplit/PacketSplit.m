% PacketSplit  Wavelet packet table of a signal.
%
%   T = PacketSplit(X, D, H)
%
%   Of a matrix X only the first column is used; no module transforms every
%   column, so call it once per column.
%   Such a call warns once, identifier sigmex:PacketSplit:firstColumnOnly; a row
%   or a column X is one signal and does not. warning('off', id) silences it.
%
%   X  signal of length n = 2^J (row or column; of a matrix only the first
%      column is used).
%   D  depth, rounded half up (floor(D + 0.5)); 0 <= D <= J.
%   H  low-pass quadrature mirror filter (row or column of taps, any length).
%
%   T is n by D+1. Column d+1 holds the 2^d packets of depth d, each of
%   n/2^d values: packet b occupies rows b*n/2^d+1 .. (b+1)*n/2^d. Column 1
%   is X. Every packet splits into a coarse and a detail half at the next
%   depth; the halves of odd-numbered packets are stored detail first, so
%   the packets of each column run in sequency order (increasing
%   oscillation). With an orthonormal H each column has the energy of X.
%
%   Example:
%     T = PacketSplit([1 2 3 4], 2, [1 1])
%     % columns [1 2 3 4]', [3 7 1 1]' and [10 4 0 2]'
%
%   See also PacketJoin, CircSplit, ShiftSplit.
