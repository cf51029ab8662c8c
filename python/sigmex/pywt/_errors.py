"""The errors of sigmex.pywt: PyWavelets' exception types and messages, each also a
:class:`sigmex.Error` with an identifier ``sigmex:pywt.<function>:<reason>``."""
from .._checks import ArgumentTypeError, Error


def value_error(function, reason, message):
    """A ``ValueError`` (a :class:`sigmex.Error`) for ``raise``.

    >>> e = value_error("Wavelet", "unknownName", "Unknown wavelet name 'x'")
    >>> isinstance(e, ValueError), e.identifier
    (True, 'sigmex:pywt.Wavelet:unknownName')
    """
    return Error(message, "sigmex:pywt.%s:%s" % (function, reason))


def type_error(function, reason, message):
    """A ``TypeError`` (a :class:`sigmex.ArgumentTypeError`) for ``raise``.

    >>> e = type_error("Wavelet", "nameClass", "Wavelet name must be a string.")
    >>> isinstance(e, TypeError), e.identifier
    (True, 'sigmex:pywt.Wavelet:nameClass')
    """
    return ArgumentTypeError(message, "sigmex:pywt.%s:%s" % (function, reason))
