% Runs every octave/*_tests.m file against the modules in the folder given as
% the first command-line argument; prints one summary line and exits non-zero
% on any failure.
args = argv();
moddir = args{1};
testdir = fileparts(mfilename('fullpath'));
addpath(moddir);
% The package's own functions (sigmex_demo), where the module folder does not carry them.
if ~exist('sigmex_demo', 'file')
  addpath(fullfile(fileparts(testdir), 'package', 'inst'));
end
files = dir(fullfile(testdir, '*_tests.m'));
passed = 0;
total = 0;
failed_files = {};
for k = 1:numel(files)
  file = fullfile(testdir, files(k).name);
  [np, nt] = test(file, 'quiet', stdout);
  passed = passed + np;
  total = total + nt;
  if np < nt
    failed_files{end+1} = files(k).name;
  end
end
printf('octave: %d of %d tests passed in %d files\n', passed, total, numel(files));
if passed < total || total == 0
  printf('failing: %s\n', strjoin(failed_files, ', '));
  exit(1);
end
