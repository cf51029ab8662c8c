% The module rows of the peer table through the installed Octave package, as a user calls
% them: every call creates its outputs afresh. Prints one JSON line, row key -> median seconds
% of single calls (each timed alone, about 0.05 s of calls per row), and faults/<key> -> the
% page faults per call.
%   octave-cli octave_rows.m PREFIX [quick]
% PREFIX is the folder `pkg install` installed the package into (with its package lists in
% PREFIX/local_packages). Sizes and depths are those of the Python rows, so that the same
% PyWavelets and SciPy calls are their peers; filter taps are arbitrary values of the rows'
% lengths (the time does not depend on them).
1;

% Minor page faults of this process so far (/proc/self/stat, the tenth field).
function n = minor_faults ()
  s = fileread ("/proc/self/stat");
  fields = strsplit (strtrim (s(find (s == ")", 1, "last") + 2:end)), " ");
  n = str2double (fields{8});
end

function [t, faults] = call_median (f)
  y = f ();  % the first call loads the module
  clear y;
  each = [];
  spent = 0;
  faults = 0;
  while (numel (each) < 3 || (spent < 0.05 && numel (each) < 200))
    before = minor_faults ();
    tic;
    y = f ();
    each(end+1) = toc;
    faults += minor_faults () - before;
    spent += each(end);
    clear y;
  end
  t = median (each);
  faults /= numel (each);
end

args = argv ();
prefix = args{1};
quick = numel (args) > 1 && strcmp (args{2}, "quick");
pkg ("local_list", fullfile (prefix, "local_packages"));
pkg ("load", "sigmex");

rand ("seed", 1);
taps8 = rand (1, 8);
rows = struct ();
x = rand (2^20, 1);
% PyWavelets' full depth for 8 taps at 2^20 is 17 levels: 8 coarse values.
[rows.("circ_split/20"), rows.("faults/circ_split/20")] = call_median (@() CircSplit (x, 3, taps8));
s = rand (2^19, 1);
[rows.("shift_split"), rows.("faults/shift_split")] = call_median (@() ShiftSplit (s, 19 - 11, taps8));
if (! quick)
  [rows.("circ_join/20"), rows.("faults/circ_join/20")] = call_median (@() CircJoin (x, 3, taps8));
  img = rand (1024);
  [rows.("circ_split_2d"), rows.("faults/circ_split_2d")] = call_median (@() CircSplit2D (img, 10 - 5, taps8));
  for p = [16 20]
    v = rand (2^p, 1);
    for name = {"cos_two", "cos_three", "sin_two", "sin_three", "cos_four"}
      f = str2func (name{1});
      key = sprintf ("%s/%d", name{1}, p);
      [rows.(key), rows.(["faults/" key])] = call_median (@() f (v));
    end
  end
end

keys = fieldnames (rows);
text = cell (1, numel (keys));
for k = 1:numel (keys)
  text{k} = sprintf ('"%s": %.6e', keys{k}, rows.(keys{k}));
end
printf ("{%s}\n", strjoin (text, ", "));
