% sigmex_demo  A tour of every sigmex family, with figures.
%
%   sigmex_demo            runs every step, prints what each achieved and shows the figures
%   sigmex_demo (FOLDER)   the same, but writes the figures to FOLDER as PNG files instead
%                          of showing them (no display needed)
%   T = sigmex_demo (...)  also returns the summary table as a struct array with fields
%                          step, seconds and achieved
%
%   The steps: wavelet denoising (CircSplit, CircJoin), 2-D image compression (CircSplit2D,
%   CircJoin2D), translation-invariant denoising (ShiftSplit, ShiftJoin), cosine packet
%   compression (LocalCosSplit, LocalCosJoin), triadic pyramids on a signal with outliers
%   (TriRankStep, MedianTernaryJoin, MeanTernarySplit, MeanTernaryJoin), total-variation
%   denoising (Form_Gradient, Form_Shrinkage, Form_Divergence, Form_Magnitude) and the
%   projection onto the l1 ball (NormBallProj). Each step is a few lines of plain code:
%   type "edit sigmex_demo" (or "type sigmex_demo") to read and copy them.
%
%   The noise is made with randn from fixed seeds, so every run prints the same numbers
%   (up to the step times). The demo of a checkout (./scripts/demo, sigmex's own host) runs
%   the same steps on noise from its own generator: the steps with noise (1, 3, 5, 6 and 7)
%   print slightly other numbers there, the others the same.
%
%   Example:
%     sigmex_demo (tempdir)    % PNG files such as wavelet_denoise.png in tempdir
%
%   See also sigmex, CircSplit, ShiftSplit, LocalCosSplit, NormBallProj.
function table = sigmex_demo (folder)
  if (nargin < 1)
    folder = '';
  end
  if (! isempty (folder) && ! exist (folder, 'dir'))
    mkdir (folder);
  end
  filters = demo_filters ();
  steps = {
    'Wavelet denoising',                          @() step_wavelet_denoise(filters, folder)
    '2-D image compression',                      @() step_image_compress(filters, folder)
    'Translation-invariant denoising',            @() step_shift_denoise(filters, folder)
    'Cosine packet compression',                  @() step_cosine_packets(folder)
    'Triadic pyramids on a signal with outliers', @() step_triadic(folder)
    'Total-variation denoising',                  @() step_tv_denoise(folder)
    'Projection onto the l1 ball',                @() step_l1_projection(folder)};
  if (isempty (folder))
    printf ('sigmex demo: %d steps, figures on screen\n\n', rows (steps));
  else
    printf ('sigmex demo: %d steps, figures as PNG files in %s\n\n', rows (steps), folder);
  end
  table = struct ('step', steps(:, 1)', 'seconds', 0, 'achieved', '');
  for k = 1:rows (steps)
    printf ('== %s\n', steps{k, 1});
    start = tic ();
    drawing_seconds ('reset');
    table(k).achieved = steps{k, 2}();
    table(k).seconds = toc (start) - drawing_seconds ('total');   % the work, not the figures
    printf ('\n');
  end
  print_summary (table);
  if (nargout == 0)
    clear table;
  end
end

% The filter every wavelet step uses, from the catalogue.
function f = demo_filters ()
  f.name = 'db4';                      % Daubechies, 8 taps
  f.daubechies8 = sigmex_filter (f.name);
end

function print_summary (table)
  width = max (4, max (cellfun (@numel, {table.step})));
  printf ('== Summary\n%-3s %-*s %10s  %s\n', '#', width, 'step', 'time', 'achieved');
  for k = 1:numel (table)
    printf ('%-3d %-*s %7.1f ms  %s\n', k, width, table(k).step, 1e3 * table(k).seconds, ...
            table(k).achieved);
  end
end

% ---------------------------------------------------------------------------------------
% The steps. Each prints what it did and returns one phrase for the summary table.

function achieved = step_wavelet_denoise (filters, folder)
  [clean, noisy] = denoise_signal ();
  n = numel (noisy);  L = 4;
  % Decimated transform, universal threshold, noise level estimated from the finest details.
  [denoised, sigma] = sigmex_denoise (noisy, filters.name, 'transform', 'decimated', ...
                                      'method', 'universal', 'level', L);
  before = rms (noisy - clean);  after = rms (denoised - clean);
  printf ('signal: n = %d, piecewise smooth, Gaussian noise (estimated sigma = %.3f)\n', n, sigma);
  printf ('filter: %s (8-tap Daubechies), coarse level %d, universal soft threshold %.3f\n', ...
          filters.name, L, sigma * sqrt (2 * log (n)));
  printf ('rms error before: %.4f   after: %.4f   (%.1fx lower)\n', before, after, before / after);

  fig = new_figure (folder, [1000 900]);
  s = (0:n-1) / n;  gray = [0.55 0.55 0.55];
  subplot (3, 1, 1);  plot (s, clean, 'k');
  decorate ('Clean signal', 't', 'x(t)', 'clean');
  subplot (3, 1, 2);  plot (s, noisy, 'b');
  decorate (sprintf ('Noisy, sigma = %.2f: rms error %.3f', sigma, before), 't', 'x(t)', 'noisy');
  subplot (3, 1, 3);  plot (s, clean, 'color', gray, s, denoised, 'b');
  decorate (sprintf ('Denoised (decimated, universal threshold): rms error %.3f', after), 't', 'x(t)', ...
            'clean', 'denoised');
  save_figure (fig, folder, 'wavelet_denoise');
  achieved = sprintf ('rms error %.3f -> %.3f (%.1fx lower), n = %d', before, after, ...
                      before / after, n);
end

function achieved = step_image_compress (filters, folder)
  X = test_image (256);  L = 3;  h = filters.daubechies8;
  W = CircSplit2D (X, L, h);
  printf ('image: 256 x 256, smooth shading, a bump, a disc, a square and a slanted edge\n');
  printf ('all coefficients kept: max reconstruction error %.1e\n', ...
          max (abs (CircJoin2D (W, L, h)(:) - X(:))));
  printf ('  kept    coefficients  PSNR (dB)  relative rms error\n');
  for share = [0.01 0.02 0.05]
    kept = floor (share * numel (W));
    Y = CircJoin2D (keep_largest (W, kept), L, h);
    p = -20 * log10 (rms (Y(:) - X(:)));          % the image's peak value is 1
    relative = rms (Y(:) - X(:)) / rms (X(:));
    printf ('  %4.0f%%  %12d  %9.2f  %.4f\n', 100 * share, kept, p, relative);
    if (share == 0.02)
      shown = Y;  achieved = sprintf ('2%% of coefficients kept: PSNR %.1f dB, relative error %.3f', ...
                                      p, relative);
      psnr_shown = p;
    end
  end

  fig = new_figure (folder, [1000 500]);
  subplot (1, 2, 1);  show_image (X, 'Original, 256 x 256');
  subplot (1, 2, 2);
  show_image (shown, sprintf ('Rebuilt from the largest 2%%: PSNR %.1f dB', psnr_shown));
  save_figure (fig, folder, 'image_compress');
end

function achieved = step_shift_denoise (filters, folder)
  [clean, noisy] = denoise_signal ();
  n = numel (noisy);  L = 4;
  options = {'method', 'universal', 'level', L};
  decimated = sigmex_denoise (noisy, filters.name, 'transform', 'decimated', options{:});
  invariant = sigmex_denoise (noisy, filters.name, 'transform', 'ti', options{:});
  sure = sigmex_denoise (noisy, filters.name);    % the defaults: translation-invariant, SURE
  before = rms (noisy - clean);  plain = rms (decimated - clean);
  after = rms (invariant - clean);
  printf ('same universal threshold, coarse level %d; then sigmex_denoise''s defaults (SURE)\n', L);
  printf ('rms error before: %.4f   decimated: %.4f   translation-invariant: %.4f   SURE: %.4f\n', ...
          before, plain, after, rms (sure - clean));

  fig = new_figure (folder, [1000 900]);
  s = (0:n-1) / n;  gray = [0.55 0.55 0.55];
  subplot (3, 1, 1);  plot (s, clean, 'color', gray, s, noisy, 'b');
  decorate (sprintf ('Noisy: rms error %.3f', before), 't', 'x(t)', 'clean', 'noisy');
  subplot (3, 1, 2);  plot (s, clean, 'color', gray, s, decimated, 'b');
  decorate (sprintf ('Decimated (CircSplit, CircJoin): rms error %.3f', plain), 't', 'x(t)', ...
            'clean', 'denoised');
  subplot (3, 1, 3);  plot (s, clean, 'color', gray, s, invariant, 'b');
  decorate (sprintf ('Translation-invariant (ShiftSplit, ShiftJoin): rms error %.3f', after), ...
            't', 'x(t)', 'clean', 'denoised');
  save_figure (fig, folder, 'shift_denoise');
  achieved = sprintf ('rms error %.3f -> %.3f (decimated %.3f)', before, after, plain);
end

function achieved = step_cosine_packets (folder)
  n = 4096;  D = 6;  share = 0.05;
  t = (0:n-1) / n;
  x = sin (2*pi * (40*t + 80*t.^2)) + 0.5 * cos (2*pi*150*t) + 0.3 * sin (2*pi*900*t);
  T = LocalCosSplit (x, D, 0);                    % column d+1: blocks of n / 2^d
  kept = floor (share * n);
  printf ('signal: n = %d, a chirp plus two tones; table of depth %d\n', n, D);
  printf ('keeping the largest %d coefficients (%.0f%%) of one level:\n', kept, 100 * share);
  printf ('  level  block  relative rms error\n');
  errors = zeros (1, D + 1);
  for d = 0:D
    C = zeros (size (T));
    C(:, d+1) = keep_largest (T(:, d+1), kept);
    y = LocalCosJoin (C);
    errors(d+1) = rms (y - x) / rms (x);
    printf ('  %5d  %5d  %.4f\n', d, n / 2^d, errors(d+1));
    if (d == 0 || errors(d+1) < min (errors(1:d)))
      best = d;  rebuilt = y;
    end
  end
  printf ('best level: %d (blocks of %d), relative rms error %.4f\n', best, n / 2^best, ...
          errors(best+1));

  fig = new_figure (folder, [1000 900]);
  gray = [0.55 0.55 0.55];
  subplot (3, 1, 1);  plot (t, x, 'b');
  decorate ('A chirp plus two tones', 't', 'x(t)', 'signal');
  subplot (3, 1, 2);  semilogy (0:D, errors, 'o-b');
  decorate (sprintf ('LocalCosSplit, keep %.0f%% of one level, LocalCosJoin', 100 * share), ...
            'level (blocks of n / 2^{level})', 'relative rms error', 'error');
  subplot (3, 1, 3);  zoom = t < 0.1;
  plot (t(zoom), x(zoom), 'color', gray, t(zoom), rebuilt(zoom), 'b');
  decorate (sprintf ('Rebuilt from level %d (first tenth shown): relative rms error %.4f', ...
                     best, errors(best+1)), 't', 'x(t)', 'signal', 'rebuilt');
  save_figure (fig, folder, 'cosine_packets');
  achieved = sprintf ('%.0f%% of level %d kept: relative rms error %.4f (level 0: %.4f)', ...
                      100 * share, best, errors(best+1), errors(1));
end

function achieved = step_triadic (folder)
  J = 7;  L = 4;  n = 3^J;  mode = 2;             % 81 coarse values of level 4
  t = (0:n-1) / n;
  clean = sin (6*t) + 0.5 * cos (17*t);
  randn ('state', 7);
  noisy = clean;
  spikes = 18:53:n;                               % every 53rd sample hit by a spike of 4 to 7
  noisy(spikes) += (2 * mod (spikes - 1, 2) - 1) .* (4 + 1.5 * abs (randn (size (spikes))));

  % Median pyramid: medians of triples, level by level, down to level L; its coarse block
  % alone, refined by median interpolation, approximates the signal.
  b = noisy;
  for j = J:-1:L+1
    b = median (reshape (b, 3, []), 1);
  end
  w = [3^((J - L) / 2) * b, zeros(1, 2*n - numel (b))];
  by_median = MedianTernaryJoin (w, L, mode);
  % Average pyramid: MeanTernarySplit, coarse block kept, MeanTernaryJoin.
  w = MeanTernarySplit (noisy, L, mode);
  w(3^L+1:end) = 0;
  by_mean = MeanTernaryJoin (w, L, mode);
  % One median refinement step by itself: 27 values to 81.
  step = TriRankStep (b(1:3:end), mode);
  printf ('signal: n = %d (3^%d), smooth, %d outliers of size 4 to 7 (rms error %.4f)\n', ...
          n, J, numel (spikes), rms (noisy - clean));
  printf ('approximations from the %d coarse values of level %d, details dropped (mode 2):\n', ...
          3^L, L);
  printf ('  average pyramid  rms error %.4f   max error %.3f\n', rms (by_mean - clean), ...
          max (abs (by_mean - clean)));
  printf ('  median pyramid   rms error %.4f   max error %.3f\n', rms (by_median - clean), ...
          max (abs (by_median - clean)));
  printf ('one TriRankStep from every third coarse value: max distance %.3f from the coarse block\n', ...
          max (abs (step - b)));

  fig = new_figure (folder, [1000 900]);
  gray = [0.55 0.55 0.55];
  subplot (3, 1, 1);  plot (t, clean, 'color', gray, t, noisy, 'b');
  decorate (sprintf ('Smooth signal with %d outliers', numel (spikes)), 't', 'x(t)', ...
            'clean', 'outliers');
  subplot (3, 1, 2);  plot (t, clean, 'color', gray, t, by_mean, 'b');
  decorate (sprintf ('Average pyramid from 81 values: rms error %.4f', rms (by_mean - clean)), ...
            't', 'x(t)', 'clean', 'average');
  subplot (3, 1, 3);  plot (t, clean, 'color', gray, t, by_median, 'b');
  decorate (sprintf ('Median pyramid from 81 values: rms error %.4f', rms (by_median - clean)), ...
            't', 'x(t)', 'clean', 'median');
  save_figure (fig, folder, 'triadic');
  achieved = sprintf ('from 81 values: median pyramid rms error %.4f, average pyramid %.4f', ...
                      rms (by_median - clean), rms (by_mean - clean));
end

function achieved = step_tv_denoise (folder)
  % Split Bregman iterations for min |grad u| + mu/2 |u - f|^2 on a periodic grid.
  side = 128;  sigma = 0.1;  mu = 12;  lambda = 6;  iterations = 40;
  [i, j] = ndgrid (0:side-1);
  clean = 0.1 * ones (side);
  clean(i > 20 & i < 60 & j > 70 & j < 110) = 0.5;
  clean((i - 75).^2 + (j - 45).^2 < 30^2) = 0.9;
  randn ('state', 50);
  f = clean + sigma * randn (side);

  % (mu - lambda * Laplacian) u = rhs, solved exactly in the Fourier domain.
  eigen = mu + lambda * (4 - 2 * cos (2*pi*i/side) - 2 * cos (2*pi*j/side));
  u = f;  d1 = zeros (side);  d2 = d1;  b1 = d1;  b2 = d1;
  for k = 1:iterations
    rhs = mu * f + Form_Divergence (d1, d2, b1, b2, lambda);
    u = real (ifft2 (fft2 (rhs) ./ eigen));
    [g1, g2] = Form_Gradient (u);
    [d1, d2] = Form_Shrinkage (g1, g2, b1, b2, 1 / lambda);
    b1 += g1 - d1;  b2 += g2 - d2;
  end
  before = rms (f(:) - clean(:));  after = rms (u(:) - clean(:));
  printf ('image: %d x %d, a disc and a square, Gaussian noise sigma = %.2f\n', side, side, sigma);
  printf ('split Bregman: mu = %d, lambda = %d, %d iterations\n', mu, lambda, iterations);
  printf ('rms error before: %.4f   after: %.4f   (%.1fx lower)\n', before, after, before / after);
  printf ('total variation: noisy %.0f, denoised %.0f, clean %.0f\n', total_variation (f), ...
          total_variation (u), total_variation (clean));

  fig = new_figure (folder, [1000 1000]);
  subplot (2, 2, 1);  show_image (clean, 'Clean');
  subplot (2, 2, 2);  show_image (f, sprintf ('Noisy: rms error %.3f', before));
  subplot (2, 2, 3);  show_image (u, sprintf ('Denoised: rms error %.3f', after));
  subplot (2, 2, 4);  row = 76;
  plot (1:side, f(row, :), 'color', [0.55 0.55 0.55], 1:side, u(row, :), 'b', ...
        1:side, clean(row, :), 'k');
  xlim ([1 side]);
  decorate (sprintf ('Row %d', row), 'column', 'value');
  legend ('noisy', 'denoised', 'clean', 'location', 'south');
  set (gca (), 'position', [0.62 0.11 0.33 0.34]);   % clear of the colour bar on its left
  save_figure (fig, folder, 'tv_denoise');
  achieved = sprintf ('rms error %.3f -> %.3f (%.1fx lower), %d iterations', before, after, ...
                      before / after, iterations);
end

function achieved = step_l1_projection (folder)
  n = 1e6;
  randn ('state', 60);
  v = randn (n, 1);
  z = 0.01 * sum (abs (v));
  start = tic ();  [x, lambda, passes] = NormBallProj (v, n, z, 0);  cold = toc (start);
  [~, ~, warm_passes] = NormBallProj (v, n, 1.02 * z, lambda);
  printf ('v: %d standard normal values, sum|v| = %.1f\n', n, sum (abs (v)));
  printf ('radius z = %.1f: lambda = %.6f, %d passes, %d nonzero, sum|x| = %.6f, %.1f ms\n', ...
          z, lambda, passes, nnz (x), sum (abs (x)), 1e3 * cold);
  printf ('radius 1.02 z started from lambda: %d passes\n', warm_passes);

  shown = 30000;
  v_top = sort (v, 'descend')(1:shown);
  x_top = sort (x, 'descend')(1:shown);
  fig = new_figure (folder, [1000 450]);
  plot (1:shown, v_top, 'color', [0.55 0.55 0.55], 1:shown, x_top, 'b', ...
        [1 shown], [lambda lambda], 'r--');
  decorate (sprintf ('NormBallProj: %d values onto the l1 ball of radius %.0f', n, z), ...
            sprintf ('rank among the %d largest values', shown), 'value', 'v', 'x', ...
            sprintf ('lambda = %.3f', lambda));
  save_figure (fig, folder, 'l1_projection');
  achieved = sprintf ('%d values onto radius 1%% of sum|v|: %d nonzero, warm start %d vs %d passes', ...
                      n, nnz (x), warm_passes, passes);
end

% ---------------------------------------------------------------------------------------
% Helpers.

% The noisy piecewise-smooth signal the two denoising steps share.
function [clean, noisy] = denoise_signal ()
  n = 4096;  sigma = 0.5;
  t = (0:n-1) / n;
  clean = 4 * sin (4*pi*t) - 2 * (t > 0.3) + 3 * (t > 0.72) + 6 * exp (-((t - 0.5) / 0.02).^2);
  randn ('state', 2026);
  noisy = clean + sigma * randn (1, n);
end

% Only the `kept` largest magnitudes of c left (ties at the threshold kept).
function c = keep_largest (c, kept)
  magnitude = sort (abs (c(:)), 'descend');
  c(abs (c) < magnitude(kept)) = 0;
end

% A 256 by 256 image with values in [0, 1]: smooth shading, a soft bump, a bright disc,
% a dark square and a half-plane behind a slanted edge.
function X = test_image (side)
  [y, x] = ndgrid ((0:side-1) / side);
  X = 0.25 + 0.2 * x + 0.1 * sin (6 * y) + 0.3 * exp (-((x - 0.7).^2 + (y - 0.7).^2) / 0.01);
  edge = y > 0.55 + 0.4 * (x - 0.1) & x < 0.45;
  X(edge) = 0.8 - 0.3 * y(edge);
  X((x - 0.3).^2 + (y - 0.3).^2 < 0.15^2) = 0.95;
  X(x > 0.6 & x < 0.85 & y > 0.15 & y < 0.4) = 0.05;
end

function tv = total_variation (u)
  [d1, d2] = Form_Gradient (u);
  z = zeros (size (u));
  tv = sum (sum (Form_Magnitude (d1, d2, z, z)));
end

function r = rms (x)
  r = sqrt (mean (x(:) .^ 2));
end

% ---------------------------------------------------------------------------------------
% Figures: on screen, or written as PNG files to a folder without a display.

function fig = new_figure (folder, pixels)
  drawing_seconds ('start');
  if (isempty (folder))
    fig = figure ('position', [100 100 pixels]);
    return;
  end
  fig = figure ('visible', 'off', 'position', [100 100 pixels]);
  % Printed text comes out about twice the size it has on screen.
  set (fig, 'defaultaxesfontsize', 6, 'defaulttextfontsize', 6);
  % Without a display only gnuplot renders; where it is installed it draws the files.
  if (uses_gnuplot ())
    warning ('off', 'Octave:gnuplot-graphics', 'local');
    graphics_toolkit (fig, 'gnuplot');
  end
end

function yes = uses_gnuplot ()
  yes = exist ('OCTAVE_VERSION', 'builtin') ...
        && any (strcmp (available_graphics_toolkits (), 'gnuplot'));
end

% Values 0 (black) to 1 (white), with a colour bar.
function show_image (X, heading)
  imagesc (X, [0 1]);
  colormap (gray (256));
  axis image;
  ticks = (1:4) * columns (X) / 4;
  set (gca (), 'xtick', ticks, 'ytick', ticks);
  decorate (heading, 'column', 'row');
  colorbar ();
end

% Title, axis labels and (when names are given) a legend beside the plot.
function decorate (heading, x_name, y_name, varargin)
  title (heading);
  xlabel (x_name);
  ylabel (y_name);
  if (! isempty (varargin))
    legend (varargin{:}, 'location', 'eastoutside');
  end
end

function save_figure (fig, folder, name)
  if (isempty (folder))
    drawnow ();
    drawing_seconds ('stop');
    return;
  end
  pixels = get (fig, 'position')(3:4);
  file = fullfile (folder, [name '.png']);
  % gnuplot's cairo terminal writes PNG itself (no Ghostscript needed).
  device = '-dpng';
  if (uses_gnuplot ())
    device = '-dpngcairo';
  end
  print (fig, file, device, sprintf ('-S%d,%d', pixels));
  close (fig);
  drawing_seconds ('stop');
  printf ('figure: %s\n', file);
end

% Time spent drawing since the last reset, left out of the step times.
function total = drawing_seconds (action)
  persistent sum_seconds started;
  if (isempty (sum_seconds))
    sum_seconds = 0;
  end
  switch (action)
    case 'reset'
      sum_seconds = 0;
    case 'start'
      started = tic ();
    case 'stop'
      sum_seconds += toc (started);
  end
  total = sum_seconds;
end
