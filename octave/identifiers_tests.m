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
%!      % assert (cond, format, ...): a third argument after an expected value would be
%!      % taken as a tolerance and the message never compared.
%!      assert (strcmp (err.identifier, ["sigmex:" name ":" reason]), ...
%!              "row %d: identifier '%s'", k, err.identifier);
%!      % Octave puts "<Name>: " before a MEX module's message.
%!      assert (any (strcmp (err.message, {text, [name ": " text]})), ...
%!              "row %d: message '%s'", k, err.message);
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

%!test
%! X = magic (4);
%! h = [1 1] / sqrt(2);
%! check_error_rows ({
%!   "CircSplit2D", {X, 0},          1, "inputCount",     "CircSplit2D requires 3 input arguments."
%!   "CircSplit2D", {X, 0, h},       2, "outputCount",    "CircSplit2D requires one output argument."
%!   "CircSplit2D", {int8(X), 0, h}, 1, "argumentClass",  "CircSplit2D requires argument 1 to be a full double array"
%!   "CircSplit2D", {X, {0}, h},     1, "parameterClass", "CircSplit2D requires argument 2 to be a numeric scalar"
%!   "CircSplit2D", {X, 0, "ab"},    1, "argumentClass",  "CircSplit2D requires argument 3 to be a full double array"
%!   "CircSplit2D", {ones(4, 2), 0, h}, 1, "shape",       "CircSplit2D requires a square array"
%!   "CircSplit2D", {ones(3), 0, h}, 1, "length",         "CircSplit2D requires dyadic length sides"
%!   "CircJoin2D",  {X, 0, h, h},    1, "inputCount",     "CircJoin2D requires 3 input arguments."
%!   "CircJoin2D",  {X, 0, h},       0, "outputCount",    "CircJoin2D requires one output argument."
%!   "CircJoin2D",  {sparse(X), 0, h}, 1, "argumentClass", "CircJoin2D requires argument 1 to be a full double array"
%!   "CircJoin2D",  {X, zeros(0, 1), h}, 1, "parameterClass", "CircJoin2D requires argument 2 to be a numeric scalar"
%!   "CircJoin2D",  {ones(2, 4), 0, h}, 1, "shape",       "CircJoin2D requires a square array"
%!   "CircJoin2D",  {zeros(6), 0, h}, 1, "length",        "CircJoin2 requires dyadic length sides"
%! });

%!test
%! x = 1:8;
%! h = [1 1] / sqrt(2);
%! T = zeros(8, 3);
%! check_error_rows ({
%!   "ShiftSplit",  {x, 1},          1, "inputCount",     "ShiftSplit requires three input arguments."
%!   "ShiftSplit",  {x, 1, h},       0, "outputCount",    "ShiftSpilt requires one output argument."
%!   "ShiftSplit",  {single(x), 1, h}, 1, "argumentClass", "ShiftSplit requires argument 1 to be a full double array"
%!   "ShiftSplit",  {x, "1", h},     1, "parameterClass", "ShiftSplit requires argument 2 to be a numeric scalar"
%!   "ShiftSplit",  {x, 1, {h}},     1, "argumentClass",  "ShiftSplit requires argument 3 to be a full double array"
%!   "ShiftSplit",  {1:6, 1, h},     1, "length",         "ShiftSpilt requires dyadic length"
%!   "ShiftSplit",  {x, -1, h},      1, "level",          "UndecimatedSplit requires D < log_2(n)"
%!   "ShiftSplit",  {x, NaN, h},     1, "level",          "UndecimatedSplit requires D < log_2(n)"
%!   "ShiftSplit",  {x, 4, h},       1, "level",          "UndecimatedSplit requires D >= 0"
%!   "ShiftJoin",   {T},             1, "inputCount",     "ShiftJoin requires two input arguments."
%!   "ShiftJoin",   {T, h},          2, "outputCount",    "ShiftJoin requires one output argument."
%!   "ShiftJoin",   {T, int32(h)},   1, "argumentClass",  "ShiftJoin requires argument 2 to be a full double array"
%!   "ShiftJoin",   {zeros(6, 2), h}, 1, "length",        "ShiftJoin requires dyadic length"
%!   "ShiftJoin",   {zeros(8, 0), h}, 1, "length",        "ShiftJoin requires dyadic length"
%!   "ShiftJoin",   {zeros(4, 4), h}, 1, "depth",         "ShiftJoin requires D <= log_2(n)"
%!   "PacketSplit", {x, 1, h, h},    1, "inputCount",     "PacketSplit requires three input arguments."
%!   "PacketSplit", {x, 1, h},       0, "outputCount",    "PacketSplit requires one output argument."
%!   "PacketSplit", {true(1, 8), 1, h}, 1, "argumentClass", "PacketSplit requires argument 1 to be a full double array"
%!   "PacketSplit", {x, {}, h},      1, "parameterClass", "PacketSplit requires argument 2 to be a numeric scalar"
%!   "PacketSplit", {1:5, 1, h},     1, "length",         "PacketSplit requires dyadic length"
%!   "PacketSplit", {x, 4, h},       1, "depth",          "PacketSplit requires D < log_2(n)"
%!   "PacketSplit", {x, -1, h},      1, "depth",          "PacketSplit requires D >= 0"
%!   "PacketJoin",  {T, h, h},       1, "inputCount",     "PacketJoin requires two input arguments."
%!   "PacketJoin",  {T, h},          0, "outputCount",    "PacketJoin requires one output argument."
%!   "PacketJoin",  {single(T), h},  1, "argumentClass",  "PacketJoin requires argument 1 to be a full double array"
%!   "PacketJoin",  {zeros(3, 2), h}, 1, "length",        "PacketJoin requires dyadic length"
%!   "PacketJoin",  {zeros(2, 3), h}, 1, "depth",         "PacketJoin requires D <= log_2(n)"
%! });

%!test
%! x = 1:8;
%! f = [1 2 1] / 4;
%! for name = {"DualSplit", "DualJoin"}
%!   m = name{1};
%!   check_error_rows ({
%!     m, {x, 1, f},            1, "inputCount",     [m " requires four input arguments."]
%!     m, {x, 1, f, f},         2, "outputCount",    [m " requires one output argument."]
%!     m, {uint8(x), 1, f, f},  1, "argumentClass",  [m " requires argument 1 to be a full double array"]
%!     m, {x, [], f, f},        1, "parameterClass", [m " requires argument 2 to be a numeric scalar"]
%!     m, {x, 1, "f", f},       1, "argumentClass",  [m " requires argument 3 to be a full double array"]
%!     m, {x, 1, f, sparse(f)}, 1, "argumentClass",  [m " requires argument 4 to be a full double array"]
%!     m, {1:12, 1, f, f},      1, "length",         [m " requires dyadic length"]
%!   });
%! end

%!test
%! x = (1:8)';
%! for name = {"cos_two", "sin_two", "cos_three", "sin_three"}
%!   m = name{1};
%!   check_error_rows ({
%!     m, {},             1, "inputCount",    [m " requires one input argument."]
%!     m, {x},            0, "outputCount",   [m " requires one output argument."]
%!     m, {single(x)},    1, "argumentClass", [m " requires argument 1 to be a full double array"]
%!     m, {(1:6)'},       1, "length",        [m " requires dyadic length"]
%!   });
%! end
%! check_error_rows ({
%!   "cos_four", {x, x},          1, "inputCount",    "COSFOUR requires one input arguments."
%!   "cos_four", {x},             2, "outputCount",   "COSFOUR requires one output argument."
%!   "cos_four", {int16(x)},      1, "argumentClass", "cos_four requires argument 1 to be a full double array"
%!   "cos_four", {zeros(0, 1)},   1, "length",        "COSFOUR requires dyadic length"
%! });

%!test
%! x = 1:8;
%! check_error_rows ({
%!   "LocalCosSplit", {x, 1},         1, "inputCount",     "LocalCosSplit requires three input arguments."
%!   "LocalCosSplit", {x, 1, 0},      0, "outputCount",    "LocalCosSplit requires one output argument."
%!   "LocalCosSplit", {single(x), 1, 0}, 1, "argumentClass", "LocalCosSplit requires argument 1 to be a full double array"
%!   "LocalCosSplit", {x, "a", 0},    1, "parameterClass", "LocalCosSplit requires argument 2 to be a numeric scalar"
%!   "LocalCosSplit", {1:7, 1, 0},    1, "length",         "LocalCosSplit requires dyadic length"
%!   "LocalCosSplit", {x, 4, 0},      1, "depth",          "LocalCosSplit requires D <= log_2(n)"
%!   "LocalCosSplit", {x, -2, 0},     1, "depth",          "LocalCosSplit requires D >= 0"
%!   "LocalCosJoin",  {},             1, "inputCount",     "LocalCosJoin requires one input argument."
%!   "LocalCosJoin",  {zeros(8, 2)},  2, "outputCount",    "LocalCosJoin requires one output argument."
%!   "LocalCosJoin",  {{1}},          1, "argumentClass",  "LocalCosJoin requires argument 1 to be a full double array"
%!   "LocalCosJoin",  {zeros(6, 2)},  1, "length",         "LocalCosJoin requires dyadic length"
%!   "LocalCosJoin",  {zeros(4, 4)},  1, "depth",          "LocalCosJoin requires D <= log_2(n)"
%! });

%!test
%! for name = {"TriRankStep", "TriPolyStep"}
%!   m = name{1};
%!   check_error_rows ({
%!     m, {1:3},          1, "inputCount",     [m " requires two input arguments."]
%!     m, {1:3, 2},       0, "outputCount",    [m " requires one output argument."]
%!     m, {single(1:3), 2}, 1, "argumentClass", [m " requires argument 1 to be a full double array"]
%!     m, {1:3, "2"},     1, "parameterClass", [m " requires argument 2 to be a numeric scalar"]
%!     m, {[1 2], 2},     1, "length",         [m " requires at least three values in mode 2"]
%!   });
%! end

%!test
%! x = 1:9;
%! w = zeros(1, 18);
%! check_error_rows ({
%!   "MedianTernaryJoin", {w, 1},        1, "inputCount",     "MedianTernaryJoin requires three input arguments."
%!   "MedianTernaryJoin", {w, 1, 2},     0, "outputCount",    "MedianTernaryJoin requires one output argument."
%!   "MedianTernaryJoin", {single(w), 1, 2}, 1, "argumentClass", "MedianTernaryJoin requires argument 1 to be a full double array"
%!   "MedianTernaryJoin", {w, [], 2},    1, "parameterClass", "MedianTernaryJoin requires argument 2 to be a numeric scalar"
%!   "MedianTernaryJoin", {w, 1, {2}},   1, "parameterClass", "MedianTernaryJoin requires argument 3 to be a numeric scalar"
%!   "MedianTernaryJoin", {w, 0, 2},     1, "level",          "In MedianTernaryJoin: L must be >= 1"
%!   "MedianTernaryJoin", {zeros(1, 12), 1, 2}, 1, "length",  "Input WC to MedianTernaryJoin is of incompatible size"
%!   "MedianTernaryJoin", {w, NaN, 2},   1, "level",          "In MedianTernaryJoin: L must not be NaN"
%!   "MedianTernaryJoin", {w, 3, 2},     1, "level",          "In MedianTernaryJoin: L must be <= log_3(n)"
%!   "MedianTernaryJoin", {w, 1, 1},     1, "mode",           "In MedianTernaryJoin: mode must be 0 or 2"
%!   "MeanTernarySplit",  {x, 1, 2, 3},  1, "inputCount",     "MedianTernarySplit requires three input arguments."
%!   "MeanTernarySplit",  {x, 1, 2},     2, "outputCount",    "MedianTernarySplit requires one output argument."
%!   "MeanTernarySplit",  {int8(x), 1, 2}, 1, "argumentClass", "MeanTernarySplit requires argument 1 to be a full double array"
%!   "MeanTernarySplit",  {x, 1, "b"},   1, "parameterClass", "MeanTernarySplit requires argument 3 to be a numeric scalar"
%!   "MeanTernarySplit",  {x, 0.5, 2},   1, "level",          "In MedianTernarySplit: L must be >= 1"
%!   "MeanTernarySplit",  {1:6, 1, 2},   1, "length",         "MedianTernarySplit requires triadic length input"
%!   "MeanTernarySplit",  {x, NaN, 2},   1, "level",          "In MeanTernarySplit: L must not be NaN"
%!   "MeanTernarySplit",  {x, 3, 2},     1, "level",          "In MeanTernarySplit: L must be <= log_3(n)"
%!   "MeanTernarySplit",  {x, 1, -2},    1, "mode",           "In MeanTernarySplit: mode must be 0 or 2"
%!   "MeanTernaryJoin",   {w},           1, "inputCount",     "MedianTernaryJoin requires three input arguments."
%!   "MeanTernaryJoin",   {w, 1, 2},     0, "outputCount",    "MedianTernaryJoin requires one output argument."
%!   "MeanTernaryJoin",   {sparse(w), 1, 2}, 1, "argumentClass", "MeanTernaryJoin requires argument 1 to be a full double array"
%!   "MeanTernaryJoin",   {w, "1", 2},   1, "parameterClass", "MeanTernaryJoin requires argument 2 to be a numeric scalar"
%!   "MeanTernaryJoin",   {w, -1, 2},    1, "level",          "In MedianTernaryJoin: L must be >= 1"
%!   "MeanTernaryJoin",   {x, 1, 2},     1, "length",         "Input WC to MedianTernaryJoin is of incompatible size"
%!   "MeanTernaryJoin",   {w, NaN, 2},   1, "level",          "In MeanTernaryJoin: L must not be NaN"
%!   "MeanTernaryJoin",   {w, 3, 0},     1, "level",          "In MeanTernaryJoin: L must be <= log_3(n)"
%!   "MeanTernaryJoin",   {w, 1, 3},     1, "mode",           "In MeanTernaryJoin: mode must be 0 or 2"
%! });

%!test
%! check_error_rows ({
%!   "hadamard", {},               1, "inputCount",    "One and only one input required; must be a column vector or matrix, with # rows a power of 2."
%!   "hadamard", {[1; 2], 1},      1, "inputCount",    "One and only one input required; must be a column vector or matrix, with # rows a power of 2."
%!   "hadamard", {[1; 2]},         2, "outputCount",   "Too many output arguments."
%!   "hadamard", {single([1; 2])}, 1, "argumentClass", "hadamard requires argument 1 to be a full double array"
%!   "hadamard", {[1 2]},          1, "length",        "Vector length must be greater than 1."
%!   "hadamard", {(1:3)'},         1, "length",        "Vector length must be power of 2."
%!   "hadamard", {[1; 2i]},        1, "argumentClass", "Input must be real."
%! });

%!test
%! A = ones(3, 4);
%! B = ones(4, 3);
%! C = complex(A, 1);
%! check_error_rows ({
%!   "Form_Gradient",   {A, A},          2, "inputCount",     "Exactly one input argument is required."
%!   "Form_Gradient",   {A},             1, "outputCount",    "Need two output arguments."
%!   "Form_Gradient",   {single(A)},     2, "argumentClass",  "Form_Gradient requires argument 1 to be a full double array"
%!   "Form_Divergence", {A, A, A, A},    1, "inputCount",     "Exactly 5 input arguments are required."
%!   "Form_Divergence", {A, A, A, A, 1}, 2, "outputCount",    "Need 1 output argument."
%!   "Form_Divergence", {A, A, int8(A), A, 1}, 1, "argumentClass", "Form_Divergence requires argument 3 to be a full double array"
%!   "Form_Divergence", {A, A, A, A, {1}}, 1, "parameterClass", "Form_Divergence requires argument 5 to be a numeric scalar"
%!   "Form_Divergence", {A, A, A, B, 1}, 1, "shape",          "First 4 input must have the same size. 5th input must be a scalar."
%!   "Form_Divergence", {A, A, A, A, [1 2]}, 1, "shape",      "First 4 input must have the same size. 5th input must be a scalar."
%!   "Form_Divergence", {A, C, A, A, 1}, 1, "complexity",     "First 4 input must be consistently real or complex."
%!   "Form_Divergence", {A, A, A, A, 1i}, 1, "complexity",    "First 4 input must be consistently real or complex."
%!   "Form_Divergence", {A, A, A, A, 0}, 1, "value",          "5th input must be a scalar > 0."
%!   "Form_Shrinkage",  {A, A, A, A, 1, 1}, 2, "inputCount",  "Exactly 5 input arguments are required."
%!   "Form_Shrinkage",  {A, A, A, A, 1}, 1, "outputCount",    "Need 2 output argument."
%!   "Form_Shrinkage",  {A, sparse(A), A, A, 1}, 2, "argumentClass", "Form_Shrinkage requires argument 2 to be a full double array"
%!   "Form_Shrinkage",  {A, A, A, A, "s"}, 2, "parameterClass", "Form_Shrinkage requires argument 5 to be a numeric scalar"
%!   "Form_Shrinkage",  {A, B, A, A, 1}, 2, "shape",          "First 4 input must have the same size. 5th input must be a scalar."
%!   "Form_Shrinkage",  {C, C, C, A, 1}, 2, "complexity",     "First 4 input must be consistently real or complex."
%!   "Form_Shrinkage",  {A, A, A, A, -1}, 2, "value",         "5th input must be a scalar > 0."
%!   "Form_Magnitude",  {A, A, A},       1, "inputCount",     "Exactly 4 input arguments are required."
%!   "Form_Magnitude",  {A, A, A, A},    2, "outputCount",    "Need 1 output argument."
%!   "Form_Magnitude",  {A, A, A, true(3, 4)}, 1, "argumentClass", "Form_Magnitude requires argument 4 to be a full double array"
%!   "Form_Magnitude",  {B, A, A, A},    1, "shape",          "All input must have the same size."
%!   "Form_Magnitude",  {A, A, C, A},    1, "complexity",     "All input must be consistently real or complex."
%! });

%!test
%! v = [3; -1; 2];
%! check_error_rows ({
%!   "NormBallProj", {v, 3, 1},           1, "inputCount",     "NormBallProj requires four input arguments."
%!   "NormBallProj", {v, 3, 1, 0},        4, "outputCount",    "NormBallProj requires at most three output arguments."
%!   "NormBallProj", {single(v), 3, 1, 0}, 1, "argumentClass", "NormBallProj requires argument 1 to be a full double array"
%!   "NormBallProj", {v, 3, [], 0},       1, "parameterClass", "NormBallProj requires argument 3 to be a numeric scalar"
%!   "NormBallProj", {v, 3, 1, "0"},      1, "parameterClass", "NormBallProj requires argument 4 to be a numeric scalar"
%!   "NormBallProj", {v, 0, 1, 0},        1, "length",         "NormBallProj requires 1 <= n <= numel(v)"
%!   "NormBallProj", {v, 4, 1, 0},        1, "length",         "NormBallProj requires 1 <= n <= numel(v)"
%!   "NormBallProj", {[1; NaN], 2, 1, 0}, 1, "value",          "NormBallProj requires finite values in v(1:n)"
%!   "NormBallProj", {[1e308; 1e308], 2, 1, 0}, 1, "value",    "NormBallProj requires sum(abs(v(1:n))) to be finite"
%!   "NormBallProj", {v, 3, NaN, 0},      1, "value",          "NormBallProj requires a radius z that is not NaN"
%! });

%!test
%! check_error_rows ({
%!   "sigmex_filter", {},                 1, "inputCount",    "sigmex_filter requires one input argument."
%!   "sigmex_filter", {"db4"},            3, "outputCount",   "sigmex_filter gives at most two output arguments."
%!   "sigmex_filter", {4},                1, "argumentClass", "sigmex_filter requires a filter name such as 'db4'"
%!   "sigmex_filter", {["db"; "d4"]},     1, "argumentClass", "sigmex_filter requires a filter name such as 'db4'"
%!   "sigmex_filter", {"bior2.2"},        1, "outputCount",   "sigmex_filter('bior2.2') gives a biorthogonal pair: call [f1, f2] = sigmex_filter('bior2.2')"
%!   "sigmex_filter", {"db4"},            2, "outputCount",   "sigmex_filter('db4') gives one orthonormal filter: call h = sigmex_filter('db4')"
%!   "sigmex_check_filter", {},           1, "inputCount",    "sigmex_check_filter requires one or two input arguments."
%!   "sigmex_check_filter", {[1 1]},      2, "outputCount",   "sigmex_check_filter gives one output argument."
%!   "sigmex_check_filter", {[]},         1, "filter",        "sigmex_check_filter requires argument 1 to be a non-empty real filter"
%!   "sigmex_check_filter", {[1 1], [1i 1]}, 1, "filter",     "sigmex_check_filter requires argument 2 to be a non-empty real filter"
%!   "sigmex_check_filter", {single([1 1])}, 1, "argumentClass", "sigmex_check_filter requires argument 1 to be a full double array"
%!   "sigmex_check_filter", {zeros(1, 2049)}, 1, "filterLength", "sigmex_check_filter requires argument 1 to have at most 2048 taps"
%!   "sigmex_check_filter", {[1 1], ones(2049, 1)}, 1, "filterLength", "sigmex_check_filter requires argument 2 to have at most 2048 taps"
%! });
