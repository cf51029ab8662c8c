% PacketJoin  Synthesis of a wavelet packet table.
%
%   Y = PacketJoin(T, H)
%
%   T  wavelet packet table as made by PacketSplit: n = 2^J rows and D+1
%      columns, 0 <= D <= J; column d+1 holds the 2^d packets of depth d
%      in sequency order.
%   H  low-pass quadrature mirror filter (the one used for the analysis).
%
%   Y is a 1 by n row: the sum over all columns of each column taken back
%   to the signal domain. A table with a single non-zero column (or one
%   basis of packets) gives the signal it represents; a full table from
%   PacketSplit with an orthonormal H gives (D+1) times the signal.
%
%   Example:
%     h = [1 1] / sqrt(2);
%     y = PacketJoin(PacketSplit([1 2 3 4], 2, h), h)   % gives 3*[1 2 3 4]
%
%   See also PacketSplit, CircJoin, ShiftJoin.
