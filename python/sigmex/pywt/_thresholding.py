"""Thresholds as PyWavelets applies them: the same expressions, so the same bits."""
import numpy as np

from ._errors import value_error

_MODES = ("garotte", "garrote", "greater", "hard", "less", "soft")


def _shrunk(data, factor, magnitude, value, substitute):
    thresholded = data * factor.clip(min=0, max=None)
    if substitute == 0:
        return thresholded
    return np.where(np.less(magnitude, value), substitute, thresholded)


def threshold(data, value, mode="soft", substitute=0):
    """``data`` thresholded at ``value``; ``m`` is ``abs(data)`` (the modulus of complex data).

    ``'soft'``: ``data * max(0, 1 - value/m)`` (shrunk towards zero by ``value``);
    ``'garrote'`` (also ``'garotte'``): ``data * max(0, 1 - value**2/m**2)``; ``'hard'``:
    ``data`` where ``m >= value`` (so a value equal to the threshold is kept), else
    ``substitute``; ``'greater'``: ``data`` where ``data >= value``; ``'less'``: ``data``
    where ``data <= value`` (these two for real data only). ``substitute`` replaces the values
    below the threshold (in soft and garrote, those with ``m < value``). Soft and garrote
    return floats; hard, greater and less keep the input's dtype. Another mode, or complex
    data for greater or less, raises ``ValueError``.

    >>> import numpy as np
    >>> from sigmex.pywt import threshold
    >>> data = np.linspace(1, 4, 7)
    >>> threshold(data, 2, 'soft')
    array([0. , 0. , 0. , 0.5, 1. , 1.5, 2. ])
    >>> threshold(data, 2, 'hard')
    array([0. , 0. , 2. , 2.5, 3. , 3.5, 4. ])
    >>> threshold(data, 2, 'less', substitute=-1)
    array([ 1. ,  1.5,  2. , -1. , -1. , -1. , -1. ])
    """
    if not isinstance(mode, str) or mode not in _MODES:
        raise value_error("threshold", "mode", "The mode parameter only takes values from: %s."
                          % ", ".join("'%s'" % m for m in _MODES))
    data = np.asarray(data)
    magnitude = np.absolute(data)
    if mode == "hard":
        return np.where(np.less(magnitude, value), substitute, data)
    if mode in ("greater", "less"):
        if np.iscomplexobj(data):
            raise value_error("threshold", "complex",
                              "%s thresholding only supports real data" % mode)
        outside = np.less(data, value) if mode == "greater" else np.greater(data, value)
        return np.where(outside, substitute, data)
    with np.errstate(divide="ignore"):
        if mode == "soft":
            factor = 1 - value / magnitude
        else:
            factor = 1 - value ** 2 / magnitude ** 2
        return _shrunk(data, np.asarray(factor), magnitude, value, substitute)


def threshold_firm(data, value_low, value_high):
    """Firm thresholding, between soft and hard: 0 where ``abs(data) <= value_low``, ``data``
    where ``abs(data) > value_high``, and in between
    ``data * value_high * (1 - value_low/abs(data)) / (value_high - value_low)``. Real or
    complex data; ``value_low < 0`` or ``value_high < value_low`` raises ``ValueError``.

    The values above ``value_high`` are always kept as they are (PyWavelets 1.1 misses them
    when all of them lie in the first row).

    >>> import numpy as np
    >>> from sigmex.pywt import threshold_firm
    >>> threshold_firm(np.array([0.5, 1.5, 3.0]), 1, 2)
    array([0., 1., 3.])
    """
    if value_low < 0:
        raise value_error("threshold_firm", "valueLow", "value_low must be non-negative.")
    if value_high < value_low:
        raise value_error("threshold_firm", "valueHigh",
                          "value_high must be greater than or equal to value_low.")
    data = np.asarray(data)
    magnitude = np.absolute(data)
    with np.errstate(divide="ignore"):
        factor = np.asarray(value_high * (1 - value_low / magnitude) / (value_high - value_low))
        thresholded = np.asarray(data * factor.clip(min=0, max=None))
    large = magnitude > value_high
    if np.any(large):
        thresholded[large] = data[large]
    return thresholded
