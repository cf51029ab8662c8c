"""The toolbox functions for NumPy arrays: the filter catalogue, filter checks, thresholds,
noise levels and one-call denoising, each following its Octave function (``sigmex_filter``,
``sigmex_check_filter``, ...) bit for bit, with its messages and identifiers."""
import dataclasses
import math

import numpy as np

from . import _sigmex
from ._checks import (MAX_ELEMENTS, MESSAGES, NAMED_FILTER_NOTE, as_double, axis_index, fail,
                      fail_class, not_too_large, not_too_many_taps, numeric_array, real_array,
                      two_axes, workers_count)

_FILTER, _CHECK, _THRESHOLD = "sigmex_filter", "sigmex_check_filter", "sigmex_threshold"
_NOISE, _VALUE, _DENOISE = "sigmex_noise_level", "sigmex_threshold_value", "sigmex_denoise"


def _message(function, reason):
    return MESSAGES[function][reason]


def _choice(function, value, names, reason):
    """The position of ``value`` among ``names``, compared without regard to (ASCII) case."""
    if isinstance(value, str):
        text = value.lower() if value.isascii() else value
        if text in names:
            return names.index(text)
    fail(function, reason)


def _numbers(function, x, reason="argumentClass"):
    """``x`` checked for its class, not yet converted: :func:`as_double` after the size check."""
    message = _message(function, reason)
    return numeric_array(x, function, 0, function, complex_message=message, class_message=message,
                         reason=reason)


def _nonnegative(function, value, reason):
    """One real number that is not negative (so not NaN either), of any numeric type."""
    a = value if isinstance(value, np.ma.MaskedArray) else np.asarray(value)
    if np.iscomplexobj(a) or a.dtype.kind not in "biuf" or isinstance(a, np.ma.MaskedArray):
        fail_class(function, reason, _message(function, reason))
    if a.size != 1:
        fail(function, reason)
    v = float(a.flat[0])
    if not v >= 0:
        fail(function, reason)
    return v


# --- the filter catalogue ----------------------------------------------------------------------

def filter(name):
    """A wavelet filter by name, every tap the double nearest to its exact value (Octave
    function ``sigmex_filter``).

    ``name``: ``'haar'``; ``'db1'`` .. ``'db38'`` (Daubechies, extremal phase, 2N taps);
    ``'sym2'`` .. ``'sym20'`` (least asymmetric); ``'coif1'`` .. ``'coif17'`` (Coiflets, 6N
    taps); the biorthogonal spline pairs ``'bior1.1'`` .. ``'bior6.8'`` and ``'rbioN.M'``
    (the pair ``'biorN.M'`` with its filters exchanged); ``'dmey'``, the discrete Meyer
    wavelet, tabulated rather than computed: PyWavelets' 62-tap FIR approximation,
    orthonormal only to about 2e-3 (its transforms reconstruct to about 3e-3, not to
    rounding). See :func:`filter_names`.

    An orthonormal filter comes as one float64 array, in the orientation ``circ_split``,
    ``circ_split_2d``, ``shift_split`` and ``packet_split`` take; a biorthogonal pair as a
    tuple ``(f1, f2)`` of odd-length, centred arrays for ``dual_split`` and ``dual_join``
    (``f1`` the analysis low-pass, ``f2`` the synthesis low-pass). An unknown name raises
    :class:`sigmex.Error` (``sigmex:sigmex_filter:unknownName``) listing the families.

    >>> import numpy as np, sigmex
    >>> h = sigmex.filter('db2')
    >>> h
    array([ 0.48296291,  0.8365163 ,  0.22414387, -0.12940952])
    >>> x = np.random.default_rng(0).standard_normal(256)
    >>> h = sigmex.filter('sym8')
    >>> bool(np.abs(sigmex.circ_join(sigmex.circ_split(x, 0, h), 0, h) - x).max() < 1e-13)
    True
    >>> f1, f2 = sigmex.filter('bior2.2')
    >>> f1.size, f2.size
    (5, 3)
    """
    if not isinstance(name, str):
        fail(_FILTER, "argumentClass")
    found = _sigmex.catalogue_filter(name)
    if found is None:
        fail(_FILTER, "unknownName", "sigmex_filter knows no filter '%s'; the families are %s"
             % (name[:40], _sigmex.catalogue_families()))
    return found[0] if len(found) == 1 else found


def filter_names():
    """Every name :func:`filter` knows, in catalogue order (``'rbioN.M'`` names last).

    >>> import sigmex
    >>> names = sigmex.filter_names()
    >>> names[0], 'sym8' in names, 'rbio4.4' in names
    ('haar', True, True)
    """
    return list(_sigmex.catalogue_names())


# --- filter checks -------------------------------------------------------------------------------

@dataclasses.dataclass(frozen=True)
class FilterReport:
    """What :func:`check_filter` finds in one low-pass filter (the fields of the Octave
    function's report)."""
    taps: int
    sum_error: float
    orthonormality_error: float
    reconstruction_error: float
    vanishing_moments: int
    scaling_moments: int
    orthonormal: bool
    suits_CircSplit: bool
    suits_ShiftSplit: bool
    suits_PacketSplit: bool
    suits_DualSplit: bool
    note: str


@dataclasses.dataclass(frozen=True)
class PairReport:
    """What :func:`check_filter` finds in a biorthogonal pair (the fields of the Octave
    function's report)."""
    taps: tuple
    reconstruction_error: float
    analysis_moments: int
    synthesis_moments: int
    odd_lengths: bool
    symmetric: bool
    perfect_reconstruction: bool
    suits_CircSplit: bool
    suits_ShiftSplit: bool
    suits_PacketSplit: bool
    suits_DualSplit: bool
    note: str


def _filter_argument(x, index):
    message = _message(_CHECK, "filter") % (index + 1)
    if isinstance(x, str):
        fail_class(_CHECK, "filter", message, [NAMED_FILTER_NOTE % x[:40]])
    a = real_array(x, _CHECK, complex_message=message, reason="filter")
    if a.size == 0:
        fail(_CHECK, "filter", message)
    not_too_large(_CHECK, a.size)
    not_too_many_taps(_CHECK, a.size, _message(_CHECK, "filterLength") % (index + 1))
    # Every element in column-major storage order, as the Octave function reads it.
    return np.ravel(a, order="F")


def _single_report(h):
    r = _sigmex.check_filter(h)
    if r["orthonormal"]:
        note = ("orthonormal: suits CircSplit, CircSplit2D, ShiftSplit, PacketSplit and their "
                "inverses; DualSplit takes a pair of odd length")
    else:
        note = ("not orthonormal (error %.3g, sum off by %.3g): the orthogonal transforms will "
                "not reconstruct" % (r["orthonormality_error"], r["sum_error"]))
    ok = r["orthonormal"]
    return FilterReport(taps=h.size, suits_CircSplit=ok, suits_ShiftSplit=ok,
                        suits_PacketSplit=ok, suits_DualSplit=False, note=note, **r)


def _pair_report(f1, f2):
    r = _sigmex.check_filter_pair(f1, f2)
    dual = r["perfect_reconstruction"] and r["odd_lengths"]
    if dual:
        note = "a biorthogonal pair in centred form: suits DualSplit and DualJoin"
    elif r["perfect_reconstruction"]:
        note = ("reconstructs, but DualSplit and DualJoin are made for odd lengths: give each "
                "even filter one zero in front")
    else:
        note = ("DualJoin(DualSplit(x)) misses x by %.3g: not a biorthogonal pair in DualSplit's "
                "centred form" % r["reconstruction_error"])
    return PairReport(taps=(f1.size, f2.size), suits_CircSplit=False, suits_ShiftSplit=False,
                      suits_PacketSplit=False, suits_DualSplit=dual, note=note, **r)


def check_filter(h, f2=None):
    """How good a wavelet filter or biorthogonal pair is, and which transforms it suits
    (Octave function ``sigmex_check_filter``).

    ``check_filter(h)`` gives a :class:`FilterReport`: ``taps``, ``sum_error``
    (``|sum(h) - sqrt(2)|``), ``orthonormality_error``, ``reconstruction_error`` (one level of
    ``circ_split``/``circ_join`` on unit vectors), ``vanishing_moments`` (of the high-pass),
    ``scaling_moments`` (of ``h`` about its centroid), ``orthonormal`` (both errors at most
    1e-10), ``suits_CircSplit``, ``suits_ShiftSplit``, ``suits_PacketSplit``,
    ``suits_DualSplit`` and a ``note`` saying why. ``check_filter(f1, f2)`` gives a
    :class:`PairReport` of the pair as ``dual_split`` takes it: ``taps`` (two lengths),
    ``reconstruction_error``, ``analysis_moments``, ``synthesis_moments``, ``odd_lengths``,
    ``symmetric``, ``perfect_reconstruction``, the ``suits_*`` flags and a ``note``.
    ``dataclasses.asdict(report)`` gives the fields as a dict.

    Each filter may have at most 2048 taps; a longer one raises :class:`sigmex.Error`
    (``sigmex:sigmex_check_filter:filterLength``). The check costs two transforms of a signal
    twice as long as the filter and sums over pairs of taps, at most about 0.1 s at 2048 taps,
    while other Python threads run (the check releases the GIL).

    >>> import sigmex
    >>> r = sigmex.check_filter(sigmex.filter('db4'))
    >>> r.vanishing_moments, r.orthonormal, r.suits_CircSplit
    (4, True, True)
    >>> sigmex.check_filter([0.48, 0.84, 0.22, -0.13]).note
    'not orthonormal (error 0.0036, sum off by 0.00421): the orthogonal transforms will not reconstruct'
    >>> sigmex.check_filter(*sigmex.filter('bior4.4')).suits_DualSplit
    True
    """
    first = _filter_argument(h, 0)
    if f2 is None:
        return _single_report(first)
    return _pair_report(first, _filter_argument(f2, 1))


# --- thresholds and noise ------------------------------------------------------------------------

def threshold(w, t, kind="soft"):
    """Soft or hard thresholding of every value (Octave function ``sigmex_threshold``).

    ``kind`` ``'soft'`` (or ``'s'``): ``sign(w) * max(|w| - t, 0)``; ``'hard'`` (or ``'h'``):
    ``w`` where ``|w| > t``, else 0 (a value equal to ``t`` goes); not case-sensitive. ``t`` is
    one threshold or an array of thresholds that broadcasts to the shape of ``w``; thresholds
    must not be negative. A NaN in ``w`` gives NaN. The result has the shape of ``w``; ``w``
    holds at most 2^30 values, as in the Octave function (``sigmex:sigmex_threshold:tooLarge``).

    >>> import sigmex
    >>> sigmex.threshold([-3.0, -1.0, 0.0, 1.0, 2.5], 2)
    array([-1. ,  0. ,  0. ,  0. ,  0.5])
    >>> sigmex.threshold([-3.0, -1.0, 0.0, 1.0, 2.5], 2, 'hard')
    array([-3. ,  0. ,  0. ,  0. ,  2.5])
    >>> sigmex.threshold([[4.0, 4.0], [4.0, 4.0]], [[1.0], [3.0]])
    array([[3., 3.],
           [1., 1.]])
    """
    values = _numbers(_THRESHOLD, w)
    limits = _numbers(_THRESHOLD, t, "thresholdClass")
    not_too_large(_THRESHOLD, values.size)
    not_too_large(_THRESHOLD, limits.size)
    values, limits = as_double(values), as_double(limits)
    if limits.size != 1:
        try:
            limits = np.broadcast_to(limits, values.shape)
        except ValueError:
            fail(_THRESHOLD, "thresholdSize")
    if not np.all(limits >= 0):
        fail(_THRESHOLD, "negativeThreshold")
    hard = _choice(_THRESHOLD, kind, ("soft", "hard", "s", "h"), "kind") % 2 == 1
    out = np.empty(values.shape)
    if out.size:
        _sigmex.threshold(values, limits, out, "hard" if hard else "soft")
    return out


def _rows(moved):
    """The slices along the last axis as the rows of a C-contiguous matrix."""
    return np.ascontiguousarray(moved).reshape(math.prod(moved.shape[:-1]), moved.shape[-1])


def _sets(function, d, axis):
    """The coefficient sets of ``d``: every value in C order (axis None), or every slice
    along ``axis``; and the shape of the result."""
    a = _numbers(function, d)
    if axis is None:
        not_too_large(function, a.size)
        return as_double(a).reshape(1, -1), ()
    ax = axis_index(axis, a.ndim)
    not_too_large(function, a.shape[ax])
    moved = np.moveaxis(as_double(a), ax, -1)
    return _rows(moved), moved.shape[:-1]


def noise_level(d, axis=None):
    """The noise level of wavelet details: ``median(|d|) / 0.6745`` (Octave function
    ``sigmex_noise_level``), the median of an even count being the mean of the two middle
    values; NaN for no values or a NaN among them.

    ``axis=None`` takes every value of ``d`` as one set; an integer ``axis`` gives one level
    per slice along it (an array of the other axes' shape); a set holds at most 2^30 values.
    For white Gaussian noise of standard deviation s in the finest details, the level
    estimates s.

    >>> import numpy as np, sigmex
    >>> round(float(sigmex.noise_level([0.5, -1.0, 2.0, -4.0])), 6)  # 1.5 / 0.6745
    2.22387
    >>> d = sigmex.decimate_detail(np.random.default_rng(1).standard_normal((2, 4096)) * 0.5,
    ...                            sigmex.filter('sym8'))
    >>> sigmex.noise_level(d, axis=-1).round(1)
    array([0.5, 0.5])
    """
    sets, shape = _sets(_NOISE, d, axis)
    return _sigmex.noise_levels(sets).reshape(shape)[()]


def threshold_value(d, rule="sure", sigma=None, axis=None):
    """The threshold a rule gives one set of wavelet coefficients (Octave function
    ``sigmex_threshold_value``).

    ``rule`` (not case-sensitive): ``'universal'`` (VisuShrink, ``sigma * sqrt(2 log n)``),
    ``'sure'`` (SureShrink with the hybrid rule) or ``'bayes'`` (BayesShrink); ``sigma`` the
    noise level, by default :func:`noise_level` of the set. ``axis=None`` takes every value of
    ``d`` in C order as one set; an integer ``axis`` gives one threshold per slice along it.
    A set holds at most 2^30 values.

    >>> import numpy as np, sigmex
    >>> d = np.random.default_rng(2).standard_normal(1024)
    >>> round(float(sigmex.threshold_value(d, 'universal', sigma=1.0)), 6)
    3.723297
    >>> bool(sigmex.threshold_value(d, 'sure') <= sigmex.threshold_value(d, 'universal'))
    True
    """
    sets, shape = _sets(_VALUE, d, axis)
    name = ("universal", "sure", "bayes")[_choice(_VALUE, rule, ("universal", "sure", "bayes"),
                                                  "rule")]
    level = math.nan if sigma is None else _nonnegative(_VALUE, sigma, "sigma")
    return _sigmex.threshold_values(sets, name, level).reshape(shape)[()]


# --- one-call denoising --------------------------------------------------------------------------

def _denoise_filter(wavelet):
    """The taps of an orthonormal filter given by name or by value."""
    if isinstance(wavelet, str):
        found = _sigmex.catalogue_filter(wavelet)
        if found is None:
            fail(_DENOISE, "unknownFilter",
                 "sigmex_denoise knows no filter '%s'; the families are %s"
                 % (wavelet[:40], _sigmex.catalogue_families()))
        if len(found) == 2:
            fail(_DENOISE, "biorthogonalFilter",
                 "sigmex_denoise requires an orthonormal filter; '%s' is a biorthogonal pair"
                 % wavelet[:40])
        return found[0].tolist()
    try:
        a = np.asarray(wavelet)
    except ValueError:  # ragged sequences, such as a biorthogonal pair of two lengths
        fail(_DENOISE, "filter")
    if np.iscomplexobj(a) or a.dtype.kind not in "biuf" or isinstance(wavelet, np.ma.MaskedArray):
        fail_class(_DENOISE, "filter", _message(_DENOISE, "filter"))
    # A vector: a pair (f1, f2) of equal lengths must not pass as one filter.
    if a.size == 0 or sum(s > 1 for s in a.shape) > 1:
        fail(_DENOISE, "filter")
    not_too_many_taps(_DENOISE, a.size, _message(_DENOISE, "filterLength"))
    return a.astype(np.float64).ravel().tolist()


_MODES = ("zero", "constant", "symmetric", "reflect", "periodic", "smooth", "antisymmetric",
          "antireflect", "periodization")


def _extended_length(n):
    return 1 << max(n - 1, 0).bit_length()


def denoise(x, wavelet, *, method="sure", threshold="soft", level=None, transform="ti",
            mode=None, extension=None, sigma=None, axis=-1, axes=(-2, -1), workers=1,
            return_sigma=False):
    """Wavelet denoising in one call: transform, threshold, transform back (Octave function
    ``sigmex_denoise``).

    Every slice of ``x`` along ``axis`` is a signal of any length (``transform='ti'`` or
    ``'decimated'``), or every image in ``axes`` (rows, columns) an image
    (``transform='2d'``). ``wavelet``: a name from :func:`filter` (orthonormal) or the taps, at
    most 2048 of them (``sigmex:sigmex_denoise:filterLength`` for more).

    - ``method``: ``'sure'`` (SureShrink, one threshold per level), ``'bayes'`` (BayesShrink,
      per level, per subband for images), ``'universal'`` (VisuShrink on every level) or
      ``'ebayes'`` (Johnstone and Silverman's empirical Bayes: a prior of an atom at 0 and a
      Laplace density of scale 0.5 on the coefficients over the noise level, its weight fitted
      per level by marginal maximum likelihood; each coefficient becomes its posterior median,
      0 below the threshold t(w) of that weight).
    - ``threshold``: ``'soft'`` or ``'hard'``; with ``'ebayes'``, ``'soft'`` is the posterior
      median, ``'hard'`` keeps the coefficients beyond sigma * t(w) as they are.
    - ``level``: the coarse level L as in ``circ_split``: with J = ceil(log2(n)) for signals
      of n values, D = J - L levels are thresholded; default ``ceil(log2(len(taps))) + 1``
      (5 for sym8), at most J.
    - ``transform``: ``'ti'`` (translation-invariant: the mean of decimated denoising over
      shifts of the signal), ``'decimated'`` or ``'2d'`` (images: see Images below).
    - ``mode``: a signal's boundary mode, one of PyWavelets' nine names (``'zero'``,
      ``'constant'``, ``'symmetric'``, ``'reflect'``, ``'periodic'``, ``'smooth'``,
      ``'antisymmetric'``, ``'antireflect'``, ``'periodization'``): every length goes through
      the filter bank of :mod:`sigmex.pywt`'s orthogonal wavelet of these taps (``wavedec``,
      each level's details shrunk, ``waverec``), and ``'ti'`` is the mean over the delays
      0 .. 2^min(D, 6) - 1 (circular for ``'periodization'``, else the mode's extension put
      before the signal), each with its own thresholds. ``None`` (default): a power-of-two
      length goes through the periodic transforms (``circ_split``, ``shift_split``: all 2^D
      circular shifts, one threshold per level from all of them) with the results it always
      had, any other length through the filter bank in ``'symmetric'``. Images alike.
    - ``extension``: instead of ``mode`` (the two together are refused): ``'symmetric'``
      (reflected, edge values repeated) or ``'periodic'``. A signal of n values is extended to
      N = 2^ceil(log2(n)), centred at (N - n) // 2, goes through the periodic transforms
      (``circ_split``, ``shift_split``) and is cut back, with the results it always had; at a
      power of two the extension has no effect. An image: each side extended to the square
      of power-of-two side, the image centred, for ``circ_split_2d``.
    - ``sigma``: the noise level when known; by default estimated per signal (image) by
      :func:`noise_level` from the finest details of the decimated transform (an image's
      finest diagonal details, computed even when no level is thresholded).

    Images: an m by n image of any size (rectangles too) takes D = J - L levels,
    J = ceil(log2(max(m, n))), by the rule of signals. Without ``mode`` (and ``extension``), a
    square of power-of-two side goes through ``circ_split_2d`` with the results it always had,
    any other size through the 2-D filter bank in ``'symmetric'``; with ``mode``, every size
    through the filter bank in that mode: the levels of the Octave function ``sigmex_wavedec2``
    (each the rows, then the columns, of the approximation above), H, V and D of each level
    shrunk with its own threshold (the universal one of m * n values), ``sigmex_waverec2``
    back, with their bits; :func:`sigmex.pywt.wavedec2` and ``waverec2`` take the columns first
    and agree up to rounding. The noise level comes from D of the first level. ``'ti'`` is for
    signals only.

    Text options are not case-sensitive. ``workers`` spreads the signals (images) over
    threads; the bits do not depend on it. Returns the denoised array (the shape of ``x``),
    and with ``return_sigma=True`` also the noise level used for each signal (image): one
    value, or an array of the batch shape. A signal holding a NaN or an infinity comes out
    all NaN, its noise level NaN.

    >>> import numpy as np, sigmex
    >>> t = np.arange(1, 2049) / 2048
    >>> f = np.sqrt(t * (1 - t)) * np.sin(2 * np.pi * 1.05 / (t + 0.05))
    >>> y = f + 0.05 * np.random.default_rng(3).standard_normal(f.size)
    >>> g, s = sigmex.denoise(y, 'sym8', return_sigma=True)
    >>> round(float(s), 2), bool(np.abs(g - f).std() < np.abs(y - f).std() / 2)
    (0.05, True)
    >>> sigmex.denoise(np.ones((3, 100)), 'db4', method='bayes', transform='decimated').shape
    (3, 100)
    >>> e = sigmex.denoise(y, 'sym8', method='ebayes')
    >>> bool(np.abs(e - f).std() < np.abs(g - f).std())
    True
    >>> z = sigmex.denoise(y[:2000], 'sym8', method='ebayes', mode='reflect')  # any length
    >>> z.shape, bool(np.abs(z - f[:2000]).std() < np.abs(y - f).std() / 2)
    ((2000,), True)
    >>> sigmex.denoise(y[:2000], 'sym8', extension='periodic').shape  # extended to 2048
    (2000,)
    >>> r, c = np.mgrid[0:303, 0:384]  # an image of any size
    >>> image = 0.01 * r + 2.0 * ((r > 80) & (r < 200) & (c > 100) & (c < 300))
    >>> noisy = image + 0.4 * np.random.default_rng(5).standard_normal(image.shape)
    >>> clean, s = sigmex.denoise(noisy, 'sym8', transform='2d', method='ebayes',
    ...                           return_sigma=True)
    >>> round(float(s), 1), bool(np.abs(clean - image).std() < np.abs(noisy - image).std() / 3)
    (0.4, True)
    >>> sigmex.denoise(noisy, 'sym8', transform='2d', mode='periodization').shape
    (303, 384)
    """
    a = _numbers(_DENOISE, x)
    taps = _denoise_filter(wavelet)
    rules = ("sure", "universal", "bayes", "ebayes")
    rule = rules[_choice(_DENOISE, method, rules, "method")]
    kind = ("soft", "hard")[_choice(_DENOISE, threshold, ("soft", "hard"), "threshold")]
    coarse = _sigmex.default_level
    if level is not None:
        v = _nonnegative(_DENOISE, level, "level")
        if v > 64 or v != math.floor(v):  # an infinite level has no floor
            fail(_DENOISE, "level")
        coarse = int(v)
    shape_kind = ("ti", "decimated", "2d")[_choice(_DENOISE, transform, ("ti", "decimated", "2d"),
                                                   "transform")]
    ext = ""  # none given
    if extension is not None:
        ext = ("symmetric", "periodic")[_choice(_DENOISE, extension, ("symmetric", "periodic"),
                                                "extension")]
    boundary = -1
    if mode is not None:
        boundary = _choice(_DENOISE, mode, _MODES, "mode")
    # A signal or an image takes either the boundary modes or the old extension to a power
    # of two.
    if mode is not None and extension is not None:
        fail(_DENOISE, "modeAndExtension" if shape_kind == "2d" else "modeAndExtensionOfSignal")
    noise = math.nan
    if sigma is not None:
        noise = _nonnegative(_DENOISE, sigma, "sigma")
        if not math.isfinite(noise):
            fail(_DENOISE, "sigma")
    w = workers_count(workers)
    args = (taps, rule, kind, shape_kind, ext, boundary, coarse, noise)
    try:
        if shape_kind == "2d":
            y, used = _denoise_images(a, axes, args, w)
        else:
            y, used = _denoise_signals(a, axis, args, w)
    except MemoryError:
        fail(_DENOISE, "outOfMemory")
    return (y, used) if return_sigma else y


def _denoise_signals(a, axis, args, workers):
    ax = axis_index(axis, a.ndim)
    n = a.shape[ax]
    not_too_large(_DENOISE, n)
    moved = np.moveaxis(as_double(a), ax, -1)
    rows = _rows(moved)
    out = np.empty(rows.shape)
    used = np.full(rows.shape[0], np.nan)
    if rows.size:
        _sigmex.denoise(rows, out, *args, used, workers)
    y = np.moveaxis(out.reshape(moved.shape), -1, ax)
    return y, used.reshape(moved.shape[:-1])[()]


def _denoise_images(a, axes, args, workers):
    if a.ndim < 2:
        raise ValueError("denoise with transform='2d' requires an array of at least two "
                         "dimensions")
    r, c = two_axes(axes, a.ndim)
    side = _extended_length(max(a.shape[r], a.shape[c]))
    if args[4] and side * side > MAX_ELEMENTS:  # extended to a square
        fail(_DENOISE, "tooLarge")
    # Each image column-major, as the core reads it: (batch, columns, rows), C-contiguous.
    moved = np.moveaxis(as_double(a), (c, r), (-2, -1))
    batch = moved.shape[:-2]
    planes = np.ascontiguousarray(moved).reshape((math.prod(batch),) + moved.shape[-2:])
    out = np.empty(planes.shape)
    used = np.full(planes.shape[0], np.nan)
    if planes.size:
        _sigmex.denoise(planes, out, *args, used, workers)
    return np.moveaxis(out.reshape(moved.shape), (-2, -1), (c, r)), used.reshape(batch)[()]
