% Every error exit carries an identifier sigmex:<Module>:<reason> beside its message.
% One row per error: module, arguments, outputs requested, reason, exact message.
% A new module adds its rows to the table.

%!function check_error_rows (table)
%!  for k = 1:size (table, 1)
%!    [name, args, nout, reason, text] = table{k, :};
%!    out = cell (1, nout);
%!    try
%!      if (nout == 0)
%!        feval (name, args{:});
%!      else
%!        [out{:}] = feval (name, args{:});
%!      end
%!      error ("no error from row %d (%s, %s)", k, name, reason);
%!    catch err
%!      assert (err.identifier, ["sigmex:" name ":" reason], sprintf ("row %d", k));
%!      % Octave puts "<Name>: " before a MEX module's message.
%!      assert (any (strcmp (err.message, {text, [name ": " text]})), true, ...
%!              sprintf ("row %d: message '%s'", k, err.message));
%!    end
%!  end
%!endfunction

%!test
%! x = [1 2 3 4];
%! h = [1 1] / sqrt(2);
%! check_error_rows ({
%!   "CircSplit", {x, 0},           1, "inputCount",     "CircSplit requires three input arguments."
%!   "CircSplit", {x, 0, h},        0, "outputCount",    "CircSplit requires one output argument."
%!   "CircSplit", {x, 0, h},        2, "outputCount",    "CircSplit requires one output argument."
%!   "CircSplit", {1:3, 0, h},      1, "length",         "CircSplit requires dyadic length"
%!   "CircSplit", {[], 0, h},       1, "length",         "CircSplit requires dyadic length"
%!   "CircSplit", {single(x), 0, h}, 1, "argumentClass", "CircSplit requires argument 1 to be a full double array"
%!   "CircSplit", {x, 0, {1}},      1, "argumentClass",  "CircSplit requires argument 3 to be a full double array"
%!   "CircSplit", {x, [], h},       1, "parameterClass", "CircSplit requires argument 2 to be a numeric scalar"
%!   "CircJoin",  {x, 0, h, 1},     1, "inputCount",     "CircJoin requires three input arguments."
%!   "CircJoin",  {x, 0, h},        0, "outputCount",    "CircJoin requires one output argument."
%!   "CircJoin",  {1:6, 0, h},      1, "length",         "CircJoin requires dyadic length"
%!   "CircJoin",  {x, "a", h},      1, "parameterClass", "CircJoin requires argument 2 to be a numeric scalar"
%!   "DecimateCoarse", {x},         1, "inputCount",     "DecimateCoarse requires two input arguments."
%!   "DecimateCoarse", {x, h},      0, "outputCount",    "DecimateCoarse requires one output argument."
%!   "DecimateCoarse", {1:6, h},    1, "length",         "DecimateCoarse requires dyadic length"
%!   "DecimateCoarse", {x, true(1, 2)}, 1, "argumentClass", "DecimateCoarse requires argument 2 to be a full double array"
%!   "DecimateDetail", {x},         1, "inputCount",     "DecimateDetail requires two input arguments."
%!   "DecimateDetail", {x, h},      2, "outputCount",    "DecimateDetail requires one output argument."
%!   "DecimateDetail", {1:3, h},    1, "length",         "DecimateDetail requires dyadic length"
%!   "ExpandCoarse",   {x, h, h},   1, "inputCount",     "ExpandCoarse requires two input arguments."
%!   "ExpandCoarse",   {x, h},      0, "outputCount",    "ExpandCoarse requires one output argument."
%!   "ExpandCoarse",   {1:6, h},    1, "length",         "ExpandCoarse requires dyadic length"
%!   "ExpandCoarse",   {sparse(x), h}, 1, "argumentClass", "ExpandCoarse requires argument 1 to be a full double array"
%!   "ExpandDetail",   {x},         1, "inputCount",     "ExpandDetail requires two input arguments."
%!   "ExpandDetail",   {x, h},      0, "outputCount",    "ExpandDetail requires one output argument."
%!   "ExpandDetail",   {zeros(1, 0), h}, 1, "length",    "ExpandDetail requires dyadic length"
%! });
