% sigmex_signal  A signal argument of the MATLAB-named wavelet functions, checked.
%
%   X = sigmex_signal (CALLER, X)
%
%   X must be a real, non-empty numeric or logical vector; double and single stay
%   as they are, other classes become double. Anything else raises
%   sigmex:CALLER:signal.
%
%   Example:
%     sigmex_signal ('dwt', int8 ([1 2 3]))   % [1 2 3] as double
%
%   See also dwt, wavedec.
function x = sigmex_signal (caller, x)
  if ~(isnumeric (x) || islogical (x)) || ~isreal (x) || ~isvector (x) || isempty (x) ...
     || issparse (x)
    error (['sigmex:' caller ':signal'], '%s: the signal must be a real, non-empty vector', caller);
  end
  if ~isa (x, 'double') && ~isa (x, 'single')
    x = double (x);
  end
end
