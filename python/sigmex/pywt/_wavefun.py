"""Scaling and wavelet functions by the cascade algorithm, sampled as PyWavelets samples them."""
import math

import numpy as np


def _cascade(first, rec_lo, amplitude, level):
    """``level`` steps of "zero-stuff, then full convolution" from one coefficient: the first
    with ``first``, the others with ``rec_lo``."""
    c = np.array([amplitude], dtype=np.float64)
    for step in range(level):
        up = np.zeros(2 * c.size - 1)
        up[::2] = c
        c = np.convolve(up, first if step == 0 else rec_lo)
    return c


def _sampled(first, rec_lo, amplitude, level, length):
    """The cascade behind one zero and padded with zeros to ``length`` samples."""
    c = _cascade(first, rec_lo, amplitude, level)
    out = np.zeros(length)
    out[1:1 + c.size] = c
    return out


def _length(taps, level, span):
    """Samples of the functions: ``span`` ((taps - 1) * 2**level, one more for an orthogonal
    wavelet), but at least the cascade's length plus two."""
    cascade = 2 ** level + (taps - 2) * (2 ** level - 1)
    return max(span, cascade + 2)


def wavefun(wavelet, level=8):
    """See :meth:`sigmex.pywt.Wavelet.wavefun`."""
    level = int(level)
    p = 2 ** level
    n = math.pow(math.sqrt(2), level)
    taps = wavelet.dec_len
    dec_lo, dec_hi, rec_lo, rec_hi = (np.asarray(f) for f in wavelet.filter_bank)
    if wavelet.orthogonal:
        length = _length(taps, level, (taps - 1) * p + 1)
        phi = _sampled(rec_lo, rec_lo, n, level, length)
        psi = _sampled(rec_hi, rec_lo, n, level, length)
        return [phi, psi, np.linspace(0.0, (length - 1) / p, length)]
    sign = -1.0 if wavelet.biorthogonal and wavelet.vanishing_moments_psi % 4 != 1 else 1.0
    length = _length(taps, level, (taps - 1) * p)
    phi_d = _sampled(dec_lo[::-1], dec_lo[::-1], n, level, length)
    psi_d = _sampled(dec_hi[::-1], dec_lo[::-1], sign * n, level, length)
    phi_r = _sampled(rec_lo, rec_lo, n, level, length)
    psi_r = _sampled(rec_hi, rec_lo, sign * n, level, length)
    return [phi_d, psi_d, phi_r, psi_r, np.linspace(0.0, (length - 1) / p, length)]
