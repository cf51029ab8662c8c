% dwtmode  The extension mode of the discrete wavelet transforms, kept for the session.
%
%   dwtmode                       shows the current mode (the same as dwtmode ('status'))
%   ST = dwtmode ('status')       shows it and returns its name
%   ST = dwtmode ('status', 'nodisp')   returns it silently ('nodisplay' also works)
%   ST = dwtmode ('nodisp')       the same
%   dwtmode (MODE)                sets it and shows the change
%   dwtmode (MODE, 'nodisp')      sets it silently
%
%   MODE     extension of a signal x(1..n) past its ends
%   'zpd'    zeros
%   'sp0'    x(1) and x(n) repeated (smooth padding of order 0)
%   'sp1'    the straight line through the two end samples ('spd' also works)
%   'sym'    half-point mirror, x(2) x(1) | x(1) ... x(n) | x(n) x(n-1) ('symh' too)
%   'symw'   whole-point mirror, x(3) x(2) | x(1) ... x(n) | x(n-1) x(n-2)
%   'asym'   half-point mirror, negated ('asymh' too)
%   'asymw'  whole-point mirror, reflected through the end sample: 2 x(1) - x(2)
%   'ppd'    periodic
%   'per'    periodization: an odd signal gets x(n) once more, then periodic; the
%            transforms then keep ceil(n/2) coefficients per level
%
%   The mode starts as 'sym' (MATLAB's default) and holds for every later call of
%   dwt, idwt, wavedec, waverec, appcoef and wrcoef without a 'mode' argument, until
%   it is set again or Octave ends ("clear all" keeps it). The modes are those of
%   PyWavelets, whose names docs/matlab.md pairs with these; 'per' is PyWavelets'
%   'periodization' (same coefficients, same shift). dwtmode ('save', ...), which
%   writes a DWTMODE.DEF file in MATLAB, is not provided.
%
%   This dwtmode comes with the sigmex package. MATLAB's Wavelet Toolbox has its own;
%   sigmex_build installs this one in MATLAB only when asked (sigmex_build ('matlab_names',
%   true)).
%
%   Example:
%     old = dwtmode ('status', 'nodisp');
%     dwtmode ('per', 'nodisp');
%     [ca, cd] = dwt (1:5, 'db2');      % 3 values each
%     dwtmode (old, 'nodisp');
%
%   See also dwt, wavedec, sigmex_extension_mode.
function st = dwtmode (varargin)
  persistent current
  if isempty (current)
    current = 'sym';
    mlock ();
  end
  % The query of every transform call that names no mode, answered before the general checks.
  if nargout == 1 && nargin == 2 && strcmp (varargin{1}, 'status') && strcmp (varargin{2}, 'nodisp')
    st = current;
    return;
  end
  for k = 1:numel (varargin)
    if isa (varargin{k}, 'string')
      varargin{k} = char (varargin{k});
    end
    if ~ischar (varargin{k}) || ~isrow (varargin{k})
      error ('sigmex:dwtmode:argument', 'dwtmode: arguments are names such as ''per''');
    end
  end
  if numel (varargin) > 2
    error ('sigmex:dwtmode:inputCount', 'dwtmode takes at most two arguments');
  end
  if numel (varargin) == 1 && any (strcmpi (varargin{1}, {'nodisp', 'nodisplay'}))
    varargin = {'status', 'nodisp'};
  end
  if ~isempty (varargin) && any (strcmpi (varargin{1}, {'save', 'load'}))
    error ('sigmex:dwtmode:unsupported', ...
           'dwtmode: ''%s'' (a DWTMODE.DEF file) is not provided; set the mode each session', ...
           varargin{1});
  end
  quiet = numel (varargin) == 2 && any (strcmpi (varargin{2}, {'nodisp', 'nodisplay'}));
  if numel (varargin) == 2 && ~quiet
    error ('sigmex:dwtmode:argument', 'dwtmode: the second argument can only be ''nodisp''');
  end
  if isempty (varargin) || strcmpi (varargin{1}, 'status')
    if ~quiet
      show (current, false);
    end
    if nargout > 0
      st = current;
    end
    return;
  end
  sigmex_extension_mode ('dwtmode', varargin{1});
  current = lower (varargin{1});
  if ~quiet
    show (current, true);
  end
  if nargout > 0
    st = current;
  end
end

function show (name, changed)
  titles = struct ('zpd', 'Zero Padding', 'sp0', 'Smooth Padding of order 0', ...
                   'sp1', 'Smooth Padding of order 1', 'spd', 'Smooth Padding of order 1', ...
                   'sym', 'Symmetrization (half-point)', 'symh', 'Symmetrization (half-point)', ...
                   'symw', 'Symmetrization (whole-point)', ...
                   'asym', 'Antisymmetrization (half-point)', ...
                   'asymh', 'Antisymmetrization (half-point)', ...
                   'asymw', 'Antisymmetrization (whole-point)', ...
                   'ppd', 'Periodized extension', 'per', 'Periodization');
  line = sprintf ('**  DWT Extension Mode: %s  **', titles.(name));
  rule = repmat ('*', 1, numel (line));
  if changed
    fprintf ('%s\n**  Changed DWT Extension Mode%s**\n%s\n%s\n\n', rule, ...
             repmat (' ', 1, numel (line) - 32), line, rule);
  else
    fprintf ('\n%s\n%s\n%s\n\n', rule, line, rule);
  end
end
