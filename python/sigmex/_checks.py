"""Argument checks shared by the sigmex functions.

Every check raises what the Octave module raises for the same argument: the same message
text and the identifier ``sigmex:<Module>:<reason>``.  The module texts are kept in
``_messages.py``; the test suite runs each bad input through the module too and compares.
"""
import math
import operator

import numpy as np

from ._messages import MESSAGES

try:
    from numpy.exceptions import AxisError
except ImportError:  # NumPy < 1.25
    from numpy import AxisError

INT_MIN = -(2 ** 31)
INT_MAX = 2 ** 31 - 1
MAX_ELEMENTS = 2 ** 30


class Error(ValueError):
    """A sigmex argument error: the module's message, and ``identifier``
    (``sigmex:<Module>:<reason>``) as the Octave module gives it."""

    def __init__(self, message, identifier):
        super().__init__(message)
        self.identifier = identifier


def fail(module, reason, message=None):
    if message is None:
        message = MESSAGES[module][reason]
    raise Error(message, "sigmex:%s:%s" % (module, reason))


def real_array(x, name, allow_complex=False, complex_message=None):
    """``x`` as an aligned float64 array (complex128 where allowed)."""
    if type(x) is np.ndarray and x.dtype == np.float64 and x.flags.aligned:
        return x
    a = np.asarray(x)
    if np.iscomplexobj(a):
        if allow_complex:
            return np.require(a, np.complex128, ["A"])
        raise TypeError(complex_message or
                        "%s requires real input; the imaginary part would be dropped" % name)
    if a.dtype.kind not in "biuf":
        try:
            a = a.astype(np.float64)
        except (TypeError, ValueError) as e:
            raise TypeError("%s requires a real numeric array: %s" % (name, e)) from None
    return np.require(a, np.float64, ["A"])


def parameter(module, value, index, name):
    """A level, depth or mode: the first element of any non-empty real numeric input."""
    if type(value) in (int, float):
        return float(value)
    a = np.asarray(value)
    if np.iscomplexobj(a):
        raise TypeError("%s requires a real argument %d" % (name, index + 1))
    if a.dtype.kind not in "biuf" or a.size == 0:
        fail(module, "parameterClass",
             "%s requires argument %d to be a numeric scalar" % (module, index + 1))
    return float(a.flat[0])


def taps(x, name):
    """A filter: every element in column-major storage order, as the modules read it."""
    if type(x) is np.ndarray and x.ndim == 1 and x.dtype == np.float64:
        return x.tolist()
    return np.ravel(real_array(x, name), order="F").tolist()


def saturate_trunc(x):
    if math.isnan(x) or x <= INT_MIN:
        return INT_MIN
    if x >= INT_MAX:
        return INT_MAX
    return int(x)


def round_half_up(x):
    return saturate_trunc(math.floor(x + 0.5)) if math.isfinite(x) else saturate_trunc(x)


def round_trunc_half(x):
    return saturate_trunc(x + 0.5)


def power_of(base, n):
    """(passes, levels) of the doubling or tripling test."""
    p, j = 1, 0
    while p < n:
        p *= base
        j += 1
    return p == n, j


def dyadic(module, n, reason="length"):
    ok, levels = power_of(2, n)
    if not ok:
        fail(module, reason)
    return levels


def not_too_large(module, count):
    if count > MAX_ELEMENTS:
        fail(module, "tooLarge", "%s requires arrays of at most 2^30 elements" % module)


def depth(module, d, levels):
    if d > levels:
        fail(module, "depth", MESSAGES[module]["depth_high"])
    if d < 0:
        fail(module, "depth", MESSAGES[module]["depth_low"])


def workers_count(workers):
    w = operator.index(workers)
    if w == -1 or w >= 1:
        return w
    raise ValueError("workers must be -1 (every core) or a positive integer, not %d" % w)


def axis_index(axis, ndim):
    a = operator.index(axis)
    if not -ndim <= a < ndim:
        raise AxisError(a, ndim)
    return a % ndim


def two_axes(axes, ndim):
    a0, a1 = (axis_index(a, ndim) for a in axes)
    if a0 == a1:
        raise ValueError("axes must name two different axes")
    return a0, a1
