% A script as a MATLAB user writes it with the Wavelet Toolbox: a multilevel
% decomposition and its parts, thresholded details, a 2-D step and denoising.
% It runs unchanged in MATLAB and, after "pkg load sigmex", in Octave; each
% line it prints is "name: value", read by octave/package_check.m.

% A piecewise smooth signal of 1000 samples in uniform noise of standard
% deviation 0.3, the noise from a Park-Miller generator (exact in doubles), so
% that every host sees the same data.
n = 1000;
t = (0:n-1)' / n;
f = 4 * sin(4 * pi * t) + 2 * (t > 0.3) - 3 * (t > 0.72);
u = zeros(n, 1);
state = 12345;
for k = 1:n
    state = mod(16807 * state, 2147483647);
    u(k) = state / 2147483647;
end
x = f + 0.3 * sqrt(12) * (u - 0.5);

% Four levels of db4: the coefficient vector and its bookkeeping.
[C, L] = wavedec(x, 4, 'db4');
fprintf('wavedec C: %d values\n', numel(C));
fprintf('wavedec L: %s\n', mat2str(L(:)'));
xr = waverec(C, L, 'db4');
fprintf('waverec length: %d\n', numel(xr));
fprintf('waverec error: %.3e\n', max(abs(xr(:) - x)));

% The parts: the approximation and the details of levels 1 and 4.
cA4 = appcoef(C, L, 'db4', 4);
[cD1, cD4] = detcoef(C, L, [1 4]);
fprintf('appcoef size: %d\n', numel(cA4));
fprintf('detcoef sizes: %d %d\n', numel(cD1), numel(cD4));
first = C(1:2*L(1));
fprintf('parts error: %.3e\n', norm([cA4(:); cD4(:)] - first(:)));
cA0 = appcoef(C, L, 'db4', 0);
fprintf('appcoef level 0 error: %.3e\n', max(abs(cA0(:) - x)));

% Every detail soft- or hard-thresholded at the universal threshold, the noise
% level from the median absolute value of the finest ones; the approximation kept.
sigma = median(abs(cD1)) / 0.6745;
thr = sigma * sqrt(2 * log(n));
D = C(L(1) + 1:end);
sD = wthresh(D, 's', thr);
hD = wthresh(D, 'h', thr);
kept = abs(D) > thr;
fprintf('wthresh kept: %d\n', sum(kept));
fprintf('wthresh soft error: %.3e\n', max(abs(sD(kept) - (D(kept) - sign(D(kept)) * thr))));
fprintf('wthresh hard error: %.3e\n', max(abs(hD(kept) - D(kept))));
fprintf('wthresh zeros: %d %d\n', sum(sD(~kept) ~= 0), sum(hD(~kept) ~= 0));
Cs = C;
Cs(L(1) + 1:end) = sD;
xs = waverec(Cs, L, 'db4');
fprintf('thresholded error ratio: %.3f\n', norm(xs(:) - f) / norm(x - f));

% One 2-D step of an image of 64 x 48: Haar keeps the energy.
[r, c] = ndgrid(1:64, 1:48);
X = mod(r .* c, 17) + r / 8;
[cA, cH, cV, cD] = dwt2(X, 'haar');
fprintf('dwt2 sizes: %s\n', mat2str([size(cA), size(cH), size(cV), size(cD)]));
energy = norm([cA(:); cH(:); cV(:); cD(:)]) / norm(X(:));
fprintf('dwt2 energy error: %.3e\n', abs(energy - 1));

% wdenoise with its defaults, and with SURE on sym8 over 5 levels.
xd = wdenoise(x);
fprintf('wdenoise size: %d x %d\n', size(xd, 1), size(xd, 2));
fprintf('wdenoise error ratio: %.3f\n', norm(xd - f) / norm(x - f));
xd = wdenoise(x, 5, 'Wavelet', 'sym8', 'DenoisingMethod', 'SURE');
fprintf('wdenoise SURE error ratio: %.3f\n', norm(xd - f) / norm(x - f));
disp('done');
