function built = sigmex_build (varargin)
% sigmex_build  Compile every sigmex module and toolbox function from the sources with the host's mex command.
%
%   sigmex_build            builds into the folder build-mex beside this file
%   sigmex_build (OUTDIR)   builds into OUTDIR
%   sigmex_build (OUTDIR, '--dry-run')  prints the compiler flags and mex calls, runs none
%   sigmex_build (..., 'matlab_names', true)  also copies the functions named as MATLAB's
%                           Wavelet Toolbox names them (dwt, wavedec, waverec, wfilters, ...;
%                           docs/matlab.md lists them) into OUTDIR, with their helpers
%   BUILT = sigmex_build (...) returns the names of the modules and functions built
%
%   Compiles the core kernels once (with the numeric flags of build_settings.txt, which
%   keep results the same bit for bit as every other sigmex build), then each module it lists,
%   modules/<Name>/<Name>.cpp, and each functions/<name>/<name>.cpp into a MEX file in OUTDIR, with its help file <Name>.m beside
%   it; the flags come from build_settings.txt too. Needs a C++17 compiler set up for mex
%   (MATLAB: "mex -setup C++"; GNU Octave: the liboctave-dev package or its equivalent).
%   On Windows the one supported compiler is MinGW-w64 (MATLAB's "MinGW64 Compiler (C++)",
%   chosen with "mex -setup C++"): sigmex is compiled and linked with it in every test run.
%   Microsoft Visual C++ is not supported (nothing is tested with it), and sigmex_build
%   stops with an error when it is the selected compiler.
%   Afterwards: addpath (OUTDIR).
%
%   The MATLAB names are left out unless asked for: in MATLAB they belong to its Wavelet
%   Toolbox, which a folder on the path with the same names would shadow. Asked for, they
%   work without that toolbox (or in place of it, if OUTDIR comes first on the path). In
%   Octave, whose package (pkg install) always has them, there is no such toolbox.
%
%   Example:
%     sigmex_build
%     addpath (fullfile (pwd, 'build-mex'))
%     w = CircSplit ([1 2 3 4], 0, [1 1] / sqrt (2))

  root = fileparts (mfilename ('fullpath'));
  [outdir, dry, matlab_names] = read_options (varargin);
  if isempty (outdir)
    outdir = fullfile (root, 'build-mex');
  end
  objdir = fullfile (outdir, 'obj');
  if ~dry
    make_folder (outdir);
    make_folder (objdir);
  end
  includes = {['-I' fullfile(root, 'core', 'include')], ['-I' fullfile(root, 'gateway')]};
  octave = exist ('OCTAVE_VERSION', 'builtin') ~= 0;
  settings = read_settings (fullfile (root, 'build_settings.txt'));

  % Octave's mex takes compiler flags from the environment, MATLAB's from VAR=value arguments.
  numeric = strjoin ([settings.release_flags, {['-std=' settings.cxx_standard{1}]}, ...
                      settings.numeric_flags], ' ');
  if dry
    fprintf ('sigmex_build: flags %s\n', numeric);
  end
  % Every compile is also told the flags, for sigmex_build_info to report (quoted for the
  % shell the compiler runs in, which splits CXXFLAGS; cmd.exe would not group them).
  if octave
    saved = getenv ('CXXFLAGS');
    cxxflags = [strtrim(mkoctfile('-p', 'CXXFLAGS')) ' ' numeric];
    setenv ('CXXFLAGS', [cxxflags ' ''-DSIGMEX_BUILD_FLAGS=' cxxflags '''']);
    restore = onCleanup (@() setenv ('CXXFLAGS', saved));
    flags = {};
    objext = '.o';
  elseif ispc && is_mingw ()
    flags = {'-R2017b', ['CXXFLAGS=$CXXFLAGS ' numeric]};
    objext = '.obj';
  elseif ispc
    error ('sigmex:build:compiler', ['sigmex_build: on Windows only the MinGW-w64 compiler is ' ...
           'supported; select it with "mex -setup C++"']);
  else
    flags = {'-R2017b', ['CXXFLAGS=$CXXFLAGS ' numeric ' ''-DSIGMEX_BUILD_FLAGS=' numeric '''']};
    objext = '.o';
  end

  % The core kernels, compiled once and linked into every module.
  sources = core_sources (fullfile (root, 'core'), '');
  objects = cell (size (sources));
  for k = 1:numel (sources)
    [~, base] = fileparts (sources{k}.file);
    objects{k} = fullfile (objdir, [sources{k}.tag base objext]);
    fprintf ('sigmex_build: core %s%s\n', strrep (sources{k}.tag, '_', '/'), base);
    if dry
      continue;
    elseif octave
      mex ('-c', includes{:}, sources{k}.file, '-o', objects{k});
    else
      mex (flags{:}, '-c', includes{:}, sources{k}.file, '-outdir', objdir);
      movefile (fullfile (objdir, [base objext]), objects{k});
    end
  end

  % Every listed module and every functions/<name>/<name>.cpp; Octave's mex leaves its object
  % files in the current folder.
  here = pwd;
  back = onCleanup (@() cd (here));
  if ~dry
    cd (objdir);
  end
  built = {};
  entries = cellfun (@(name) {'modules', name}, settings.modules, 'UniformOutput', false);
  folders = dir (fullfile (root, 'functions'));
  for k = 1:numel (folders)
    name = folders(k).name;
    if folders(k).isdir && name(1) ~= '.' && exist (fullfile (root, 'functions', name, [name '.cpp']), 'file')
      entries{end+1} = {'functions', name}; %#ok<AGROW>
    end
  end
  for k = 1:numel (entries)
    [kind, name] = entries{k}{:};
    source = fullfile (root, kind, name, [name '.cpp']);
    if ~exist (source, 'file')
      error ('sigmex:build:module', 'sigmex_build: build_settings.txt lists %s, but %s is missing', ...
             name, source);
    end
    fprintf ('sigmex_build: %s %s\n', kind(1:end-1), name);
    if dry
      built{end+1} = name; %#ok<AGROW>
      continue;
    elseif octave
      mex (includes{:}, source, objects{:}, '-o', fullfile (outdir, [name '.mex']));
    else
      mex (flags{:}, includes{:}, source, objects{:}, '-outdir', outdir, '-output', name);
    end
    help_file = fullfile (root, kind, name, [name '.m']);
    if exist (help_file, 'file')
      copyfile (help_file, fullfile (outdir, [name '.m']));
    end
    built{end+1} = name; %#ok<AGROW>
  end
  % The functions under MATLAB's names (package/inst/*.m but sigmex_*) and the package's own
  % functions beside them (the sigmex_* helpers they call among them).
  if matlab_names
    files = dir (fullfile (root, 'package', 'inst', '*.m'));
    for k = 1:numel (files)
      [~, name] = fileparts (files(k).name);
      if strncmp (name, 'sigmex_', 7)
        fprintf ('sigmex_build: package function %s\n', name);
      else
        fprintf ('sigmex_build: MATLAB name %s\n', name);
      end
      if ~dry
        copyfile (fullfile (root, 'package', 'inst', files(k).name), fullfile (outdir, files(k).name));
      end
    end
  end
  fprintf ('sigmex_build: %d modules and functions in %s\n', numel (built), outdir);
end

% sigmex_build's arguments: an output folder, '--dry-run', and 'matlab_names', true/false,
% in that order, each optional.
function [outdir, dry, matlab_names] = read_options (args)
  outdir = '';
  dry = false;
  matlab_names = false;
  k = 1;
  if k <= numel (args) && ~any (strcmp (args{k}, {'--dry-run', 'matlab_names'}))
    outdir = args{k};
    k = k + 1;
  end
  if k <= numel (args) && strcmp (args{k}, '--dry-run')
    dry = true;
    k = k + 1;
  end
  if k + 1 <= numel (args) && strcmp (args{k}, 'matlab_names')
    matlab_names = logical (args{k + 1});
    k = k + 2;
  end
  if k <= numel (args)
    error ('sigmex:build:argument', ['sigmex_build takes an output folder, ''--dry-run'' and ' ...
           '''matlab_names'', true or false, in that order']);
  end
end

% build_settings.txt as a struct of cell arrays of words: "name = value" sets a field,
% "name += more" appends to it; lines starting with # are comments.
function s = read_settings (file)
  s = struct ();
  lines = strsplit (fileread (file), {sprintf('\r\n'), sprintf('\n')});
  for k = 1:numel (lines)
    tok = regexp (lines{k}, '^([a-z_]+)\s*(\+?=)\s*(.*)$', 'tokens', 'once');
    if isempty (tok)
      continue;
    end
    words = strsplit (strtrim (tok{3}));
    words = words(~cellfun ('isempty', words));
    if strcmp (tok{2}, '+=') && isfield (s, tok{1})
      s.(tok{1}) = [s.(tok{1}), words];
    else
      s.(tok{1}) = words;
    end
  end
  for key = {'cxx_standard', 'numeric_flags', 'release_flags', 'modules'}
    if ~isfield (s, key{1})
      error ('sigmex:build:settings', 'sigmex_build: %s sets no %s', file, key{1});
    end
  end
end

% Every .cpp below core/ except the public headers' folder, with a tag naming its
% subfolders so object files of equal names stay apart.
function found = core_sources (folder, tag)
  found = {};
  entries = dir (folder);
  for k = 1:numel (entries)
    name = entries(k).name;
    if name(1) == '.' || (isempty (tag) && strcmp (name, 'include'))
      continue;
    end
    path = fullfile (folder, name);
    if entries(k).isdir
      found = [found, core_sources(path, [tag name '_'])]; %#ok<AGROW>
    elseif numel (name) > 4 && strcmp (name(end-3:end), '.cpp')
      found{end+1} = struct ('file', path, 'tag', tag); %#ok<AGROW>
    end
  end
end

function make_folder (folder)
  if ~exist (folder, 'dir')
    [ok, msg] = mkdir (folder);
    if ~ok
      error ('sigmex:build:folder', 'sigmex_build: cannot create %s: %s', folder, msg);
    end
  end
end

function yes = is_mingw ()
  % The C++ compiler MATLAB's mex has selected is MinGW-w64.
  yes = false;
  try
    cc = mex.getCompilerConfigurations ('C++', 'Selected');
    yes = ~isempty (cc) && ~isempty (strfind (lower (cc(1).ShortName), 'mingw'));
  catch
  end
end
