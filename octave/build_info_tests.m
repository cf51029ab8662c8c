% sigmex_build_info: the build's vector path, core flags and compiler.

%!test
%! info = sigmex_build_info ();
%! assert (sort (fieldnames (info)), {'compiler'; 'flags'; 'simd_path'});
%! assert (any (strcmp (info.simd_path, {'avx512', 'avx2', 'neon', 'scalar'})));
%! flags = strsplit (info.flags);
%! % Every build compiles the core with the numeric flags, and at -O3 (the last level wins).
%! assert (any (strcmp (flags, '-ffp-contract=off')) && any (strcmp (flags, '-fno-fast-math')));
%! levels = flags(strncmp (flags, '-O', 2));
%! assert (levels{end}, '-O3');
%! assert (! isempty (info.compiler));

%!test
%! % The path SIGMEX_SIMD_PATH asks for, as every module of a process takes it.
%! here = fileparts (which ('sigmex_build_info'));
%! [~, out] = system (sprintf (['SIGMEX_SIMD_PATH=scalar octave-cli --no-gui --norc -q --eval ' ...
%!                              '"addpath (''%s''); info = sigmex_build_info (); disp (info.simd_path)" 2>/dev/null'], here));
%! assert (strtrim (out), 'scalar');

%!error <sigmex_build_info takes no input argument.> sigmex_build_info (1)
%!error <sigmex_build_info gives one output argument.> [a, b] = sigmex_build_info ()
