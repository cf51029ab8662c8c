"""sigmex for Python: the sigmex kernels on NumPy arrays, bit for bit as the Octave modules.

Every function takes the module's parameters in the module's order, then NumPy-style
keywords: ``axis=-1`` (1-D transforms: every slice along the axis is one signal) or
``axes=(-2, -1)`` (2-D transforms), and ``workers`` (threads over independent slices; -1
for every core; at most that many, as many as the call's work is worth, so a small call runs
on one thread and no call is slower for more workers). Errors raise :class:`sigmex.Error`
(a ``ValueError``) with the module's message and an ``identifier``
``sigmex:<Module>:<reason>``; an argument of a class the module refuses (text, objects,
masked arrays) raises :class:`sigmex.ArgumentTypeError`, both a
``sigmex.Error`` and a ``TypeError``. Errors pickle whole, and notes (``__notes__``) on length
errors say where the length was found and what to do. ``sigmex.dask`` offers the
same functions for Dask arrays.

The toolbox functions follow sigmex's Octave functions: ``filter`` (named wavelet filters),
``check_filter``, ``threshold``, ``noise_level``, ``threshold_value`` and ``denoise``.
"""
from . import _api, _toolbox
from ._checks import OPERATIONS as _OPERATIONS
from ._checks import ArgumentTypeError, Error
from ._toolbox import FilterReport, PairReport, filter_names

__version__ = "0.1.0"

# Function name -> the Octave module it follows, and toolbox function name -> the Octave
# function it follows: every operation of the core's catalogue that has a Python name.
MODULES = {op["python_name"]: name for name, op in _OPERATIONS.items()
           if op["kind"] == "module" and op["python_name"]}
FUNCTIONS = {op["python_name"]: name for name, op in _OPERATIONS.items()
             if op["kind"] == "function" and op["python_name"]}
globals().update({name: getattr(_api, name) for name in MODULES})
globals().update({name: getattr(_toolbox, name) for name in FUNCTIONS})


def build_info():
    """Which build this is: a dict of the vector path the kernels take now, the flags the core
    was compiled with and the compiler.

    ``simd_path`` is ``"avx512"`` (the kernels with an AVX-512 form use it, the others AVX2),
    ``"avx2"``, ``"neon"`` or ``"scalar"``: the widest the processor offers unless the
    environment variable ``SIGMEX_SIMD_PATH`` asks for another. ``flags`` are the core's
    compiler flags as the build passed them (the last optimisation level is the one in force:
    ``-O3`` in every build ``pip install`` makes); ``compiler`` names the compiler and version.

    >>> import sigmex
    >>> info = sigmex.build_info()
    >>> sorted(info)
    ['compiler', 'flags', 'simd_path']
    >>> info["simd_path"] in ("avx512", "avx2", "neon", "scalar")
    True
    >>> "-ffp-contract=off" in info["flags"].split()
    True
    """
    from . import _sigmex
    return dict(_sigmex.build_info())


def trig_cache_info():
    """(tables cached now, most tables kept) of the trigonometric table cache."""
    from . import _sigmex
    return _sigmex.trig_cache_size(), _sigmex.trig_cache_limit


def trig_cache_clear():
    """Drops every cached trigonometric table."""
    from . import _sigmex
    _sigmex.trig_cache_clear()


# ``filter`` stays out of ``import *``, which would hide Python's own filter.
__all__ = (sorted(MODULES) + sorted(set(FUNCTIONS) - {"filter"})
           + ["ArgumentTypeError", "Error", "FilterReport", "FUNCTIONS", "MODULES", "PairReport",
              "filter_names", "build_info", "trig_cache_info", "trig_cache_clear"])
