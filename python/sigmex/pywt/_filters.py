"""Filters made from filters: the quadrature mirror and an orthogonal bank from a scaling
filter."""
import numpy as np

from ._errors import value_error


def qmf(filt):
    """The quadrature mirror filter of ``filt``: reversed, every odd-indexed tap negated
    (``q[i] = (-1)**i * filt[L-1-i]``), an array of the input's dtype.

    >>> from sigmex.pywt import qmf
    >>> qmf([1, 2, 3, 4])
    array([ 4, -3,  2, -1])
    """
    q = np.array(filt)[::-1]
    q[1::2] = -q[1::2]
    return q


def orthogonal_filter_bank(scaling_filter):
    """The orthogonal filter bank ``(dec_lo, dec_hi, rec_lo, rec_hi)`` of a scaling filter of
    even length (float64 arrays): ``rec_lo`` is the filter scaled to sum sqrt(2),
    ``rec_hi = qmf(rec_lo)``, and the analysis filters are the synthesis filters reversed.
    An odd length raises ``ValueError``.

    >>> from sigmex.pywt import Wavelet, orthogonal_filter_bank
    >>> dec_lo, dec_hi, rec_lo, rec_hi = orthogonal_filter_bank([1, 1])
    >>> rec_lo, rec_hi
    (array([0.70710678, 0.70710678]), array([ 0.70710678, -0.70710678]))
    >>> Wavelet('mine', filter_bank=orthogonal_filter_bank([1, 3, 3, 1])).dec_len
    4
    """
    if len(scaling_filter) % 2 != 0:
        raise value_error("orthogonal_filter_bank", "length",
                          "`scaling_filter` length has to be even.")
    scaling_filter = np.asarray(scaling_filter, dtype=np.float64)
    rec_lo = np.sqrt(2) * scaling_filter / np.sum(scaling_filter)
    dec_lo = rec_lo[::-1]
    rec_hi = qmf(rec_lo)
    return dec_lo, rec_hi[::-1], rec_lo, rec_hi
