% iswt  Inverse stationary 1-D wavelet transform from swt's layout.
%
%   X = iswt (SWC, WNAME)
%   X = iswt (SWA, SWD, WNAME)
%   X = iswt (SWC, LO_R, HI_R)
%   X = iswt (SWA, SWD, LO_R, HI_R)
%
%   SWC is (N + 1)-by-n as swt gives it (details of levels 1..N, then the last
%   approximation); SWA, SWD are N-by-n (only the last row of SWA is used). From
%   the level N approximation, each level j = N..1 is undone as PyWavelets'
%   pywt.iswt does: the values of each class p mod 2^(j-1) are split into their
%   even and odd halves, each synthesised with periodization, the odd one moved a
%   place on and the two averaged. X is a row of n values; iswt (swt (x, N, w), w)
%   gives x back.
%
%   Example:
%     x = randn (1, 32);
%     max (abs (iswt (swt (x, 3, 'sym4'), 'sym4') - x))   % about 1e-15
%
%   See also swt, iswt2.
function x = iswt (varargin)
  [bands, lo, hi] = sigmex_stationary_args ('iswt', 2, varargin);
  if numel (bands) == 1
    swc = bands{1};
    if ~ismatrix (swc) || size (swc, 1) < 2
      error ('sigmex:iswt:coefficients', 'iswt: SWC must have N + 1 rows, N >= 1');
    end
    swd = swc(1:end - 1, :);
    a = swc(end, :);
  else
    [swa, swd] = bands{:};
    if ~ismatrix (swa) || ~ismatrix (swd) || size (swa, 2) ~= size (swd, 2)
      error ('sigmex:iswt:coefficients', 'iswt: SWA and SWD must have one column count');
    end
    a = swa(end, :);
  end
  n = size (swd, 1);
  if mod (size (swd, 2), 2 ^ n) ~= 0
    error ('sigmex:iswt:length', 'iswt: the length must be a multiple of 2^N = %d', 2 ^ n);
  end
  if ~strcmp (class (a), class (swd))
    a = double (a);
    swd = double (swd);
  end
  x = a;
  for k = n:-1:1
    x = sigmex_iswt_along (x, swd(k, :), lo, hi, k, 2);
  end
end
