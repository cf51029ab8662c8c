% hadamard  Fast Walsh-Hadamard transform of every column.
%
%   Y = hadamard(X)
%
%   X  real column vector or matrix whose number of rows n is a power of two,
%      at least 2. Each column is transformed on its own.
%
%   Y has the size of X: Y(k+1, c) = sum over j of (-1)^(bits of (j AND k))
%   * X(j+1, c), the product with the Sylvester-ordered Hadamard matrix,
%   without normalisation. Applying it twice gives n * X. The call may also
%   request no output.
%
%   Example:
%     y = hadamard([1; 2; 3; 4])   % gives [10; -2; -4; 0]
%
%   The name is fixed: while the sigmex modules are on the path, this module
%   shadows the host's own hadamard(n), which builds the n by n Hadamard
%   matrix. pkg load sigmex keeps the host's shadowing warning quiet; adding
%   the module folder with addpath may print it. To get the host's function
%   back, take the modules off the path: pkg unload sigmex for the package,
%   or rmpath of the folder holding the modules.
%
%   See also cos_two.
