% sigmex_demo runs every step without a display and writes its figures as PNG files.

%!test
%! folder = tempname ();
%! unwind_protect
%!   output = evalc ('table = sigmex_demo (folder);');
%!   names = {'wavelet_denoise', 'image_compress', 'shift_denoise', 'cosine_packets', ...
%!            'triadic', 'tv_denoise', 'l1_projection'};
%!   for k = 1:numel (names)
%!     file = fullfile (folder, [names{k} '.png']);
%!     fid = fopen (file, 'r');
%!     assert (fid >= 0, 'no figure %s', file);
%!     signature = fread (fid, 8, 'uint8')';
%!     fclose (fid);
%!     assert (isequal (signature, [137 80 78 71 13 10 26 10]), 'not a PNG file: %s', file);
%!   end
%!   assert (numel (table), 7);
%!   assert (all (cellfun (@(a) ! isempty (a), {table.achieved})));
%!   assert (! isempty (strfind (output, '== Summary')));
%!   assert (! isempty (strfind (output, 'Projection onto the l1 ball')));
%! unwind_protect_cleanup
%!   if (exist (folder, 'dir'))
%!     confirm_recursive_rmdir (false, 'local');
%!     rmdir (folder, 's');
%!   end
%! end_unwind_protect
