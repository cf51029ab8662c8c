"""Continuous wavelets and the continuous wavelet transform, with PyWavelets' names, attributes,
results and exception types. The wavelet functions and both methods of the transform (direct
convolution, and overlap-add on the Hartley transform for 'fft') are sigmex's core kernels."""
import re
import warnings

import numpy as np

from .. import _sigmex
from .._checks import AxisError, axis_index, workers_count
from ._errors import type_error, value_error

__all__ = ["ContinuousWavelet", "DiscreteContinuousWavelet", "integrate_wavelet",
           "central_frequency", "scale2frequency", "frequency2scale", "cwt"]

# The continuous wavelets' names, in wavelist()'s order.
CONTINUOUS_NAMES = tuple(["cgau%d" % p for p in range(1, 9)] + ["cmor", "fbsp"]
                         + ["gaus%d" % p for p in range(1, 9)] + ["mexh", "morl", "shan"])

_FAMILY_NAMES = {"gaus": "Gaussian", "mexh": "Mexican hat wavelet", "morl": "Morlet wavelet",
                 "cgau": "Complex Gaussian wavelets", "shan": "Shannon wavelets",
                 "fbsp": "Frequency B-Spline wavelets", "cmor": "Complex Morlet wavelets"}
_BOUNDS = {"gaus": 5.0, "mexh": 8.0, "morl": 8.0, "cgau": 5.0, "shan": 20.0, "fbsp": 20.0,
           "cmor": 8.0}
_PARAMETERISED = ("shan", "fbsp", "cmor")
# (bandwidth, centre) of a bare shan or cmor, (order, bandwidth, centre) of a bare fbsp.
_DEFAULTS = {"shan": (0.5, 1.0), "cmor": (1.0, 0.5), "fbsp": (2, 1.0, 0.5)}
_PARAMETER_FORM = {
    "shan": "the name should take%sthe form shanB-C where B and C are floats representing the "
            "bandwidth frequency and center frequency, respectively",
    "cmor": "the name should take%sthe form cmorB-C where B and C are floats representing the "
            "bandwidth frequency and center frequency, respectively",
    "fbsp": "the name should take%sthe form fbspM-B-C where M is the spline order and B, C are "
            "floats representing the bandwidth frequency and center frequency, respectively"}
_EXAMPLE = {"shan": "shan1.5-1.0", "cmor": "cmor1.5-1.0", "fbsp": "fbsp1-1.5-1.0"}


def _f32(v):
    """A parameter as PyWavelets keeps it: rounded to float32."""
    return float(np.float32(v))


def _unknown(name):
    return value_error("ContinuousWavelet", "unknownName",
                       "Unknown wavelet name '%s', check wavelist() for the list of available "
                       "builtin wavelets." % name)


def _parameter_error(family):
    if family == "fbsp":
        text = "For wavelets of family fbsp, %s (example: fbsp1-1.5-1.0)." % (
            _PARAMETER_FORM[family] % " ")
    else:
        text = "For wavelets of family %s, %s. (example: %s)" % (
            family, _PARAMETER_FORM[family] % " ", _EXAMPLE[family])
    return value_error("ContinuousWavelet", "parameters", text)


def _bare_warning(family):
    # PyWavelets' FutureWarning word for word, but for "given" where it says how the name
    # carries the parameters.
    if family == "fbsp":
        text = ("Wavelets of family fbsp, without parameters given in the name are "
                "deprecated.  The name should take the form fbspM-B-C where M is the spline "
                "order and B, C are floats representing the bandwidth frequency and center "
                "frequency, respectively (example: fbsp1-1.5-1.0).")
    else:
        text = ("Wavelets from the family %s, without parameters given in the name are "
                "deprecated. The name should take%s (example: %s)."
                % (family, _PARAMETER_FORM[family][len("the name should take"):] % "",
                   _EXAMPLE[family]))
    warnings.warn(text, FutureWarning, stacklevel=4)


def _family_of(name):
    """The short family of a continuous wavelet's name, or None when it names none."""
    if len(name) > 4 and name[:4] in _PARAMETERISED:
        return name[:4]
    if name in CONTINUOUS_NAMES:
        return name[:4]
    return None


def _is_discrete(name):
    from ._wavelet import wavelist
    return name == "dmey" or name in wavelist(kind="discrete")


def _parameters(name, family):
    """(order, bandwidth, centre) from a parameterised name, as PyWavelets reads them: the last
    number of each run of non-digits followed by digits."""
    if len(name) == 4:
        _bare_warning(family)
        d = _DEFAULTS[family]
        return (d[0], d[1], d[2]) if family == "fbsp" else (0, d[0], d[1])
    numbers = re.findall(r"\D+(\d+\.*\d*)+", name)
    count = 3 if family == "fbsp" else 2
    if len(numbers) != count:
        raise _parameter_error(family)
    try:
        values = [float(v) for v in numbers]
    except ValueError as e:
        raise value_error("ContinuousWavelet", "parameters", str(e)) from None
    if family != "fbsp":
        return 0, values[0], values[1]
    order = values[0]
    if order != int(order) or order < 1:
        raise value_error("ContinuousWavelet", "splineOrder",
                          "Wavelet spline order must be an integer >= 1.")
    return int(order), values[1], values[2]


class ContinuousWavelet:
    """A continuous wavelet by PyWavelets' name: ``gaus1``-``gaus8``, ``mexh``, ``morl``,
    ``cgau1``-``cgau8``, and ``shanB-C``, ``fbspM-B-C``, ``cmorB-C`` with the bandwidth B, the
    centre frequency C and the spline order M in the name (bare ``shan``, ``fbsp`` and
    ``cmor`` take PyWavelets' defaults with a ``FutureWarning``). ``dtype`` (float64 or
    float32) is the precision of ``wavefun``. The bounds, B and C are kept in float32, as
    PyWavelets keeps them.

    >>> from sigmex.pywt import ContinuousWavelet
    >>> w = ContinuousWavelet('cmor1.5-1.0')
    >>> w.complex_cwt, w.bandwidth_frequency, w.center_frequency, w.lower_bound
    (True, 1.5, 1.0, -8.0)
    >>> psi, x = w.wavefun(level=10)
    >>> psi.dtype, x[0], x[-1]
    (dtype('complex128'), -8.0, 8.0)
    """

    def __init__(self, name="", dtype=np.float64):
        name = name.lower()
        family = _family_of(name)
        if family is None:
            if _is_discrete(name):
                raise value_error("ContinuousWavelet", "discrete",
                                  "Invalid wavelet name '%s'." % name)
            raise _unknown(name)
        dt = np.dtype(dtype)
        if dt not in (np.float32, np.float64):
            raise value_error("ContinuousWavelet", "dtype",
                              "Only float32 and float64 dtype are supported for "
                              "ContinuousWavelet.")
        self._name, self._family, self._dt = name, family, dt.type
        order, b, c = (0, 0.0, 0.0)
        if family in _PARAMETERISED:
            order, b, c = _parameters(name, family)
        elif family in ("gaus", "cgau"):
            order = int(name[4:])
        self._number = order if family in ("gaus", "cgau") else 0
        self._fbsp_order = order if family == "fbsp" else 0
        self._bandwidth, self._center = _f32(b), _f32(c)
        self._lower, self._upper = -_BOUNDS[family], _BOUNDS[family]
        self._complex = family in ("cgau", "shan", "fbsp", "cmor")
        self._orthogonal = self._biorthogonal = False

    name = property(lambda self: self._name)
    family_number = property(lambda self: self._number)
    dt = property(lambda self: self._dt)
    family_name = property(lambda self: _FAMILY_NAMES[self._family])
    short_family_name = property(lambda self: self._family)

    @property
    def symmetry(self):
        if self._family in ("gaus", "cgau"):
            return "symmetric" if self._number % 2 == 0 else "anti-symmetric"
        return "symmetric" if self._family in ("mexh", "morl") else "asymmetric"

    def _bounds_set(self):
        return self._lower != self._upper

    @property
    def lower_bound(self):
        return self._lower if self._bounds_set() else None

    @lower_bound.setter
    def lower_bound(self, value):
        self._lower = _f32(value)

    @property
    def upper_bound(self):
        return self._upper if self._bounds_set() else None

    @upper_bound.setter
    def upper_bound(self, value):
        self._upper = _f32(value)

    @property
    def center_frequency(self):
        return self._center if self._center > 0 else None

    @center_frequency.setter
    def center_frequency(self, value):
        self._center = _f32(value)

    @property
    def bandwidth_frequency(self):
        return self._bandwidth if self._bandwidth > 0 else None

    @bandwidth_frequency.setter
    def bandwidth_frequency(self, value):
        self._bandwidth = _f32(value)

    @property
    def fbsp_order(self):
        return self._fbsp_order if self._fbsp_order != 0 else None

    @fbsp_order.setter
    def fbsp_order(self, value):
        self._fbsp_order = int(value)

    @property
    def complex_cwt(self):
        return self._complex

    @complex_cwt.setter
    def complex_cwt(self, value):
        self._complex = bool(value)

    @property
    def orthogonal(self):
        return self._orthogonal

    @orthogonal.setter
    def orthogonal(self, value):
        self._orthogonal = bool(value)

    @property
    def biorthogonal(self):
        return self._biorthogonal

    @biorthogonal.setter
    def biorthogonal(self, value):
        self._biorthogonal = bool(value)

    def wavefun(self, level=8, length=None):
        """``[psi, x]``: the wavelet on ``length`` (default ``2**level``) evenly spaced points
        from ``lower_bound`` to ``upper_bound``, complex for the complex families, in the
        wavelet's ``dtype``.

        >>> from sigmex.pywt import ContinuousWavelet
        >>> psi, x = ContinuousWavelet('mexh').wavefun(length=5)
        >>> x.tolist(), round(float(psi[2]), 6)
        ([-8.0, -4.0, 0.0, 4.0, 8.0], 0.867325)
        """
        n = int(2 ** level if length is None else length)
        family = self._family
        order = self._fbsp_order if family == "fbsp" else self._number
        if family in _PARAMETERISED and not self._bandwidth > 0:
            raise value_error("ContinuousWavelet", "bandwidth",
                              "The bandwidth frequency must be positive.")
        re_, im_, x = _sigmex._cwt_wavefun(family, order, self._bandwidth, self._center,
                                          self._lower, self._upper, n)
        real = np.dtype(self._dt)
        if im_ is None:
            psi = re_.astype(real, copy=False)
        else:
            psi = np.empty(n, dtype=np.result_type(real, np.complex64))
            psi.real, psi.imag = re_, im_
        return [psi, x.astype(real, copy=False)]

    def __reduce__(self):
        return ContinuousWavelet, (self._name, self._dt)

    def __repr__(self):
        return "sigmex.pywt.ContinuousWavelet(name='%s')" % self._name

    def __str__(self):
        lines = ["ContinuousWavelet %s" % self._name,
                 "  Family name:    %s" % self.family_name,
                 "  Short name:     %s" % self.short_family_name,
                 "  Symmetry:       %s" % self.symmetry,
                 "  DWT:            False",
                 "  CWT:            True",
                 "  Complex CWT:    %s" % self.complex_cwt]
        return "\n".join(lines)


def DiscreteContinuousWavelet(name="", filter_bank=None):
    """A ``Wavelet`` for a discrete name or a filter bank, else a ``ContinuousWavelet``;
    neither raises ``TypeError``.

    >>> from sigmex.pywt import DiscreteContinuousWavelet
    >>> [type(DiscreteContinuousWavelet(n)).__name__ for n in ('morl', 'db2')]
    ['ContinuousWavelet', 'Wavelet']
    """
    from ._wavelet import Wavelet
    if not name and filter_bank is None:
        raise type_error("DiscreteContinuousWavelet", "missing",
                         "Wavelet name or filter bank must be specified.")
    if filter_bank is None and isinstance(name, str) and _family_of(name.lower()) is not None:
        return ContinuousWavelet(name)
    return Wavelet(name, filter_bank)


def _wavelet_object(wavelet):
    from ._wavelet import Wavelet
    if isinstance(wavelet, (Wavelet, ContinuousWavelet)):
        return wavelet
    return DiscreteContinuousWavelet(wavelet)


def _integrate(arr, step):
    integral = np.cumsum(arr)
    integral *= step
    return integral


def integrate_wavelet(wavelet, precision=8):
    """The running integral of the wavelet function from its lower bound, by the rectangle
    rule on ``wavefun(precision)``'s points: ``(int_psi, x)`` for continuous and orthogonal
    wavelets, ``(int_psi_d, int_psi_r, x)`` for biorthogonal ones. A ``(psi, x)`` pair is
    integrated too, with a ``DeprecationWarning``.

    >>> from sigmex.pywt import integrate_wavelet
    >>> int_psi, x = integrate_wavelet('mexh', precision=6)
    >>> int_psi.shape, abs(float(int_psi[-1])) < 1e-6
    ((64,), True)
    """
    if type(wavelet) in (tuple, list):
        warnings.warn("Integration of a general signal is deprecated and will be removed in a "
                      "future version of pywt.", DeprecationWarning, stacklevel=2)
        psi, x = np.asarray(wavelet[0]), np.asarray(wavelet[1])
        return _integrate(psi, x[1] - x[0]), x
    parts = _wavelet_object(wavelet).wavefun(precision)
    x = parts[-1]
    step = x[1] - x[0]
    if len(parts) == 2:
        return _integrate(parts[0], step), x
    if len(parts) == 3:
        return _integrate(parts[1], step), x
    return _integrate(parts[1], step), _integrate(parts[3], step), x


def central_frequency(wavelet, precision=8):
    """The frequency of the largest non-constant bin of the wavelet function's FFT (over
    ``wavefun(precision)``'s points), in cycles per unit of the wavelet's support.

    >>> from sigmex.pywt import central_frequency
    >>> central_frequency('morl'), central_frequency('mexh')
    (0.8125, 0.25)
    """
    parts = _wavelet_object(wavelet).wavefun(precision)
    psi, x = (parts[0], parts[1]) if len(parts) == 2 else (parts[1], parts[-1])
    domain = float(x[-1] - x[0])
    index = np.argmax(abs(np.fft.fft(psi)[1:])) + 2
    if index > len(psi) / 2:
        index = len(psi) - index + 2
    return 1.0 / (domain / (index - 1))


def scale2frequency(wavelet, scale, precision=8):
    """The frequency in cycles per sample of the wavelet at ``scale`` (scalars or arrays).

    >>> from sigmex.pywt import scale2frequency
    >>> scale2frequency('morl', 2.0)
    0.40625
    """
    return central_frequency(wavelet, precision=precision) / scale


def frequency2scale(wavelet, freq, precision=8):
    """The scale at which the wavelet has the frequency ``freq`` in cycles per sample.

    >>> from sigmex.pywt import frequency2scale
    >>> frequency2scale('morl', 0.40625)
    2.0
    """
    return central_frequency(wavelet, precision=precision) / freq


def _data_dtype(data):
    """PyWavelets' working precision of data: float32, float64, complex64, complex128 kept;
    every other type computed in float64."""
    dt = getattr(data, "dtype", None)
    if dt is not None and dt in (np.float32, np.float64, np.complex64, np.complex128):
        return dt
    return np.dtype(np.float64)


def _taps(int_psi, x, scale):
    """The sampled integral at one scale, reversed, as PyWavelets picks its points."""
    step = x[1] - x[0]
    j = np.arange(scale * (x[-1] - x[0]) + 1) / (scale * step)
    j = j.astype(int)
    if j[-1] >= int_psi.size:
        j = np.extract(j < int_psi.size, j)
    return int_psi[j][::-1]


def _wide(shape, complex_values):
    """An uninitialised float64 or complex128 array; large ones from sigmex's kept memory."""
    values = (2 if complex_values else 1) * int(np.prod(shape))
    if values < _sigmex.big_array_from:
        return np.empty(shape, np.complex128 if complex_values else np.float64)
    rows = list(shape[:-1]) + [shape[-1] * (2 if complex_values else 1)]
    flat = _sigmex.empty(rows)
    return flat.view(np.complex128) if complex_values else flat


def _fft_plan(filters, factors, firsts):
    """The FFT method's filters, starts, block lengths (as powers of two) and hops: each filter's
    first difference scaled by its factor, so that the convolution gives the coefficients
    directly, from output first + 1 on. Filters that need at most an eighth of a length share
    it (at least 64): blocks of at least 7/8 of the length, short transforms that stay in
    cache."""
    taps = []
    for f, factor in zip(filters, factors):
        t = np.zeros(f.size + 1, dtype=f.dtype)
        t[:-1] = f
        t[1:] -= f
        t *= factor
        taps.append(t)
    powers = [max(6, (8 * (t.size - 1)).bit_length()) for t in taps]
    longest = {}
    for p, t in zip(powers, taps):
        longest[p] = max(longest.get(p, 0), t.size)
    hops = [(1 << p) - longest[p] + 1 for p in powers]
    return taps, [f + 1 for f in firsts], powers, hops


def cwt(data, scales, wavelet, sampling_period=1.0, method="conv", axis=-1, precision=12,
        workers=1):
    """The continuous wavelet transform of ``data`` along ``axis`` at each of ``scales``:
    ``(coefs, frequencies)``, ``coefs`` of shape ``(len(scales),) + data.shape`` and
    ``frequencies`` in cycles per unit of ``sampling_period``. The wavelet's running integral
    is sampled on ``2**precision`` points (PyWavelets 1.1 and earlier use 10); ``method`` is
    ``'conv'`` (direct convolution) or ``'fft'`` (overlap-add on the Hartley transform, in
    blocks of a power-of-two length about eight times the filter's), both in sigmex's core.
    ``workers`` threads share the scales (-1: one per core); every worker count gives the same
    bits. Real wavelets keep the data's precision, complex ones give complex output; float32
    data is computed in float64 from the float32 integral and rounded once.

    Against PyWavelets 1.1, which has both methods and ``axis`` but neither ``precision``
    (fixed at 10) nor ``workers``: non-positive scales, discrete wavelets and axes out of range
    raise, as in later releases, where 1.1 fails later or ignores the axis; its FFT method
    transforms whole lines padded per scale, which gives the same values up to rounding.

    >>> import numpy as np
    >>> from sigmex.pywt import cwt
    >>> t = np.arange(512) / 512.0
    >>> coefs, freqs = cwt(np.sin(2 * np.pi * 32 * t), np.arange(1, 33), 'morl',
    ...                    sampling_period=1 / 512.0)
    >>> coefs.shape, float(freqs[0])
    ((32, 512), 416.0)
    """
    dt = _data_dtype(data)
    data = np.asarray(data, dtype=dt)
    if data.ndim == 0:
        raise value_error("cwt", "dataShape", "data must have at least one dimension.")
    wavelet = _wavelet_object(wavelet)
    if not isinstance(wavelet, ContinuousWavelet):
        raise value_error("cwt", "discreteWavelet",
                          "cwt requires a continuous wavelet, not the discrete wavelet '%s'."
                          % wavelet.name)
    scales = np.atleast_1d(scales)
    if np.any(scales <= 0):
        raise value_error("cwt", "scales", "`scales` must only include positive values")
    if not np.isscalar(axis):
        raise AxisError("axis must be a scalar.")
    if method not in ("conv", "fft"):
        raise value_error("cwt", "method", "method must be 'conv' or 'fft'")
    workers = workers_count(workers)
    ax = axis_index(axis, data.ndim)
    dt_complex = np.result_type(dt, np.complex64)
    dt_out = dt_complex if wavelet.complex_cwt else dt
    int_psi, x = integrate_wavelet(wavelet, precision=precision)
    if wavelet.complex_cwt:
        int_psi = np.conj(int_psi)
    # The integral and its grid in the data's precision, as PyWavelets rounds them.
    int_psi = np.asarray(int_psi, dtype=dt_complex if int_psi.dtype.kind == "c" else dt)
    x = np.asarray(x, dtype=data.real.dtype)
    wide = np.complex128 if int_psi.dtype.kind == "c" else np.float64
    filters, factors, firsts = [], [], []
    for scale in scales:
        f = np.ascontiguousarray(_taps(int_psi, x, scale), dtype=wide)
        if f.size < 2:
            raise value_error("cwt", "scaleTooSmall", "Selected scale of {} too small."
                              .format(scale))
        filters.append(f)
        factors.append(-float(np.sqrt(scale)))
        firsts.append((f.size - 2) // 2)
    lines = np.moveaxis(data, ax, -1)
    shape = lines.shape
    lines = np.ascontiguousarray(lines.reshape(-1, shape[-1]), dtype=np.result_type(dt, np.float64))
    n = shape[-1]
    complex_out = np.dtype(dt_out).kind == "c"
    shape_out = (len(filters), lines.shape[0], n)
    out = (_wide(shape_out, complex_out) if np.dtype(dt_out) in (np.float64, np.complex128)
           else np.empty(shape_out, dtype=dt_out))
    if filters and n > 0:
        wide_out = out if out.dtype in (np.float64, np.complex128) else _wide(out.shape,
                                                                            complex_out)
        x_re = np.ascontiguousarray(lines.real)
        x_im = np.ascontiguousarray(lines.imag) if lines.dtype.kind == "c" else np.empty((0, 0))
        if method == "fft":
            filters, starts, powers, hops = _fft_plan(filters, factors, firsts)
        f_re = [np.ascontiguousarray(f.real) for f in filters]
        f_im = [np.ascontiguousarray(f.imag) for f in filters] if wide == np.complex128 else []
        if method == "fft":
            _sigmex._cwt_fft(x_re, x_im, f_re, f_im, starts, powers, hops,
                             wide_out.view(np.float64), workers)
        else:
            _sigmex._cwt_conv(x_re, x_im, f_re, f_im, factors, firsts,
                              wide_out.view(np.float64), workers)
        if wide_out is not out:
            out[...] = wide_out
    coefs = np.moveaxis(out.reshape((len(filters),) + shape), -1, ax + 1)
    frequencies = scale2frequency(wavelet, scales, precision)
    if np.isscalar(frequencies):
        frequencies = np.array([frequencies])
    frequencies = frequencies / sampling_period
    return coefs, frequencies
