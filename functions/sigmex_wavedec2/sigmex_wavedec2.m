% sigmex_wavedec2  Multilevel 2-D wavelet decomposition into MATLAB's [C, S] layout, in one call.
%
%   [C, S] = sigmex_wavedec2(X, N, LO, HI, MODE)
%
%   X       real double or single matrix, any size
%   N       number of levels, 1 to 62
%   LO, HI  analysis filters of one length (MATLAB's Lo_D and Hi_D)
%   MODE    boundary extension by its PyWavelets name, as sigmex_dwt takes it
%
%   Each level transforms the rows of the previous approximation, then the columns
%   of both results, exactly as sigmex_dwt_along does; the bands go straight into
%   C = [A_N(:)', H_N(:)', V_N(:)', D_N(:)', ..., D_1(:)'] (a row of X's class),
%   and S is (N + 2)-by-2: size(A_N), the detail sizes from level N to 1, size(X).
%   This is the kernel under wavedec2.
%
%   Example:
%     [lo, hi] = wfilters('db2', 'd');
%     [c, s] = sigmex_wavedec2(magic(8), 2, lo, hi, 'periodization')   % s = [2 2; 2 2; 4 4; 8 8]
%
%   See also wavedec2, sigmex_dwt_along.
