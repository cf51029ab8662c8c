"""Argument checks shared by the sigmex functions.

Every check raises what the Octave module raises for the same argument: the same message
text and the identifier ``sigmex:<Module>:<reason>``.  The texts, and how each level, depth
and mode argument becomes an integer, come from the core's operation catalogue
(``_messages.py``, :data:`OPERATIONS`); the test suite runs each bad input through the module
too and compares.
"""
import math
import operator

import numpy as np

from . import _sigmex
from ._messages import MESSAGES

try:
    from numpy.exceptions import AxisError
except ImportError:  # NumPy < 1.25
    from numpy import AxisError

INT_MIN = -(2 ** 31)
INT_MAX = 2 ** 31 - 1
MAX_ELEMENTS = 2 ** 30
# The longest filter any function takes (2048, as sigmex_check_filter and sigmex_denoise): a
# transform's work then follows its signal's size, not a filter's. The modules take any length.
MAX_TAPS = _sigmex.max_filter_taps


class Error(ValueError):
    """A sigmex argument error: the module's message, and ``identifier``
    (``sigmex:<Module>:<reason>``) as the Octave module gives it.

    Errors pickle and copy with their message, identifier, notes and any other attribute,
    so they come back whole from process pools and Dask workers.

    >>> import copy, pickle, sigmex
    >>> e = pickle.loads(pickle.dumps(sigmex.Error("CircSplit requires dyadic length",
    ...                                            "sigmex:CircSplit:length")))
    >>> str(e), e.identifier, copy.copy(e).identifier
    ('CircSplit requires dyadic length', 'sigmex:CircSplit:length', 'sigmex:CircSplit:length')
    """

    def __init__(self, message, identifier):
        super().__init__(message)
        self.identifier = identifier

    def __reduce__(self):
        # BaseException would call the class with args alone, which lack the identifier;
        # the instance dict carries the identifier, the notes and whatever else was set.
        message = self.args[0] if self.args else ""
        return type(self), (message, self.identifier), self.__dict__


class ArgumentTypeError(Error, TypeError):
    """An argument of a kind the module refuses (text, objects, a masked array where an
    array of numbers is read): a ``TypeError`` and a :class:`sigmex.Error` at once, with
    the module's message and identifier (``sigmex:<Module>:argumentClass`` or
    ``parameterClass``).

    >>> import numpy as np, sigmex
    >>> try:
    ...     sigmex.cos_two(np.array(['1', '2', '3', '4']))
    ... except TypeError as e:
    ...     print(e.identifier)
    sigmex:cos_two:argumentClass
    """


def add_note(error, note):
    """``error.add_note(note)``, also before Python 3.11 (where tracebacks do not show it)."""
    if hasattr(error, "add_note"):
        error.add_note(note)
    else:
        error.__notes__ = getattr(error, "__notes__", []) + [note]
    return error


def fail(module, reason, message=None, notes=()):
    if message is None:
        message = MESSAGES[module][reason]
    error = Error(message, "sigmex:%s:%s" % (module, reason))
    for note in notes:
        add_note(error, note)
    raise error


def fail_class(module, reason, message, notes=()):
    """Raises the module's error for an argument of a refused class, a TypeError too."""
    error = ArgumentTypeError(message, "sigmex:%s:%s" % (module, reason))
    for note in notes:
        add_note(error, note)
    raise error


def array_message(module, index):
    """The modules' message for an array argument (``index`` from 0) of another class."""
    return "%s requires argument %d to be a full double array" % (module, index + 1)


_MASKED_NOTE = ("a masked array: its mask would be lost; pass x.filled(value) to fill the "
                "masked values, or np.asarray(x) to use the values under the mask")


def numeric_array(x, module, index, name, allow_complex=False, complex_message=None,
                  class_message=None, reason="argumentClass"):
    """``x`` as a NumPy array of numbers, in its own dtype: converted to float64 only by
    :func:`as_double`, after the size checks, so an oversized array is refused before a copy
    of it is made. Text, bytes, objects and masked arrays raise the module's class error;
    complex input, where not allowed, a ``TypeError`` (the module's error when it has one,
    ``complex_message``)."""
    if type(x) is np.ndarray and x.dtype == np.float64:
        return x
    message = class_message or array_message(module, index)
    if isinstance(x, np.ma.MaskedArray):
        fail_class(module, reason, message, [_MASKED_NOTE])
    a = np.asarray(x)
    if a.dtype.kind == "c":
        if allow_complex:
            return a
        if complex_message is not None:
            fail_class(module, reason, complex_message)
        raise TypeError("%s requires real input; the imaginary part would be dropped" % name)
    if a.dtype.kind not in "biuf":
        fail_class(module, reason, message,
                   ["found an array of dtype %s; the module reads numbers" % a.dtype])
    return a


def as_double(a):
    """A checked numeric array as aligned float64 (complex128 when complex)."""
    if a.dtype == np.float64 and a.flags.aligned:
        return a
    if a.dtype.kind == "c":
        return np.require(a, np.complex128, ["A"])
    return np.require(a, np.float64, ["A"])


def real_array(x, name, allow_complex=False, complex_message=None, reason="argumentClass"):
    """``x`` as an aligned float64 array (complex128 where allowed), for a function ``name``
    whose message for any other class is ``complex_message``."""
    return as_double(numeric_array(x, name, 0, name, allow_complex, complex_message,
                                   complex_message, reason))


def parameter(module, value, index, name):
    """A level, depth or mode: the first element of any non-empty real numeric input."""
    if type(value) in (int, float):
        return float(value)
    message = "%s requires argument %d to be a numeric scalar" % (module, index + 1)
    if isinstance(value, np.ma.MaskedArray):
        fail_class(module, "parameterClass", message, [_MASKED_NOTE])
    a = np.asarray(value)
    if np.iscomplexobj(a):
        raise TypeError("%s requires a real argument %d" % (name, index + 1))
    if a.dtype.kind not in "biuf":
        fail_class(module, "parameterClass", message)
    if a.size == 0:
        fail(module, "parameterClass", message)
    return float(a.flat[0])


NAMED_FILTER_NOTE = ("a filter is given by its taps: sigmex.filter(%r) gives the taps of a named "
                     "filter")


def filter_input(module, x, index, name):
    """A filter argument checked for its kind only; :func:`taps` reads it once the signal
    has passed its checks, as the modules read their filters."""
    if type(x) is np.ndarray and x.dtype == np.float64:
        return x
    if isinstance(x, str):
        fail_class(module, "argumentClass", array_message(module, index),
                   [NAMED_FILTER_NOTE % x[:40]])
    return numeric_array(x, module, index, name)


def taps(module, f):
    """A checked filter: every element in column-major storage order, as the modules read it."""
    not_too_large(module, f.size)
    not_too_many_taps(module, f.size)
    if f.ndim == 1 and f.dtype == np.float64:
        return f.tolist()
    return np.ravel(as_double(f), order="F").tolist()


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


# The catalogue's descriptor of every module and toolbox function, by name.
OPERATIONS = {op["name"]: op for op in _sigmex.catalogue()}

_ROUNDINGS = {"round_half_up": round_half_up, "round_trunc_half": round_trunc_half,
              "round_trunc": saturate_trunc}


def _rule(rounding, bound):
    """The rounding and then the bound of an argument, as one function of (value, J).

    >>> _rule(round_half_up, "clamped_to_levels")(7.5, 3), _rule(saturate_trunc, "none")(-1.5, 0)
    (3, -1)
    """
    if bound == "clamped_to_levels":
        return lambda value, J: min(max(rounding(value), 0), J)
    if bound == "depth_from_level":
        return lambda value, J: J - rounding(value)
    return lambda value, J: rounding(value)


# (module, argument) -> its rule, for every argument the catalogue rounds.
_RULES = {(name, a["name"]): _rule(_ROUNDINGS[a["rounding"]], a["bound"])
          for name, op in OPERATIONS.items() for a in op["arguments"]
          if a["rounding"] in _ROUNDINGS}


def rounded(module, name, value, J=None):
    """The integer the module makes of its argument ``name`` (a level, depth or mode as
    :func:`parameter` reads it): the catalogue's rounding, then its bound, a level clamped to
    0..J (the inverse transforms) or a depth J - L from a level (the translation-invariant
    split).

    >>> rounded("CircJoin", "L", 7.5, J=3), rounded("ShiftSplit", "L", 0.5, J=4)
    (3, 3)
    """
    return _RULES[module, name](value, J)


def power_of(base, n):
    """(passes, levels) of the doubling or tripling test."""
    p, j = 1, 0
    while p < n:
        p *= base
        j += 1
    return p == n, j


def dyadic(module, n, reason="length", where=None, notes=()):
    """J of n = 2^J, or the module's length error; ``where`` (shape, axis) adds the notes of
    :func:`length_notes`, ``notes`` others."""
    if n < 1 or n & (n - 1):
        fail(module, reason, notes=length_notes(n, where, 2, module in _WAVELETS) if where
             else notes)
    return n.bit_length() - 1


# The wavelet transforms, whose length errors also point to sigmex.denoise.
_WAVELETS = {name for name, op in OPERATIONS.items()
             if op["family"] in ("periodized", "shift_and_packet", "dual")}


def next_power(base, n):
    """The least power of ``base`` (2 or 3) that is at least n."""
    p = 1
    while p < n:
        p *= base
    return p


def length_notes(n, where, base, denoise_hint=False):
    """Notes for a length error: the length found and on which axis, another axis that would
    pass, and the length to pad to (``base`` 2 or 3; 0 names no next step)."""
    shape, ax = where
    notes = ["found %d values along axis %d of an array of shape %s" % (n, ax, shape)]
    if base and len(shape) > 1:
        fits = [k for k, m in enumerate(shape) if k != ax and m >= 1 and power_of(base, m)[0]]
        if fits:
            notes.append("axis %d holds %d values: pass axis=%d to transform along it"
                         % (fits[0], shape[fits[0]], fits[0]))
    if base and n == 0:
        notes.append("an empty signal: the transform needs at least one value")
    elif base == 2:
        notes.append("the transform takes a power of two: pad each signal to %d values (for "
                     "example with numpy.pad)%s" % (next_power(2, n), _DENOISE_HINT * denoise_hint))
    elif base == 3:
        notes.append("the pyramid takes a power of three: pad each signal to %d values"
                     % next_power(3, n))
    return notes


_DENOISE_HINT = ("; sigmex.pywt's transforms (wavedec, dwt, ...) take any length, and "
                 "sigmex.denoise denoises any length")


def not_too_large(module, count):
    if count > MAX_ELEMENTS:
        fail(module, "tooLarge", "%s requires arrays of at most 2^30 elements" % module)


def not_too_many_taps(module, count, message=None):
    """Refuses a filter of more than :data:`MAX_TAPS` taps (``sigmex:<module>:filterLength``)."""
    if count > MAX_TAPS:
        fail(module, "filterLength",
             message or "%s requires filters of at most %d taps" % (module, MAX_TAPS),
             ["found a filter of %d taps" % count])


def depth(module, d, levels):
    if d > levels:
        fail(module, "depth", MESSAGES[module]["depth_high"])
    if d < 0:
        fail(module, "depth", MESSAGES[module]["depth_low"])


def workers_count(workers):
    """-1 (every core) or a thread count from 1 to 2^31 - 1, as the kernels take it."""
    w = operator.index(workers)
    if w == -1 or 1 <= w <= INT_MAX:
        return w
    raise ValueError("workers must be -1 (every core) or an integer from 1 to %d, not %d"
                     % (INT_MAX, w))


def axis_index(axis, ndim):
    a = operator.index(axis)
    if not -ndim <= a < ndim:
        raise AxisError(a, ndim)
    return a % ndim


def two_axes(axes, ndim):
    """The (rows, columns) axes of an image, each in 0..ndim-1."""
    try:
        count = len(axes)
    except TypeError:
        raise TypeError("axes must be a pair (rows, columns) of two axes, such as (-2, -1), "
                        "not %r" % (axes,)) from None
    if count != 2:
        raise ValueError("axes must name two axes (rows, columns), such as (-2, -1); %r "
                         "names %d" % (tuple(axes), count))
    a0, a1 = (axis_index(a, ndim) for a in axes)
    if a0 == a1:
        raise ValueError("axes must name two different axes")
    return a0, a1
