"""Boundary modes by PyWavelets' names and integer codes."""
import numbers
import warnings

from ._errors import type_error, value_error

# Code order is PyWavelets' (its integer constants); ``modes`` lists the names in its order.
_CODES = {"zero": 0, "symmetric": 1, "constant": 2, "smooth": 3, "periodic": 4,
          "periodization": 5, "reflect": 6, "antisymmetric": 7, "antireflect": 8}
_NAMES = {code: name for name, code in _CODES.items()}
_LEGACY = {"zpd": "zero", "cpd": "constant", "sym": "symmetric", "ppd": "periodic",
           "sp1": "smooth", "per": "periodization"}


def _legacy(name):
    new = _LEGACY[name]
    warnings.warn("%s has been renamed to %s and will be unavailable in a future version of "
                  "pywt." % (name, new), DeprecationWarning, stacklevel=3)
    return _CODES[new]


class _Modes:
    """Signal extension modes, as PyWavelets' ``Modes``: one integer attribute per mode and
    ``modes``, the list of names.

    ``zero``: zeros beyond the ends; ``constant``: the end values repeated; ``symmetric``:
    mirrored about the ends, the end sample repeated (the default); ``reflect``: mirrored
    about the end samples; ``periodic``: the signal repeated; ``smooth``: the end slopes
    continued; ``antisymmetric`` and ``antireflect``: the mirror images negated (about the
    ends, or about the end samples); ``periodization``: periodic, with ceil(n/2)
    coefficients (an odd length is extended by its last sample first).

    >>> from sigmex.pywt import Modes
    >>> Modes.symmetric, Modes.periodization
    (1, 5)
    >>> Modes.modes[:3]
    ['zero', 'constant', 'symmetric']
    >>> Modes.from_object('reflect'), Modes.from_object(4)
    (6, 4)
    """
    zero = 0
    symmetric = 1
    constant = 2
    smooth = 3
    periodic = 4
    periodization = 5
    reflect = 6
    antisymmetric = 7
    antireflect = 8
    modes = ["zero", "constant", "symmetric", "periodic", "smooth", "periodization",
             "reflect", "antisymmetric", "antireflect"]

    def from_object(self, mode):
        """The integer code of ``mode``: a code (0 to 8), a mode name, or a legacy name
        (``'zpd'``, ``'cpd'``, ``'sym'``, ``'ppd'``, ``'sp1'``, ``'per'``, with a
        ``DeprecationWarning``). An integer outside 0 to 8 raises ``ValueError("Invalid
        mode.")``, an unknown name ``ValueError("Unknown mode name '...'.")``, anything else
        a ``TypeError``.

        >>> from sigmex.pywt import Modes
        >>> Modes.from_object('antireflect'), Modes.from_object(Modes.zero)
        (8, 0)
        """
        if isinstance(mode, numbers.Integral):
            if 0 <= mode <= 8:
                return mode
            raise value_error("Modes", "invalidMode", "Invalid mode.")
        if not isinstance(mode, str):
            raise type_error("Modes", "modeClass", "attribute name must be string, not '%s'"
                             % type(mode).__name__)
        if mode in _CODES:
            return _CODES[mode]
        if mode in _LEGACY:
            return _legacy(mode)
        raise value_error("Modes", "unknownName", "Unknown mode name '%s'." % mode)

    def __getattr__(self, name):
        if name in _LEGACY:
            return _legacy(name)
        raise AttributeError("'Modes' object has no attribute '%s'" % name)

    def __repr__(self):
        return "sigmex.pywt.Modes"


Modes = _Modes()


def _mode_name(mode):
    """The canonical name (one of ``Modes.modes``) of a mode given as a name, a legacy name,
    an integer code or a ``Modes`` attribute, with PyWavelets' errors (see
    ``Modes.from_object``). For the transforms, which take every mode in these forms.

    >>> from sigmex.pywt import Modes
    >>> from sigmex.pywt._modes import _mode_name
    >>> _mode_name('symmetric'), _mode_name(Modes.periodization), _mode_name(0)
    ('symmetric', 'periodization', 'zero')
    """
    return _NAMES[int(Modes.from_object(mode))]
