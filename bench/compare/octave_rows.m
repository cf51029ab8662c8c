% The module rows of the peer table through the installed Octave package, as a user calls
% them: every call creates its outputs afresh. Prints one JSON line, row key -> median seconds
% of single calls (each timed alone, about 0.05 s of calls per row), and faults/<key> -> the
% page faults per call.
%   octave-cli octave_rows.m PREFIX [quick] [DATA]
% PREFIX is the folder `pkg install` installed the package into (with its package lists in
% PREFIX/local_packages). DATA, a folder of raw doubles written by octave_peers.py, holds the
% signals and the image of the MATLAB-named rows, the very data their PyWavelets peers get;
% rows whose functions the package lacks are left out. Sizes and depths are those of the Python rows, so that the same
% PyWavelets and SciPy calls are their peers; filter taps are arbitrary values of the rows'
% lengths (the time does not depend on them).
1;

% Minor page faults of this process so far (/proc/self/stat, the tenth field).
function n = minor_faults ()
  s = fileread ("/proc/self/stat");
  fields = strsplit (strtrim (s(find (s == ")", 1, "last") + 2:end)), " ");
  n = str2double (fields{8});
end

function y = waverec_of_wavedec (v, level)
  [c, l] = wavedec (v, level, "sym4");
  y = waverec (c, l, "sym4");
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

% The doubles of DATA/NAME in an array of the given size (filled column by column).
function v = raw (data, name, sz)
  f = fopen (fullfile (data, name), "r");
  v = reshape (fread (f, Inf, "double"), sz);
  fclose (f);
end

args = argv ();
prefix = args{1};
quick = any (strcmp (args(2:end), "quick"));
data = args(2:end)(! strcmp (args(2:end), "quick"));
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

% The MATLAB names on the data of their PyWavelets peers: db4 to PyWavelets' default depth
% (wmaxlev: 17 levels at both lengths), 'sym' being PyWavelets' symmetric and 'per' its
% periodization.
if (! quick && ! isempty (data) && exist ("wavedec") && exist ("waverec"))
  data = data{1};
  for sig = {{"sym", 10^6 + 1}, {"per", 2^20}}
    [mode, n] = sig{1}{:};
    v = raw (data, sprintf ("%s.f64", mode), [n 1]);
    [c, l] = wavedec (v, 17, "db4", "mode", mode);
    [rows.(["wavedec/" mode]), rows.(["faults/wavedec/" mode])] = ...
      call_median (@() wavedec (v, 17, "db4", "mode", mode));
    [rows.(["waverec/" mode]), rows.(["faults/waverec/" mode])] = ...
      call_median (@() waverec (c, l, "db4", "mode", mode));
  end
  if (exist ("wavedec2"))
    im = raw (data, "image.f64", [1000 1500]);
    [rows.("wavedec2"), rows.("faults/wavedec2")] = ...
      call_median (@() wavedec2 (im, 5, "db4", "mode", "sym"));
  end
  % wdenoise's defaults: sym4, empirical Bayes, min (floor (log2 (n)), wmaxlev (n, 'sym4'))
  % levels; against one wavedec and one waverec of as many levels.
  if (exist ("wdenoise"))
    v = raw (data, "sym.f64", [10^6 + 1 1])(1:10^6);
    level = min (floor (log2 (numel (v))), wmaxlev (numel (v), "sym4"));
    [rows.("wdenoise"), rows.("faults/wdenoise")] = call_median (@() wdenoise (v, level));
    [rows.("wdenoise/wavedec_waverec"), rows.("faults/wdenoise/wavedec_waverec")] = ...
      call_median (@() waverec_of_wavedec (v, level));
  end
end

keys = fieldnames (rows);
text = cell (1, numel (keys));
for k = 1:numel (keys)
  text{k} = sprintf ('"%s": %.6e', keys{k}, rows.(keys{k}));
end
printf ("{%s}\n", strjoin (text, ", "));
