% Every module found on the path, called with each bad input class and an empty array in
% each argument position: it must give a clear error (a message and a sigmex identifier)
% or the result of the same call with that argument converted to double; never a crash.

%!function names = sigmex_modules ()
%!  names = {};
%!  dirs = strsplit (path (), pathsep ());
%!  for k = 1:numel (dirs)
%!    if (strncmp (dirs{k}, OCTAVE_HOME (), numel (OCTAVE_HOME ())))
%!      continue;
%!    end
%!    files = dir (fullfile (dirs{k}, '*.mex'));
%!    for f = 1:numel (files)
%!      [~, names{end+1}] = fileparts (files(f).name);
%!    end
%!  end
%!  names = unique (names);
%!endfunction

%!function [args, nout] = usual_call (name)
%!  x8 = [1 2 3 4 5 6 7 8];  h = [1 1] / sqrt(2);  f = [0.5 1 0.5];  U = magic (4);
%!  forms = struct (
%!    'CircSplit', {{1, x8, 1, h}}, 'CircJoin', {{1, x8, 1, h}},
%!    'CircSplit2D', {{1, U, 1, h}}, 'CircJoin2D', {{1, U, 1, h}},
%!    'DecimateCoarse', {{1, x8, h}}, 'DecimateDetail', {{1, x8, h}},
%!    'ExpandCoarse', {{1, x8, h}}, 'ExpandDetail', {{1, x8, h}},
%!    'ShiftSplit', {{1, x8, 1, h}}, 'ShiftJoin', {{1, reshape(1:24, 8, 3), h}},
%!    'PacketSplit', {{1, x8, 1, h}}, 'PacketJoin', {{1, reshape(1:24, 8, 3), h}},
%!    'DualSplit', {{1, x8, 1, f, f}}, 'DualJoin', {{1, x8, 1, f, f}},
%!    'cos_two', {{1, x8}}, 'sin_two', {{1, x8}}, 'cos_three', {{1, x8}},
%!    'sin_three', {{1, x8}}, 'cos_four', {{1, x8}},
%!    'LocalCosSplit', {{1, x8, 1, 0}}, 'LocalCosJoin', {{1, reshape(1:16, 8, 2)}},
%!    'TriRankStep', {{1, (1:9)', 2}}, 'TriPolyStep', {{1, (1:9)', 2}},
%!    'MedianTernaryJoin', {{1, (1:18)', 1, 2}}, 'MeanTernarySplit', {{1, (1:9)', 1, 2}},
%!    'MeanTernaryJoin', {{1, (1:18)', 1, 2}},
%!    'hadamard', {{1, x8'}},
%!    'Form_Gradient', {{2, U}}, 'Form_Divergence', {{1, U, U, U, U, 0.5}},
%!    'Form_Shrinkage', {{2, U, U, U, U, 0.5}}, 'Form_Magnitude', {{1, U, U, U, U}},
%!    'NormBallProj', {{3, [5 0 -3 1], 4, 4, 0}});
%!  if (isfield (forms, name))
%!    form = forms.(name);
%!    nout = form{1};
%!    args = form(2:end);
%!    return;
%!  end
%!  % A module not listed yet: the smallest count of signal-like inputs it takes.
%!  nout = 1;
%!  for count = 1:6
%!    args = repmat ({x8'}, 1, count);
%!    try
%!      y = feval (name, args{:});
%!      return;
%!    catch err
%!      if (isempty (regexpi (err.message, 'input')))
%!        return;
%!      end
%!    end
%!  end
%!endfunction

%!function problem = check_call (name, nout, args, k, label, converted)
%!  % '' when the call fails cleanly or matches the call with `converted` in position k.
%!  problem = '';
%!  % Complex inputs are read as their real parts, with a warning of their own (imaginary_tests).
%!  warning ('off', ['sigmex:' name ':imaginaryIgnored'], 'local');
%!  outs = cell (1, nout);
%!  try
%!    [outs{:}] = feval (name, args{:});
%!  catch err
%!    text = regexprep (err.message, ['^' name ': '], '');
%!    if (isempty (strtrim (text)))
%!      problem = 'error without a message';
%!    elseif (! strncmp (err.identifier, ['sigmex:' name ':'], numel (name) + 8))
%!      problem = sprintf ('error without a sigmex identifier: "%s" (%s)', text, err.identifier);
%!    end
%!    return;
%!  end
%!  if (! all (cellfun (@(y) isa (y, 'double') && ! issparse (y), outs)))
%!    problem = 'a result that is not a full double array';
%!  elseif (! isempty (converted))
%!    args{k} = converted{1};
%!    want = cell (1, nout);
%!    try
%!      [want{:}] = feval (name, args{:});
%!    catch
%!      problem = 'accepted an argument whose double value it rejects';
%!      return;
%!    end
%!    if (! isequaln (outs, want))
%!      problem = 'a result that differs from the call with the argument as double';
%!    end
%!  end
%!  if (! isempty (problem))
%!    problem = sprintf ('%s, argument %d %s: %s', name, k, label, problem);
%!  end
%!endfunction

%!test
%! names = sigmex_modules ();
%! assert (! isempty (names), 'no modules found on the path');

%!test
%! problems = {};
%! names = sigmex_modules ();
%! for m = 1:numel (names)
%!   name = names{m};
%!   [args, nout] = usual_call (name);
%!   for k = 1:numel (args)
%!     a = args{k};
%!     bad = {single(a), 'single', {double(single(a))};
%!            int8(a), 'int8', {double(int8(a))};
%!            int32(a), 'int32', {double(int32(a))};
%!            true(size(a)), 'logical', {ones(size(a))};
%!            repmat('a', size(a)), 'char', {repmat(97, size(a))};
%!            {a}, 'cell', {};
%!            struct('v', a), 'struct', {};
%!            sparse(a), 'sparse', {a};
%!            complex(a, ones(size(a))), 'complex', {};
%!            [], 'empty', {}};
%!     for b = 1:rows (bad)
%!       call = args;
%!       call{k} = bad{b, 1};
%!       problem = check_call (name, nout, call, k, bad{b, 2}, bad{b, 3});
%!       if (! isempty (problem))
%!         problems{end+1} = problem;
%!       end
%!     end
%!   end
%! end
%! assert (isempty (problems), strjoin (problems, "\n"));
