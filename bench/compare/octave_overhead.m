% What users get in Octave: the module rows of bench/RESULTS.md called through Octave, and
% the call overhead (CircSplit on 8 values against ZeroOut on the same 8 values, alternating
% batches). Prints JSON lines of median seconds per call: octave_call/<Name>, and
% octave/<entry> for each module row, <entry> being the row's own-host benchmark.
%   octave-cli octave_overhead.m MODULE_DIR ZEROOUT_DIR [overhead]
% With "overhead", only the call overhead.
% Inputs have the rows' sizes; filter taps are arbitrary values of the rows' lengths (timing
% does not depend on them). Every call creates its outputs afresh, as a user's call does.
1;

% Median over batches of the seconds per call of f, each batch long enough to time, with one
% output requested (two with two_outputs) as the own-host rows request.
function t = time_call (f, batches, two_outputs)
  if nargin < 3
    two_outputs = false;
  end
  if two_outputs
    g = @() call_two (f);
  else
    g = @() call_one (f);
  end
  g ();  % the first call loads the module
  tic;
  g ();
  once = toc;
  calls = max (1, ceil (0.05 / max (once, 1e-7)));
  each = zeros (batches, 1);
  for b = 1:batches
    tic;
    for k = 1:calls
      g ();
    end
    each(b) = toc / calls;
  end
  t = median (each);
end

function call_one (f)
  y = f ();
end

function call_two (f)
  [y, z] = f ();
end

function emit (key, seconds)
  printf ('{"%s": %.6e}\n', key, seconds);
  fflush (stdout);
end

args = argv ();
addpath (args{1});
addpath (args{2});
batches = 5;

x = rand (8, 1);
h = [1 1] / sqrt (2);
calls = 20000;
t_circ = zeros (9, 1);
t_zero = zeros (9, 1);
for b = 1:9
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
emit ('octave_call/CircSplit', median (t_circ));
emit ('octave_call/ZeroOut', median (t_zero));
if (numel (args) > 2 && strcmp (args{3}, "overhead"))
  return;
end

rand ('seed', 1);
taps8 = rand (1, 8);
for p = [16 20]
  x = rand (2^p, 1);
  emit (sprintf ('octave/sigmex_circ_split/%d', p), time_call (@() CircSplit (x, 0, taps8), batches));
  emit (sprintf ('octave/sigmex_circ_join/%d', p), time_call (@() CircJoin (x, 0, taps8), batches));
end
m = rand (4096, 256);
emit ('octave/sigmex_circ_split_matrix', time_call (@() CircSplit (m, 0, taps8), batches));
emit ('octave/sigmex_circ_join_matrix', time_call (@() CircJoin (m, 0, taps8), batches));
emit ('octave/sigmex_shift_split', time_call (@() ShiftSplit (rand (2^19, 1), 19 - 11, taps8), batches));
img = rand (1024);
emit ('octave/sigmex_circ_split_2d', time_call (@() CircSplit2D (img, 10 - 5, taps8), batches));

for p = [10 16 20]
  x = rand (2^p, 1);
  for name = {'cos_two', 'cos_three', 'sin_two', 'sin_three', 'cos_four'}
    f = str2func (name{1});
    emit (sprintf ('octave/sigmex_%s/%d', name{1}, p), time_call (@() f (x), batches));
  end
end

for p = [10:2:20 22]
  x = rand (2^p, 1);
  emit (sprintf ('octave/sigmex_hadamard/%d', p), time_call (@() hadamard (x), batches));
end

a = rand (4096);
b = rand (4096);
c = rand (4096);
d = rand (4096);
emit ('octave/sigmex_form_gradient', time_call (@() Form_Gradient (a), batches, true));
emit ('octave/sigmex_form_divergence', time_call (@() Form_Divergence (a, b, c, d, 0.5), batches));
emit ('octave/sigmex_form_shrinkage', time_call (@() Form_Shrinkage (a, b, c, d, 0.5), batches, true));
emit ('octave/sigmex_form_magnitude', time_call (@() Form_Magnitude (a, b, c, d), batches));
clear a b c d;

randn ('seed', 5);
for arg = [0 1]
  if arg == 0
    v = 2 * rand (1e6, 1) - 1;
  else
    v = randn (1e6, 1);
  end
  emit (sprintf ('octave/sigmex_norm_ball/%d', arg), time_call (@() NormBallProj (v, 1e6, 1, 0), batches));
end
