"""PyWavelets' interface on sigmex: ``import sigmex.pywt as pywt`` runs code written for
PyWavelets, with its signatures, defaults, output types and exception types.

Wavelets (``Wavelet``, ``wavelist``, ``families``) take their taps from sigmex's filter
catalogue; ``Modes`` names the boundary modes. Every error is PyWavelets' exception type and
also a :class:`sigmex.Error` (or :class:`sigmex.ArgumentTypeError`) whose ``identifier``
reads ``sigmex:pywt.<function>:<reason>``.

>>> import sigmex.pywt as pywt
>>> pywt.Wavelet('db4').dec_len, pywt.Modes.from_object('periodization')
(8, 5)
"""
from ._modes import Modes
from ._wavelet import Wavelet, families, wavelist

__all__ = ["Modes", "Wavelet", "families", "wavelist"]
