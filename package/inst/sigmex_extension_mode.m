% sigmex_extension_mode  The kernel mode behind a MATLAB extension mode name.
%
%   MODE = sigmex_extension_mode (CALLER, NAME)
%
%   NAME is one of the names dwtmode takes: 'zpd' (zero), 'sp0' (constant),
%   'sym' or 'symh' (half-sample mirror), 'symw' (whole-sample mirror), 'asym' or
%   'asymh', 'asymw', 'ppd' (periodic), 'sp1' or 'spd' (linear), 'per'
%   (periodization). MODE is the name sigmex_dwt and sigmex_idwt take for it:
%   'zero', 'constant', 'symmetric', 'reflect', 'antisymmetric', 'antireflect',
%   'periodic', 'smooth', 'periodization'. Any other NAME raises
%   sigmex:CALLER:mode. Used by dwt, wavedec and the other MATLAB-named functions.
%
%   Example:
%     sigmex_extension_mode ('dwt', 'symw')   % 'reflect'
%
%   See also dwtmode, sigmex_dwt.
function mode = sigmex_extension_mode (caller, name)
  persistent table
  if isempty (table)
    table = struct ('zpd', 'zero', 'sp0', 'constant', 'sym', 'symmetric', ...
                    'symh', 'symmetric', 'symw', 'reflect', 'asym', 'antisymmetric', ...
                    'asymh', 'antisymmetric', 'asymw', 'antireflect', 'ppd', 'periodic', ...
                    'sp1', 'smooth', 'spd', 'smooth', 'per', 'periodization');
  end
  if isa (name, 'string')
    name = char (name);
  end
  if ~ischar (name) || ~isrow (name) || ~isfield (table, lower (name))
    error (['sigmex:' caller ':mode'], ['%s: the extension mode must be one of ''zpd'', ' ...
           '''sp0'', ''sym'', ''symh'', ''symw'', ''asym'', ''asymh'', ''asymw'', ''ppd'', ' ...
           '''sp1'', ''spd'' or ''per'''], caller);
  end
  mode = table.(lower (name));
end
