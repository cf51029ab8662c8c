"""PyWavelets' interface on sigmex: ``import sigmex.pywt as pywt`` runs code written for
PyWavelets, with its signatures, defaults, output types and exception types.

Wavelets (``Wavelet``, ``wavelist``, ``families``) take their taps from sigmex's filter
catalogue; ``Modes`` names the boundary modes. Every error is PyWavelets' exception type and
also a :class:`sigmex.Error` (or :class:`sigmex.ArgumentTypeError`) whose ``identifier``
reads ``sigmex:pywt.<function>:<reason>``.

One addition of sigmex's own, outside PyWavelets' names (and ``__all__``): ``best_basis``,
the best basis of a wavelet packet tree by an additive cost, as MATLAB's ``besttree``.

>>> import sigmex.pywt as pywt
>>> pywt.Wavelet('db4').dec_len, pywt.Modes.from_object('periodization')
(8, 5)
"""
from ._coeffs import array_to_coeffs, coeffs_to_array, ravel_coeffs, unravel_coeffs
from ._cwt import (ContinuousWavelet, DiscreteContinuousWavelet, central_frequency, cwt,
                   frequency2scale, integrate_wavelet, scale2frequency)
from ._dwt import downcoef, dwt, idwt, upcoef
from ._filters import orthogonal_filter_bank, qmf
from ._modes import Modes
from ._multidim import dwt2, dwtn, idwt2, idwtn
from ._multilevel import (FswavedecnResult, fswavedecn, fswaverecn, wavedec, wavedec2,
                          wavedecn, waverec, waverec2, waverecn)
from ._pad import pad
from ._best_basis import best_basis  # sigmex's own, not PyWavelets': left out of __all__
from ._packets import (BaseNode, Node, Node2D, NodeND, WaveletPacket, WaveletPacket2D,
                       WaveletPacketND)
from ._sizes import (dwt_coeff_len, dwt_max_level, dwtn_max_level, swt_max_level,
                     wavedecn_shapes, wavedecn_size)
from ._swt import imra, iswt, iswt2, iswtn, mra, swt, swt2, swtn
from ._thresholding import threshold, threshold_firm
from ._wavelet import Wavelet, families, wavelist

__all__ = ["ContinuousWavelet", "DiscreteContinuousWavelet", "central_frequency", "cwt",
           "integrate_wavelet", "scale2frequency",
           "Modes", "Wavelet", "array_to_coeffs", "coeffs_to_array", "dwt_coeff_len",
           "dwt_max_level", "dwtn_max_level", "families", "orthogonal_filter_bank", "pad",
           "qmf", "ravel_coeffs", "swt_max_level", "threshold", "threshold_firm",
           "unravel_coeffs", "wavedecn_shapes", "wavedecn_size", "wavelist",
           "FswavedecnResult", "downcoef", "dwt", "dwt2", "dwtn", "fswavedecn", "fswaverecn",
           "idwt", "idwt2", "idwtn", "upcoef", "wavedec", "wavedec2", "wavedecn", "waverec",
           "waverec2", "waverecn", "imra", "iswt", "iswt2", "iswtn", "mra", "swt", "swt2",
           "swtn", "BaseNode", "Node", "Node2D", "NodeND", "WaveletPacket", "WaveletPacket2D",
           "WaveletPacketND"]
