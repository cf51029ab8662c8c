% Denoises images with the Octave package's wdenoise2, for denoise_quality_images.py.
% Usage: octave-cli denoise_quality_images.m FOLDER IN OUT ROWS COLS COUNT SPINS
% FOLDER holds the package's functions and modules (a build's octave/ folder); IN holds COUNT
% ROWS x COLS images as raw doubles, column after column, one image after another. OUT gets,
% per image, the level wdenoise2 chose, then wdenoise2 (IM), wdenoise2 (IM, 'CycleSpinning',
% SPINS) and the same two with 'ThresholdRule', 'Mean', each column after column.
args = argv ();
warning ('off', 'Octave:shadowed-function');   % the package's hadamard beside Octave's
addpath (args{1});
[rows_, cols_, count, spins] = deal (str2double (args{4}), str2double (args{5}), ...
                                     str2double (args{6}), str2double (args{7}));
fid = fopen (args{2}, 'r');
images = reshape (fread (fid, Inf, 'double'), rows_, cols_, count);
fclose (fid);
fid = fopen (args{3}, 'w');
for k = 1:count
  im = images(:, :, k);
  [plain, ~, ~, s] = wdenoise2 (im);
  spun = wdenoise2 (im, 'CycleSpinning', spins);
  mean_plain = wdenoise2 (im, 'ThresholdRule', 'Mean');
  mean_spun = wdenoise2 (im, 'ThresholdRule', 'Mean', 'CycleSpinning', spins);
  fwrite (fid, [rows(s) - 2; plain(:); spun(:); mean_plain(:); mean_spun(:)], 'double');
end
fclose (fid);
