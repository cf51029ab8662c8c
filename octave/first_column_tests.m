% Modules that transform one signal: a matrix gives its first column's result and one warning
% sigmex:<Module>:firstColumnOnly naming what transforms every column; a row or a column gives
% none, nor does a failing call; warning ('off', id) switches it off.

%!function [w, id, text, shown] = call_capturing_warning (name, args)
%!  lastwarn ('', '');
%!  w = [];
%!  shown = evalc ('w = feval (name, args{:});');
%!  [text, id] = lastwarn ();
%!endfunction

%!function calls = one_signal_modules ()
%!  % Name, the inputs after the signal, and the warning's advice after "<Name> ignores every
%!  % column of argument 1 but the first; ".
%!  h = [1 1] / sqrt(2);
%!  loop = 'call it once per column, or sigmex.';
%!  calls = {
%!    'cos_two',        {},       [loop 'cos_two(x, axis=0) from Python, to transform every column']
%!    'sin_two',        {},       [loop 'sin_two(x, axis=0) from Python, to transform every column']
%!    'cos_three',      {},       [loop 'cos_three(y, axis=0) from Python, to transform every column']
%!    'sin_three',      {},       [loop 'sin_three(y, axis=0) from Python, to transform every column']
%!    'cos_four',       {},       [loop 'cos_four(x, axis=0) from Python, to transform every column']
%!    'DecimateCoarse', {h},      'rows 1:n/2 of CircSplit(X, log2(n)-1, H) hold it for every column'
%!    'DecimateDetail', {h},      'rows n/2+1:n of CircSplit(X, log2(n)-1, H) hold it for every column'
%!    'ExpandCoarse',   {h},      'CircJoin([X; zeros(size(X))], log2(n), H) expands every column'
%!    'ExpandDetail',   {h},      'CircJoin([zeros(size(X)); X], log2(n), H) expands every column'
%!    'ShiftSplit',     {1, h},   [loop 'shift_split(x, L, h, axis=0) from Python, to transform every column']
%!    'PacketSplit',    {2, h},   [loop 'packet_split(x, D, h, axis=0) from Python, to transform every column']
%!    'LocalCosSplit',  {2, 0},   [loop 'local_cos_split(x, D, axis=0) from Python, to transform every column']};
%!endfunction

%!test
%! % A matrix: the first column's result, one warning with its identifier and text.
%! X = reshape (mod ((0:23) * 7, 11) - 4.5, 8, 3);
%! calls = one_signal_modules ();
%! problems = {};
%! for k = 1:rows (calls)
%!   [name, rest, advice] = calls{k, :};
%!   want = call_capturing_warning (name, [{X(:, 1)}, rest]);
%!   [got, id, text, shown] = call_capturing_warning (name, [{X}, rest]);
%!   expected = [name ' ignores every column of argument 1 but the first; ' advice];
%!   if (! strcmp (id, ['sigmex:' name ':firstColumnOnly']))
%!     problems{end+1} = sprintf ('%s: warning "%s"', name, id);
%!   elseif (isempty (regexp (text, ['(^|: )' regexptranslate('escape', expected) '$'], 'once')))
%!     problems{end+1} = sprintf ('%s: text "%s"', name, text);
%!   elseif (numel (strfind (shown, 'ignores every column')) != 1)
%!     problems{end+1} = sprintf ('%s: not warned exactly once: %s', name, shown);
%!   elseif (! isequal (got(:)(1:numel (want)), want(:)))
%!     problems{end+1} = sprintf ('%s: result differs from the first column''s', name);
%!   elseif (any (got(:)(numel (want)+1:end)))
%!     problems{end+1} = sprintf ('%s: other columns not zero', name);
%!   end
%! end
%! assert (isempty (problems), strjoin (problems, "\n"));

%!test
%! % Rows, columns and single values are one signal: no warning.
%! calls = one_signal_modules ();
%! for k = 1:rows (calls)
%!   [name, rest] = calls{k, :};
%!   for x = {1:8, (1:8)'}
%!     [~, id] = call_capturing_warning (name, [x, rest]);
%!     assert (id, '', name);
%!   end
%! end
%! [~, id] = call_capturing_warning ('cos_two', {5});
%! assert (id, '');

%!test
%! % A failing call raises its error and no warning, whichever check fails.
%! X = ones (8, 3);
%! calls = one_signal_modules ();
%! failing = [cellfun(@(c) {ones(6, 3), c{:}}, calls(:, 2), 'UniformOutput', false);
%!            {{X, -1, [1 1]}; {X, 4, [1 1]}; {X, 4, 0}}];
%! names = [calls(:, 1); {'ShiftSplit'; 'PacketSplit'; 'LocalCosSplit'}];
%! for k = 1:numel (names)
%!   lastwarn ('', '');
%!   err = [];
%!   try
%!     evalc ('w = feval (names{k}, failing{k}{:});');
%!   catch err
%!   end
%!   assert (! isempty (err), names{k});
%!   assert (lastwarn (), '', names{k});
%! end

%!test
%! % Switched off by identifier: silent, same result; other modules still warn.
%! X = reshape (1:16, 8, 2);
%! warning ('off', 'sigmex:cos_two:firstColumnOnly', 'local');
%! [w, id, ~, shown] = call_capturing_warning ('cos_two', {X});
%! assert (id, '');
%! assert (shown, '');
%! assert (w(:, 1), cos_two (X(:, 1)));
%! [~, id] = call_capturing_warning ('sin_two', {X});
%! assert (id, 'sigmex:sin_two:firstColumnOnly');

%!test
%! % What the filter steps' warnings name gives every column's result.
%! X = reshape (mod ((0:23) * 5, 7) - 3, 8, 3);  h = [1 2 3] / 4;  n = rows (X);
%! W = CircSplit (X, log2 (n) - 1, h);
%! Y = CircJoin ([X; zeros(size(X))], log2 (n), h);
%! Z = CircJoin ([zeros(size(X)); X], log2 (n), h);
%! for j = 1:columns (X)
%!   assert (W(1:n/2, j), DecimateCoarse (X(:, j), h), 1e-14);
%!   assert (W(n/2+1:n, j), DecimateDetail (X(:, j), h), 1e-14);
%!   assert (Y(:, j), ExpandCoarse (X(:, j), h), 1e-14);
%!   assert (Z(:, j), ExpandDetail (X(:, j), h), 1e-14);
%! end
