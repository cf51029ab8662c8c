% Octave call overhead: CircSplit on 8 values against ZeroOut on the same 8 values, alternating
% batches. Prints JSON: median seconds per call of each.
args = argv ();
addpath (args{1});
addpath (args{2});
x = rand (8, 1);
h = [1 1] / sqrt (2);
calls = 20000;
batches = 9;
t_circ = zeros (batches, 1);
t_zero = zeros (batches, 1);
for b = 1:batches
  tic;
  for k = 1:calls
    w = CircSplit (x, 0, h);
  end
  t_circ(b) = toc / calls;
  tic;
  for k = 1:calls
    w = ZeroOut (x, 0, h);
  end
  t_zero(b) = toc / calls;
end
printf ('{"octave_call/CircSplit": %.6e, "octave_call/ZeroOut": %.6e}\n', median (t_circ), median (t_zero));
