"""sigmex.pywt's helpers that run no transform, against PyWavelets 1.1 on the same inputs:
wavefun, qmf, orthogonal_filter_bank, threshold, threshold_firm, pad, dwt_coeff_len,
dwt_max_level, dwtn_max_level and swt_max_level; values bit for bit where both evaluate the
same expression, dtypes, shapes, warnings and exception types; and the public names."""
import itertools
import warnings

import numpy as np
import pytest

import sigmex.pywt as sp

pywt = pytest.importorskip("pywt")

RNG = np.random.default_rng(7)


def same(a, b):
    """Equal values (NaN where NaN), shapes and dtypes."""
    a, b = np.asarray(a), np.asarray(b)
    assert a.dtype == b.dtype and a.shape == b.shape, (a.dtype, b.dtype, a.shape, b.shape)
    assert np.array_equal(a, b, equal_nan=True), (a, b)


def outcome(call):
    """What a call gives: its value, or the type of its exception; and its warnings."""
    with warnings.catch_warnings(record=True) as seen:
        warnings.simplefilter("always")
        try:
            value = call()
        except Exception as e:  # noqa: BLE001 - the type is the result compared
            value = type(e)
    return value, sorted({w.category.__name__ for w in seen})


# --- wavefun -----------------------------------------------------------------------------------

@pytest.mark.parametrize("name", ["haar", "db1", "db2", "db7", "db38", "coif1", "coif5",
                                  "sym4", "sym20", "bior1.1", "bior1.3", "bior2.2", "bior3.1",
                                  "bior3.9", "bior4.4", "bior6.8", "rbio1.5", "rbio2.8",
                                  "rbio5.5", "dmey", "custom", "custom odd"])
@pytest.mark.parametrize("level", [1, 2, 4, 8])
def test_wavefun_as_pywavelets(name, level):
    if name.startswith("custom"):
        bank = pywt.Wavelet("bior2.4").filter_bank
        if name == "custom odd":
            bank = [f[1:] for f in bank]
        ours, theirs = sp.Wavelet(name, filter_bank=bank), pywt.Wavelet(name, filter_bank=bank)
    else:
        ours, theirs = sp.Wavelet(name), pywt.Wavelet(name)
    a, b = ours.wavefun(level), theirs.wavefun(level=level)
    assert len(a) == len(b)
    # Summed over thousands of taps the two cascades round apart; the typed sym and split
    # bior tables lie up to 1.5e-11 from the catalogue's taps.
    matching = not (name.startswith("sym") or name[4:] in ("4.4", "5.5", "6.8"))
    for u, v in zip(a, b):
        assert u.dtype == v.dtype and u.shape == v.shape
        scale = max(1.0, np.abs(v).max())
        assert np.abs(u - v).max() <= (1e-14 if matching else 1e-9) * scale
    same(a[-1], b[-1])


# --- qmf, orthogonal_filter_bank ---------------------------------------------------------------

@pytest.mark.parametrize("filt", [[1, 2, 3, 4], [1.5, -2.0, 3.25], np.float32([1, 2]),
                                  np.arange(6, dtype=np.int16), [1 + 2j, 3 - 1j], [7.0]])
def test_qmf(filt):
    same(sp.qmf(filt), pywt.qmf(filt))


@pytest.mark.parametrize("scaling", [[1, 1], [1, 3, 3, 1], np.float32([0.3, 0.9, 0.2, -0.1]),
                                     pywt.Wavelet("db6").rec_lo, [1, 2, 3]])
def test_orthogonal_filter_bank(scaling):
    ours, theirs = outcome(lambda: sp.orthogonal_filter_bank(scaling)), \
        outcome(lambda: pywt.orthogonal_filter_bank(scaling))
    if isinstance(theirs[0], type):
        assert issubclass(ours[0], theirs[0])
        return
    for a, b in zip(ours[0], theirs[0]):
        same(a, b)


# --- threshold, threshold_firm -----------------------------------------------------------------

THRESHOLD_DATA = {
    "ramp": np.linspace(-4, 4, 17),
    "ties": np.array([-2.0, -1.0, 0.0, 1.0, 2.0, 2.0, -2.0]),
    "float32": RNG.standard_normal(40).astype(np.float32) * 3,
    "int": np.arange(-5, 6),
    "complex": (RNG.standard_normal(30) + 1j * RNG.standard_normal(30)) * 2,
    "complex64": np.complex64([2, 2j, -1 + 1j, 3 - 4j, 0]),
    "2d": RNG.standard_normal((5, 6)) * 2,
    "list": [0.5, -3.0, 2.0],
    "zeros": np.zeros(3),
}
THRESHOLD_MODES = ["soft", "hard", "garrote", "garotte", "greater", "less", "firm", 5]


@pytest.mark.parametrize("data, mode, value, substitute", [
    (d, m, v, s) for d, m, v, s in itertools.product(THRESHOLD_DATA, THRESHOLD_MODES,
                                                     (0, 2, 2.0, np.float32(1.5)), (0, -1.5))
    if not (v == 0 and m in ("garrote", "garotte") and d == "zeros")])
def test_threshold(data, mode, value, substitute):
    x = THRESHOLD_DATA[data]
    ours = outcome(lambda: sp.threshold(x, value, mode, substitute))
    theirs = outcome(lambda: pywt.threshold(x, value, mode, substitute))
    if isinstance(theirs[0], type):
        assert ours[0] is theirs[0] or issubclass(ours[0], theirs[0])
    else:
        same(ours[0], theirs[0])


def test_threshold_keeps_values_equal_to_the_threshold():
    x = np.array([-2.0, -1.999, 2.0, 1.999])
    same(sp.threshold(x, 2.0, "hard"), np.array([-2.0, 0.0, 2.0, 0.0]))
    with pytest.raises(ValueError, match="The mode parameter only takes values from: 'garotte',"
                                         " 'garrote', 'greater', 'hard', 'less', 'soft'."):
        sp.threshold(x, 1, "Soft")


@pytest.mark.parametrize("data", ["ramp", "ties", "float32", "int", "complex", "2d", "list"])
@pytest.mark.parametrize("low, high", [(1, 2), (0, 3), (1.5, 1.5), (0.5, np.inf), (-1, 2),
                                       (2, 1)])
def test_threshold_firm(data, low, high):
    x = THRESHOLD_DATA[data]
    ours = outcome(lambda: sp.threshold_firm(x, low, high))
    theirs = outcome(lambda: pywt.threshold_firm(x, low, high))
    if isinstance(theirs[0], type):
        assert issubclass(ours[0], theirs[0])
    else:
        same(ours[0], theirs[0])


def test_threshold_firm_keeps_large_values_wherever_they_are():
    # PyWavelets 1.1 forgets values above value_high when they all lie in the first row.
    same(sp.threshold_firm(np.array([3.0, 0.5]), 1, 2), np.array([3.0, 0.0]))
    same(sp.threshold_firm(np.array([[3.0, 1.5], [0.5, 0.2]]), 1, 2),
         np.array([[3.0, 1.0], [0.0, 0.0]]))


# --- pad ---------------------------------------------------------------------------------------

def extended(x, n, mode):
    """The extension formulas of one axis, read index by index."""
    size = len(x)
    if 0 <= n < size:
        return x[n]
    if mode == "zero":
        return 0.0
    if mode == "constant" or (size == 1 and mode in ("smooth", "reflect", "antireflect")):
        return x[0] if n < 0 else x[-1]
    if mode == "smooth":
        return x[0] + (-n) * (x[0] - x[1]) if n < 0 else x[-1] + (n - size + 1) * (x[-1] - x[-2])
    if mode == "periodic":
        return x[n % size]
    if mode in ("symmetric", "antisymmetric"):
        p = n % (2 * size)
        if p < size:
            return x[p]
        return x[2 * size - 1 - p] * (1 if mode == "symmetric" else -1)
    period = 2 * size - 2
    if mode == "reflect":
        p = n % period
        return x[p] if p < size else x[period - p]
    raise AssertionError(mode)


PAD_MODES = [m for m in sp.Modes.modes if m not in ("periodization", "antireflect")]


@pytest.mark.parametrize("mode", PAD_MODES)
@pytest.mark.parametrize("size", [1, 2, 3, 5])
@pytest.mark.parametrize("widths", [(0, 0), (0, 2), (3, 0), (2, 5), (7, 7), (12, 1)])
def test_pad_follows_the_extension_of_each_mode(mode, size, widths):
    x = RNG.integers(-8, 9, size).astype(np.float64)
    before, after = widths
    expected = np.array([extended(x, n, mode) for n in range(-before, size + after)])
    same(sp.pad(x, widths, mode), expected)


@pytest.mark.parametrize("mode", sp.Modes.modes)
@pytest.mark.parametrize("x", [np.arange(1.0, 6.0), np.float32([1.5, -2, 4, 8]),
                               np.arange(12).reshape(3, 4), RNG.standard_normal((4, 5, 3)),
                               np.complex128([1 + 1j, 2, -3j, 4]), [3.0, 1.0, 2.0]])
@pytest.mark.parametrize("widths", [2, (1, 3), ((1, 2),), 1.4])
def test_pad_as_pywavelets(mode, x, widths):
    # PyWavelets 1.1 fails on a zero width in smooth and antisymmetric mode, and NumPy 1.24's
    # wrap goes wrong past the axis with unequal widths; the table keeps to where it is right.
    ours = sp.pad(x, widths, mode)
    theirs = pywt.pad(x, widths, mode)
    same(ours, theirs)


def test_pad_per_axis_widths_and_periodization():
    x = np.arange(6.0).reshape(2, 3)
    same(sp.pad(x, ((1, 0), (0, 2)), "periodic"), pywt.pad(x, ((1, 0), (0, 2)), "periodic"))
    same(sp.pad([1.0, 2.0, 3.0], 2, "periodization"), np.array([3, 3, 1, 2, 3, 3, 1, 2.0]))
    same(sp.pad([1.0, 2.0, 3.0], (2, 5), "periodic"), np.array([2, 3, 1, 2, 3, 1, 2, 3, 1, 2.0]))
    y = np.arange(4.0)
    assert sp.pad(y, 0, "symmetric") is not y
    for mode in ("smooth", "antisymmetric"):
        same(sp.pad(y, 0, mode), y)
        same(sp.pad(y, ((0, 1),), mode), pywt.pad(y, ((0, 1),), mode))


@pytest.mark.parametrize("widths, mode, kind", [(-1, "symmetric", ValueError),
                                                ((1, -2), "zero", ValueError),
                                                (1, "foo", ValueError),
                                                (1, "sym", ValueError)])
def test_pad_errors(widths, mode, kind):
    for module in (sp, pywt):
        with pytest.raises(kind):
            module.pad(np.arange(4.0), widths, mode)


# --- lengths and levels ------------------------------------------------------------------------

LENGTH_CASES = [
    ("dwt_coeff_len", (n, f, m)) for n, f, m in itertools.product(
        (1, 2, 7, 64, 1001, 2 ** 40, 0, 5.0), (1, 2, 8, 0, "db2"),
        ("zero", "symmetric", "periodization", 5, 1, "foo"))
] + [
    ("dwt_max_level", (n, f)) for n, f in itertools.product(
        (0, 1, 3, 7, 128, 1000, 1024, 10 ** 6), (1, 0, 2, 4, 14, 4.0, 2.5, "sym5", "db7",
                                                  "foo", "morl", None))
] + [("swt_max_level", (n,)) for n in (1, 2, 7, 48, 1024, 3 * 2 ** 17, 0, 2.0)] + [
    ("dwtn_max_level", (shape, w) + extra) for shape, w, extra in itertools.product(
        ((64, 1000), (5,), (1024, 3)), ("db2", "haar", ("db2", "sym8")),
        ((), ((1,),), ((0, 1),)))
]


@pytest.mark.parametrize("function, args", LENGTH_CASES)
def test_lengths_and_levels(function, args):
    def call(module):
        a = [module.Wavelet(x) if module is not None and x == "db2" and function == "dwt_coeff_len"
             else x for x in args]
        return getattr(module, function)(*a)

    ours, theirs = outcome(lambda: call(sp)), outcome(lambda: call(pywt))
    if isinstance(theirs[0], type):
        # PyWavelets lets a negative length overflow its C conversion; sigmex says ValueError.
        assert isinstance(ours[0], type), ours
        assert issubclass(ours[0], theirs[0]) or theirs[0] is OverflowError
    else:
        assert ours[0] == theirs[0] and type(ours[0]) is int
        assert ours[1] == theirs[1]


def test_negative_lengths_raise_value_errors():
    for call in (lambda: sp.dwt_coeff_len(-1, 2, "zero"), lambda: sp.dwt_max_level(-5, 4),
                 lambda: sp.swt_max_level(-1)):
        with pytest.raises(ValueError):
            call()


# PyWavelets' public namespace (its current development version; 1.1 lacks a few of these,
# such as frequency2scale), and the functions the drop-in is to provide.
PYWAVELETS_NAMES = set("""
    Wavelet ContinuousWavelet DiscreteContinuousWavelet Modes wavelist families dwt idwt
    downcoef upcoef dwt_max_level dwt_coeff_len pad wavedec waverec wavedec2 waverec2 wavedecn
    waverecn dwt2 idwt2 dwtn idwtn dwtn_max_level wavedecn_shapes wavedecn_size fswavedecn
    fswaverecn FswavedecnResult coeffs_to_array array_to_coeffs ravel_coeffs unravel_coeffs swt
    iswt swt2 iswt2 swtn iswtn swt_max_level mra imra mra2 imra2 mran imran cwt
    integrate_wavelet central_frequency scale2frequency frequency2scale qmf
    orthogonal_filter_bank threshold threshold_firm BaseNode Node Node2D NodeND WaveletPacket
    WaveletPacket2D WaveletPacketND""".split())
DROP_IN_NAMES = set("""
    dwt idwt downcoef upcoef dwt_max_level dwt_coeff_len wavedec waverec dwt2 idwt2 wavedec2
    waverec2 dwtn idwtn wavedecn waverecn fswavedecn fswaverecn swt iswt swt2 iswt2 swtn iswtn
    swt_max_level mra imra coeffs_to_array array_to_coeffs ravel_coeffs unravel_coeffs
    wavedecn_shapes wavedecn_size threshold threshold_firm pad Modes Wavelet wavelist families
    qmf orthogonal_filter_bank""".split())
HELPERS = {"Modes", "Wavelet", "wavelist", "families", "qmf", "orthogonal_filter_bank",
           "threshold", "threshold_firm", "pad", "dwt_coeff_len", "dwt_max_level",
           "swt_max_level", "coeffs_to_array", "array_to_coeffs", "ravel_coeffs",
           "unravel_coeffs", "wavedecn_shapes", "wavedecn_size"}


def test_public_names_are_pywavelets():
    exported = set(sp.__all__)
    assert len(exported) == len(sp.__all__)
    assert exported <= PYWAVELETS_NAMES, sorted(exported - PYWAVELETS_NAMES)
    assert all(hasattr(sp, name) for name in exported)
    provided = {name for name in DROP_IN_NAMES if hasattr(sp, name)}
    assert provided <= exported and HELPERS <= exported
    # Where PyWavelets 1.1 has the name too, it is the same kind of thing.
    for name in exported & set(dir(pywt)):
        assert isinstance(getattr(sp, name), type) == isinstance(getattr(pywt, name), type), name
