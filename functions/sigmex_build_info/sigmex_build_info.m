% sigmex_build_info  Which vector path, compiler flags and compiler this sigmex build has.
%
%   INFO = sigmex_build_info()
%
%   INFO has the fields
%     simd_path  the vector path the kernels take in this process: 'avx512' (the
%                kernels with an AVX-512 form use it, the others AVX2), 'avx2',
%                'neon' or 'scalar'; the widest the processor offers unless the
%                environment variable SIGMEX_SIMD_PATH asks for another
%     flags      the flags the core kernels were compiled with, as the build passed
%                them (the last optimisation level given is the one in force)
%     compiler   the compiler and its version
%
%   Every build a user makes (pkg install, sigmex_build, pip, CMake without a build
%   type) compiles the core at -O3 with -ffp-contract=off -fno-fast-math; a build
%   showing -O2 or less last runs the kernels 2 to 3.7 times slower, with the same
%   result bits.
%
%   Example:
%     info = sigmex_build_info ();
%     printf ('%s, %s\n  %s\n', info.simd_path, info.compiler, info.flags);
