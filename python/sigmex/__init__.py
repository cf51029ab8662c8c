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
from ._api import (circ_join, circ_join_2d, circ_split, circ_split_2d, cos_four, cos_three,
                   cos_two, decimate_coarse, decimate_detail, dual_join, dual_split,
                   expand_coarse, expand_detail, form_divergence, form_gradient, form_magnitude,
                   form_shrinkage, hadamard, local_cos_join, local_cos_split, mean_ternary_join,
                   mean_ternary_split, median_ternary_join, norm_ball_proj, packet_join,
                   packet_split, shift_join, shift_split, sin_three, sin_two, tri_poly_step,
                   tri_rank_step)
from ._checks import ArgumentTypeError, Error
from ._toolbox import (FilterReport, PairReport, check_filter, denoise, filter, filter_names,
                       noise_level, threshold, threshold_value)

__version__ = "0.1.0"

# Function name -> the Octave module it follows.
MODULES = {
    "circ_split": "CircSplit", "circ_join": "CircJoin", "circ_split_2d": "CircSplit2D",
    "circ_join_2d": "CircJoin2D", "decimate_coarse": "DecimateCoarse",
    "decimate_detail": "DecimateDetail", "expand_coarse": "ExpandCoarse",
    "expand_detail": "ExpandDetail", "shift_split": "ShiftSplit", "shift_join": "ShiftJoin",
    "packet_split": "PacketSplit", "packet_join": "PacketJoin", "dual_split": "DualSplit",
    "dual_join": "DualJoin", "cos_two": "cos_two", "sin_two": "sin_two",
    "cos_three": "cos_three", "sin_three": "sin_three", "cos_four": "cos_four",
    "local_cos_split": "LocalCosSplit", "local_cos_join": "LocalCosJoin",
    "tri_rank_step": "TriRankStep", "median_ternary_join": "MedianTernaryJoin",
    "mean_ternary_split": "MeanTernarySplit", "mean_ternary_join": "MeanTernaryJoin",
    "tri_poly_step": "TriPolyStep", "hadamard": "hadamard", "form_gradient": "Form_Gradient",
    "form_divergence": "Form_Divergence", "form_shrinkage": "Form_Shrinkage",
    "form_magnitude": "Form_Magnitude", "norm_ball_proj": "NormBallProj",
}

# Toolbox function name -> the Octave function it follows.
FUNCTIONS = {
    "filter": "sigmex_filter", "check_filter": "sigmex_check_filter",
    "threshold": "sigmex_threshold", "noise_level": "sigmex_noise_level",
    "threshold_value": "sigmex_threshold_value", "denoise": "sigmex_denoise",
}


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
