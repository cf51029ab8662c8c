% wden  Wavelet denoising of a signal with thselect's threshold rules.
%
%   XD = wden (X, TPTR, SORH, SCAL, N, WNAME)
%   XD = wden (C, L, TPTR, SORH, SCAL, N, WNAME)      from wavedec's [C, L]
%   [XD, CXD, LXD, THR] = wden (...)
%
%   X      real vector; decomposed by wavedec (X, N, WNAME) in dwtmode's mode
%   C, L   a wavedec structure of at least N levels, made with WNAME
%   TPTR   the threshold rule of thselect: 'rigrsure', 'heursure', 'sqtwolog' or
%          'minimaxi'
%   SORH   's' soft or 'h' hard thresholding (wthresh)
%   SCAL   the noise level the rule is scaled by, level k's s(k):
%          'one'  1 (the noise is taken to be N(0, 1))
%          'sln'  wnoisest (C, L, 1) on every level: one level, from the finest
%                 details
%          'mln'  wnoisest (C, L, k) on level k: each level its own
%   N      the number of levels whose details are thresholded (1 .. N)
%   WNAME  a wavelet name of wfilters
%
%   Level k's threshold THR(k) = s(k) * thselect (cD_k / s(k), TPTR) for
%   'rigrsure' and 'heursure' (0 when s(k) <= sqrt (eps) * max (abs (cD_k)),
%   no noise to speak of), and s(k) * thselect (C, TPTR) for 'sqtwolog' and
%   'minimaxi', whose value depends on the count only: that of the whole of C.
%   The details of levels 1 .. N are thresholded, the approximation and any
%   details coarser than N are kept. XD = waverec (CXD, LXD, WNAME), of X's
%   length; CXD, LXD the thresholded structure (LXD = L); THR a row, THR(k) for
%   level k.
%
%   Example:
%     t = (1:1024) / 1024;
%     f = 4 * sin (4 * pi * t) - sign (t - 0.3) - sign (0.72 - t);
%     y = f + randn (size (f));
%     xd = wden (y, 'heursure', 's', 'one', 5, 'sym8');
%     [norm(y - f), norm(xd - f)]          % the second much smaller
%
%   See also thselect, wthresh, wnoisest, wdenoise, wavedec.
function [xd, cxd, lxd, thr] = wden (varargin)
  if nargin == 6
    [x, tptr, sorh, scal, n, wname] = varargin{:};
    x = sigmex_signal ('wden', x);
    check_level (n, Inf);
    wname = check_wavelet (wname);
    [c, l] = wavedec (x, n, wname);
  elseif nargin == 7
    [c, l, tptr, sorh, scal, n, wname] = varargin{:};
    nmax = sigmex_check_bookkeeping ('wden', c, l);
    check_level (n, nmax);
    wname = check_wavelet (wname);
  else
    error ('sigmex:wden:inputCount', ['wden requires X, TPTR, SORH, SCAL, N and WNAME, or ' ...
           'C, L and the same five']);
  end
  tptr = lower (text_of (tptr));
  if ~any (strcmp (tptr, {'rigrsure', 'heursure', 'sqtwolog', 'minimaxi'}))
    error ('sigmex:wden:rule', ['wden: TPTR must be ''rigrsure'', ''heursure'', ' ...
           '''sqtwolog'' or ''minimaxi''']);
  end
  sorh = lower (text_of (sorh));
  if ~any (strcmp (sorh, {'s', 'h'}))
    error ('sigmex:wden:shrink', 'wden: SORH must be ''s'' or ''h''');
  end
  switch lower (text_of (scal))
    case 'one'
      s = ones (1, n);
    case 'sln'
      s = repmat (wnoisest (c, l, 1), 1, n);
    case 'mln'
      s = wnoisest (c, l, 1:n);
    otherwise
      error ('sigmex:wden:scaling', 'wden: SCAL must be ''one'', ''sln'' or ''mln''');
  end

  cxd = c;
  lxd = l;
  thr = zeros (1, n);
  ends = cumsum (l(:).');
  nlev = numel (l) - 2;
  by_count = any (strcmp (tptr, {'sqtwolog', 'minimaxi'}));
  if by_count
    fixed = thselect (c, tptr);
  end
  for k = 1:n
    % Level k's details sit after entry nlev + 1 - k of L.
    last = ends(nlev + 2 - k);
    index = last - l(nlev + 2 - k) + 1:last;
    d = c(index);
    if by_count
      thr(k) = s(k) * fixed;
    elseif s(k) <= sqrt (eps) * max (abs (d))
      thr(k) = 0;
    else
      thr(k) = s(k) * thselect (d / s(k), tptr);
    end
    cxd(index) = wthresh (d, sorh, thr(k));
  end
  xd = waverec (cxd, lxd, wname);
end

function check_level (n, nmax)
  if ~isnumeric (n) || ~isscalar (n) || ~(n >= 1) || n ~= fix (n) || n > nmax
    error ('sigmex:wden:level', 'wden: N must be a whole number from 1 to the levels of C, L');
  end
end

function wname = check_wavelet (wname)
  if ~(ischar (wname) || isa (wname, 'string'))
    error ('sigmex:wden:wavelet', 'wden: WNAME must be a wavelet name');
  end
  wname = char (wname);
end

function t = text_of (v)
  t = '';
  if ischar (v) || isa (v, 'string')
    t = char (v);
  end
end
