% sigmex_image  An image argument of the MATLAB-named 2-D wavelet functions, checked.
%
%   X = sigmex_image (CALLER, X)
%
%   X must be a real, non-empty numeric or logical matrix (one row or one column
%   included); double and single stay as they are, other classes become double.
%   Anything else raises sigmex:CALLER:image.
%
%   Example:
%     sigmex_image ('dwt2', uint8 (magic (4)))   % magic (4) as double
%
%   See also dwt2, wavedec2, swt2.
function x = sigmex_image (caller, x)
  if ~(isnumeric (x) || islogical (x)) || ~isreal (x) || ndims (x) ~= 2 || isempty (x) ...
     || issparse (x)
    error (['sigmex:' caller ':image'], '%s: the image must be a real, non-empty matrix', caller);
  end
  if ~isa (x, 'double') && ~isa (x, 'single')
    x = double (x);
  end
end
