% Installs the Octave package offline into a temporary prefix, loads it, calls a module and
% shows help, as a user would; checks that every module in modules/ and every toolbox function
% in functions/ came along with its help and that `help sigmex` lists it; runs the Octave test
% files against the installed modules, and a MATLAB user's script (tests/matlab_scripts) in a
% fresh Octave with only the package loaded.
% Usage: octave-cli package_check.m sigmex-<version>.tar.gz
args = argv ();
tarball = make_absolute_filename (args{1});
repo = fileparts (fileparts (mfilename ("fullpath")));
work = tempname ();
mkdir (work);
pkg ("prefix", fullfile (work, "prefix"), fullfile (work, "prefix"));
pkg ("local_list", fullfile (work, "local_packages"));
pkg ("global_list", fullfile (work, "global_packages"));

problems = {};
function show (command)
  printf (">> %s\n", command);
  evalin ("base", command);
end

show (sprintf ("pkg install -local %s", tarball));
lastwarn ("");
show ("pkg load sigmex");
[warn_text, warn_id] = lastwarn ();
show ("w = CircSplit ([1 2 3 4], 0, [1 1] / sqrt(2))");
show ("x = CircJoin (w, 0, [1 1] / sqrt(2))");
show ("help CircSplit");
show ("help sigmex");

if (max (abs (x - [1 2 3 4])) > 1e-14)
  problems{end+1} = "CircJoin (CircSplit (x)) does not give x back";
end
if (strcmp (warn_id, "Octave:shadowed-function"))
  problems{end+1} = ["pkg load warned: " warn_text];
end
if (! strcmp (warning ("query", "Octave:shadowed-function").state, "on"))
  problems{end+1} = "pkg load left the shadowing warning switched off";
end
if (exist ("sigmex_shadow_warning__", "var"))
  problems{end+1} = "pkg load left a variable behind";
end

overview = get_help_text ("sigmex");
% Typed at the prompt, sigmex prints the same overview.
if (! strcmp (strtrim (evalc ("sigmex")), strtrim (overview)))
  problems{end+1} = "typing sigmex does not print the overview that help sigmex shows";
end
if (isempty (strfind (get_help_text ("sigmex_demo"), "sigmex_demo (FOLDER)")))
  problems{end+1} = "help sigmex_demo does not show the demo's help";
end
modules = {};
for kind = {"modules", "functions"}
  folders = dir (fullfile (repo, kind{1}));
  for k = 1:numel (folders)
    name = folders(k).name;
    if (folders(k).isdir && exist (fullfile (repo, kind{1}, name, [name ".cpp"]), "file"))
      modules{end+1} = name;
    end
  end
end
for k = 1:numel (modules)
  name = modules{k};
  where = which (name);
  [folder, ~, ext] = fileparts (where);
  if (! strcmp (ext, ".mex"))
    problems{end+1} = sprintf ("%s is not callable as a MEX module (found '%s')", name, where);
    continue;
  end
  text = get_help_text (name);
  if (isempty (strfind (text, name)) || ! exist (fullfile (folder, [name ".m"]), "file"))
    problems{end+1} = sprintf ("help %s does not show its help file", name);
  end
  if (isempty (regexp (overview, ["\\<" name "\\>"], "once")))
    problems{end+1} = sprintf ("help sigmex does not list %s", name);
  end
end

% The Octave test files, run against the installed modules.
tests = dir (fullfile (repo, "octave", "*_tests.m"));
for k = 1:numel (tests)
  [passed, total] = test (fullfile (repo, "octave", tests(k).name), "quiet");
  if (passed < total)
    problems{end+1} = sprintf ("%s: %d of %d tests passed with the package", tests(k).name, passed, total);
  end
end

% A MATLAB user's script, unchanged, in a fresh Octave that only loads the package (from the
% package list of this check's prefix, where a user's own list would point); every line it
% prints is "name: value", checked against the text expected or an upper bound.
script = fullfile (repo, "tests", "matlab_scripts", "wavelet_toolbox_script.m");
[status, printed] = system (sprintf (["cd '%s' && octave-cli --no-gui --norc -q --eval " ...
                                      "\"pkg ('local_list', '%s'); pkg load sigmex; run ('%s')\""], ...
                                     work, fullfile (work, "local_packages"), script));
printf ("%s", printed);
expected = {"wavedec C", "1027 values"; "wavedec L", "[69 69 131 255 503 1000]";
            "waverec length", "1000"; "waverec error", 1e-12; "appcoef size", "69";
            "detcoef sizes", "503 69"; "parts error", 0; "appcoef level 0 error", 1e-12;
            "wthresh kept", "5"; "wthresh soft error", 1e-12; "wthresh hard error", 1e-12;
            "wthresh zeros", "0 0"; "thresholded error ratio", 0.6;
            "dwt2 sizes", "[32 24 32 24 32 24 32 24]"; "dwt2 energy error", 1e-12;
            "wdenoise size", "1000 x 1"; "wdenoise error ratio", 0.4;
            "wdenoise SURE error ratio", 0.4};
if (status != 0 || isempty (regexp (printed, "^done$", "lineanchors", "once")))
  problems{end+1} = sprintf ("%s did not run to its end (status %d)", script, status);
end
for k = 1:rows (expected)
  [name, want] = expected{k, :};
  got = regexp (printed, ["^" name ": (.*)$"], "tokens", "once", "lineanchors", "dotexceptnewline");
  if (isempty (got))
    problems{end+1} = sprintf ("the MATLAB script printed no '%s'", name);
  elseif (ischar (want) && ! strcmp (strtrim (got{1}), want))
    problems{end+1} = sprintf ("the MATLAB script's %s is '%s', not '%s'", name, got{1}, want);
  elseif (! ischar (want) && ! (str2double (got{1}) <= want))
    problems{end+1} = sprintf ("the MATLAB script's %s is %s, above %g", name, got{1}, want);
  end
end

show ("pkg unload sigmex");
show ("pkg uninstall sigmex");
if (! isempty (which ("CircSplit")))
  problems{end+1} = "CircSplit is still on the path after pkg unload";
end

confirm_recursive_rmdir (false);
rmdir (work, "s");
if (isempty (problems))
  printf ("package: sigmex installed, loaded and used; %d modules with help\n", numel (modules));
else
  printf ("package problem: %s\n", problems{:});
  exit (1);
end
