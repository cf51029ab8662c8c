% The README's Octave blocks run as written, each in a workspace of its own, so a block that uses
% a name it does not define fails here. Lines that install, load or tour the package (pkg, help
% sigmex, sigmex_demo) are left out: package_check.m and demo_tests.m run those. The README is
% read from the current folder, the checkout's top where scripts/test runs these tests.

%!function blocks = readme_blocks (file)
%!  blocks = regexp (fileread (file), '```octave\n(.*?)```', 'tokens');
%!  blocks = cellfun (@(b) b{1}, blocks, 'UniformOutput', false);
%!endfunction

%!function run_block (code)
%!  lines = strsplit (code, "\n");
%!  kept = cellfun (@isempty, regexp (lines, '^(pkg |help sigmex\s|sigmex_demo)', 'once'));
%!  evalc (strjoin (lines(kept), "\n"));
%!endfunction

%!testif ; exist (fullfile (pwd (), "README.md"), "file")
%! blocks = readme_blocks (fullfile (pwd (), "README.md"));
%! assert (! isempty (blocks));
%! for k = 1:numel (blocks)
%!   try
%!     run_block (blocks{k});
%!   catch err
%!     error ("README's Octave block %d of %d fails: %s", k, numel (blocks), err.message);
%!   end
%! end
