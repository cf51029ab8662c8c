% post_install (desc): pkg install puts compiled files and .m files in different folders,
% but help looks for a MEX module's help file beside the module. Move every module's help
% file next to its .mex file.
function post_install (desc)
  roots = {desc.dir};
  if (isfield (desc, "archprefix"))
    roots{end+1} = desc.archprefix;
  end
  for r = 1:numel (roots)
    modules = glob (fullfile (roots{r}, "*", "*.mex"));
    for k = 1:numel (modules)
      [folder, name] = fileparts (modules{k});
      help_file = fullfile (desc.dir, [name ".m"]);
      if (exist (help_file, "file"))
        [ok, msg] = movefile (help_file, fullfile (folder, [name ".m"]));
        if (! ok)
          error ("sigmex: cannot move the help file of %s beside it: %s", name, msg);
        end
      end
    end
  end
end
