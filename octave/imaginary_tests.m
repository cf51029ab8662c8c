% Modules that read only real parts: a complex input gives the result of its real part and
% one warning sigmex:<Module>:imaginaryIgnored, which warning ('off', id) switches off.

%!function [w, id, text, shown] = call_capturing_warning (name, nout, args)
%!  % The call's results, its last warning, and what it printed (warnings included).
%!  lastwarn ('', '');
%!  w = cell (1, nout);
%!  shown = evalc ('[w{:}] = feval (name, args{:});');
%!  [text, id] = lastwarn ();
%!endfunction

%!test
%! x = [1 2 3 4];
%! [w, id, text, shown] = call_capturing_warning ('CircSplit', 1, {x + 1i, 0, [1 1]});
%! w = w{1};
%! assert (id, 'sigmex:CircSplit:imaginaryIgnored');
%! assert (numel (strfind (shown, 'ignores the imaginary')), 1);
%! % Octave puts the module's name in front of the text.
%! assert (regexp (text, '(^|: )CircSplit ignores the imaginary part of argument 1$'));
%! assert (w, CircSplit (x, 0, [1 1]));
%! assert (isreal (w));

%!test
%! % Switched off by identifier: silent, same result.
%! warning ('off', 'sigmex:CircSplit:imaginaryIgnored', 'local');
%! [w, id, ~, shown] = call_capturing_warning ('CircSplit', 1, {[1 2 3 4] + 1i, 0, [1 1]});
%! assert (id, '');
%! assert (shown, '');
%! assert (w{1}, CircSplit ([1 2 3 4], 0, [1 1]));

%!test
%! % A failing call raises its error and no warning.
%! lastwarn ('', '');
%! try
%!   evalc ('w = CircSplit ([1 2 3] + 1i, 0, [1 1]);');
%! catch err
%! end
%! assert (err.identifier, 'sigmex:CircSplit:length');
%! assert (lastwarn (), '');

%!test
%! % Every module that reads only real parts: the usual call with its first input made
%! % complex (DualSplit: its filters too) warns once and returns the real call's results.
%! x8 = [1 2 3 4 5 6 7 8];  h = [1 1] / sqrt(2);  f = [0.5 1 0.5];  U = magic (4);
%! T = reshape (1:24, 8, 3);
%! calls = {
%!   'CircSplit',         1, {x8, 1, h},            1
%!   'CircJoin',          1, {x8, 1, h},            [1 3]
%!   'CircSplit2D',       1, {U, 1, h},             1
%!   'CircJoin2D',        1, {U, 1, h},             1
%!   'DecimateCoarse',    1, {x8, h},               1
%!   'DecimateDetail',    1, {x8, h},               2
%!   'ExpandCoarse',      1, {x8, h},               1
%!   'ExpandDetail',      1, {x8, h},               1
%!   'ShiftSplit',        1, {x8, 1, h},            1
%!   'ShiftJoin',         1, {T, h},                1
%!   'PacketSplit',       1, {x8, 1, h},            1
%!   'PacketJoin',        1, {T, h},                1
%!   'DualSplit',         1, {x8, 1, f, f},         [1 3 4]
%!   'DualJoin',          1, {x8, 1, f, f},         1
%!   'cos_two',           1, {x8},                  1
%!   'sin_two',           1, {x8},                  1
%!   'cos_three',         1, {x8},                  1
%!   'sin_three',         1, {x8},                  1
%!   'cos_four',          1, {x8},                  1
%!   'LocalCosSplit',     1, {x8, 1, 0},            1
%!   'LocalCosJoin',      1, {T},                   1
%!   'TriRankStep',       1, {(1:9)', 2},           1
%!   'TriPolyStep',       1, {(1:9)', 2},           1
%!   'MedianTernaryJoin', 1, {(1:18)', 1, 2},       1
%!   'MeanTernarySplit',  1, {(1:9)', 1, 2},        1
%!   'MeanTernaryJoin',   1, {(1:18)', 1, 2},       1
%!   'NormBallProj',      3, {[5 0 -3 1], 4, 4, 0}, 1};
%! problems = {};
%! for k = 1:rows (calls)
%!   [name, nout, args, which] = calls{k, :};
%!   want = call_capturing_warning (name, nout, args);
%!   complex_args = args;
%!   for j = which
%!     complex_args{j} = complex (args{j}, ones (size (args{j})));
%!   end
%!   [got, id, ~, shown] = call_capturing_warning (name, nout, complex_args);
%!   if (! strcmp (id, ['sigmex:' name ':imaginaryIgnored']))
%!     problems{end+1} = sprintf ('%s: warning "%s"', name, id);
%!   elseif (numel (strfind (shown, 'ignores the imaginary')) != 1)
%!     problems{end+1} = sprintf ('%s: not warned exactly once: %s', name, shown);
%!   elseif (! isequal (got, want) || ! all (cellfun (@isreal, got)))
%!     problems{end+1} = sprintf ('%s: results differ from the real call', name);
%!   end
%! end
%! assert (isempty (problems), strjoin (problems, "\n"));

%!test
%! % Warned once per call, naming every complex argument.
%! [~, ~, text] = call_capturing_warning ('DualSplit', 1, ...
%!                                       {complex(1:8, 1), 1, [0.5 1 0.5], [0.5 1 0.5] + 2i});
%! assert (regexp (text, '(^|: )DualSplit ignores the imaginary parts of arguments 1 and 4$'));
