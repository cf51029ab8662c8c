# The extension: the binding in python/src compiled together with every core source, with
# the flags the CMake build gives the core, so Python results carry the same bits.
import glob
import os
import sysconfig

import numpy  # noqa: F401  (a build requirement: fail early when it is missing)
import pybind11
from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

here = os.path.dirname(os.path.abspath(__file__))


def setting(key):
    """A setting of build_settings.txt, the file every other build of the core reads."""
    words = []
    with open(os.path.join(here, "build_settings.txt")) as f:
        for line in f:
            name, sep, value = line.partition("=")
            if sep and not line.lstrip().startswith("#") and name.rstrip(" +\t") == key:
                words = (words if name.rstrip().endswith("+") else []) + value.split()
    return words


def sources():
    core = sorted(glob.glob(os.path.join("core", "**", "*.cpp"), recursive=True))
    binding = sorted(glob.glob(os.path.join("python", "src", "*.cpp")))
    return binding + core


class ParallelBuild(build_ext):
    def finalize_options(self):
        super().finalize_options()
        if self.parallel is None:
            self.parallel = os.cpu_count() or 1


# The flags every build a user makes compiles the core with, after the interpreter's own:
# the optimisation last, so it wins over their -O2, and -fno-wrapv against their -fwrapv,
# which keeps GCC from reasoning about the kernels' int indices and costs the filter loops
# 18-37% more instructions (the core never overflows a signed integer).
core_flags = ["-std=" + setting("cxx_standard")[0], *setting("numeric_flags"), *setting("release_flags"),
              "-fno-wrapv"]

# What setuptools puts before them.
interpreter_flags = (sysconfig.get_config_var("CFLAGS") or "").split() + \
    (sysconfig.get_config_var("CCSHARED") or "").split()

extension = Extension(
    "sigmex._sigmex",
    sources=sources(),
    include_dirs=[os.path.join("core", "include"), pybind11.get_include()],
    language="c++",
    # No fused multiply-adds and no value-changing optimisations: the bits are defined.
    extra_compile_args=[*core_flags, "-fvisibility=hidden"],
    # What sigmex.build_info() reports; given as tokens, the binding spells them as text.
    define_macros=[("SIGMEX_BUILD_FLAGS", " ".join([*interpreter_flags, *core_flags]))],
    extra_link_args=["-pthread"],
)

# Kept apart from the CMake build folder, which is usually build/.
setup(ext_modules=[extension], cmdclass={"build_ext": ParallelBuild},
      options={"build": {"build_base": "build-python"}})
