"""The toolbox functions (catalogue, filter checks, thresholds, denoising) against their
Octave functions through the own host: slice by slice, bit for bit, and the same errors."""
import dataclasses

import numpy as np
import pytest

import sigmex
from conftest import DB4, assert_raises_as_the_module, assert_same_bits, call_module

s = sigmex


def test_every_catalogue_filter_has_the_functions_taps():
    for name in sigmex.filter_names():
        got = sigmex.filter(name)
        pair = isinstance(got, tuple)
        expected = call_module("sigmex_filter", name, nlhs=2 if pair else 1)
        for g, e in zip(got if pair else (got,), expected):
            assert g.ndim == 1 and g.flags.writeable
            assert_same_bits(g, e.ravel())
    f1, f2 = sigmex.filter("bior3.5")
    r1, r2 = sigmex.filter("rbio3.5")
    assert_same_bits(f1, r2)
    assert_same_bits(f2, r1)


def _report_fields(report):
    """A report as the Octave function's struct reads in Python: numbers as floats."""
    out = {}
    for k, v in dataclasses.asdict(report).items():
        out[k] = v if isinstance(v, (bool, str)) else np.asarray(v, dtype=np.float64).ravel()
    return out


ROUNDED_DB2 = [0.48, 0.84, 0.22, -0.13]
FILTERS = [
    ("db4", (DB4,)), ("haar", (sigmex.filter("haar"),)), ("sym8", (sigmex.filter("sym8"),)),
    ("coif3", (sigmex.filter("coif3"),)), ("rounded", (ROUNDED_DB2,)),
    ("matrix", (np.reshape(sigmex.filter("db3"), (2, 3)),)), ("nan", ([0.5, np.nan],)),
    ("bior2.2", sigmex.filter("bior2.2")), ("rbio4.4", sigmex.filter("rbio4.4")),
    ("even pair", ([0.0, 2 ** -0.5, 2 ** -0.5], [2 ** -0.5, 2 ** -0.5])),
    ("no pair", ([1.0, 2.0, 1.0], [0.5, 0.5, 0.5])),
]


@pytest.mark.parametrize("filters", [f for _, f in FILTERS], ids=[n for n, _ in FILTERS])
def test_filter_reports_equal_the_functions(filters):
    expected = call_module("sigmex_check_filter", *[np.asarray(f, dtype=float) for f in filters])[0]
    got = _report_fields(sigmex.check_filter(*filters))
    assert list(got) == list(expected)
    for k, e in expected.items():
        if isinstance(e, (bool, str)):
            assert got[k] == e, k
        else:
            assert_same_bits(got[k], e.ravel())


def _values(rng, n):
    w = rng.standard_normal(n) * 3
    w[:4] = [0.0, -0.0, np.nan, 2.0]
    return w


def test_thresholds_equal_the_function_value_by_value():
    rng = np.random.default_rng(1)
    w = _values(rng, 60).reshape(3, 4, 5)
    per_value = np.abs(rng.standard_normal((3, 4, 5)))
    per_value[0, 0, 3] = 2.0  # a value equal to its threshold goes
    per_row = np.abs(rng.standard_normal((3, 1, 5)))
    for kind in ("soft", "hard", "S", "h"):
        for t in (1.5, 0.0, np.inf, per_value, per_row):
            expected = call_module("sigmex_threshold", w.ravel(),
                                   np.broadcast_to(t, w.shape).ravel() if np.ndim(t) else t,
                                   kind)[0]
            got = sigmex.threshold(w, t, kind)
            assert got.shape == w.shape
            assert_same_bits(got.ravel(), expected.ravel())
    assert_same_bits(sigmex.threshold(w[:, ::2, 1], 1.0), sigmex.threshold(w[:, ::2, 1].copy(), 1.0))


SETS = {
    "odd": lambda rng: rng.standard_normal(101),
    "even": lambda rng: rng.standard_normal((8, 16)) * 4,
    "sparse": lambda rng: np.concatenate([rng.standard_normal(500) * 0.1, [40.0, -60.0]]),
    "one": lambda rng: np.array([2.5]),
    "empty": lambda rng: np.zeros(0),
    "nan": lambda rng: np.array([1.0, np.nan, 2.0]),
    "inf": lambda rng: np.array([1.0, np.inf, 2.0]),
    "zeros": lambda rng: np.zeros(8),
}


@pytest.mark.parametrize("name", sorted(SETS))
def test_noise_levels_and_rules_equal_the_functions(name):
    d = SETS[name](np.random.default_rng(2))
    flat = d.ravel()  # every value in C order is one set
    assert_same_bits(sigmex.noise_level(d), call_module("sigmex_noise_level", flat)[0].item())
    for rule in ("universal", "sure", "bayes", "SURE"):
        for sigma in (None, 0.0, 0.7, np.inf):
            extra = () if sigma is None else (sigma,)
            expected = call_module("sigmex_threshold_value", flat, rule, *extra)[0].item()
            assert_same_bits(sigmex.threshold_value(d, rule, sigma), expected)


def test_levels_and_thresholds_per_slice():
    d = np.random.default_rng(3).standard_normal((6, 3, 10))
    levels = sigmex.noise_level(d, axis=0)
    values = sigmex.threshold_value(d, "bayes", axis=0)
    assert levels.shape == values.shape == (3, 10)
    for i, j in np.ndindex(3, 10):
        assert_same_bits(levels[i, j], call_module("sigmex_noise_level", d[:, i, j])[0].item())
        assert_same_bits(values[i, j],
                         call_module("sigmex_threshold_value", d[:, i, j], "bayes")[0].item())


# (keywords of denoise, the same as the function's name-value pairs)
OPTIONS = [
    {},
    {"method": "bayes", "transform": "decimated"},
    {"method": "universal", "threshold": "hard", "mode": "periodization"},
    {"method": "SURE", "level": 2, "sigma": 0.3},
    {"method": "ebayes", "mode": "Smooth"},
    {"method": "bayes", "transform": "decimated", "mode": "antireflect", "level": 0},
    {"transform": "ti", "level": 9},  # level >= J: the signal unchanged
    {"method": "ebayes"},
    {"method": "EBayes", "transform": "decimated", "threshold": "hard", "level": 3},
    {"method": "bayes", "extension": "periodic"},
    {"transform": "decimated", "threshold": "hard", "extension": "Symmetric"},
]


def _pairs(options):
    out = []
    for k, v in options.items():
        out += [k, float(v) if isinstance(v, int) else v]
    return out


@pytest.mark.parametrize("options", OPTIONS, ids=[str(o) for o in OPTIONS])
@pytest.mark.parametrize("n", [1, 3, 100, 128, 1025])
def test_each_signal_is_denoised_as_by_the_function(options, n):
    rng = np.random.default_rng(n)
    x = np.sin(np.arange(n) / 7.0) + 0.3 * rng.standard_normal((3, 2, n))
    x[0, 1, min(5, n - 1)] = np.nan  # that signal comes out all NaN
    y, sigma = sigmex.denoise(x, "sym4", axis=-1, return_sigma=True, **options)
    x0 = np.moveaxis(x, -1, 0)  # the same signals along axis 0, on two threads
    y0, sigma0 = sigmex.denoise(x0, sigmex.filter("sym4"), axis=0, workers=2,
                                return_sigma=True, **options)
    assert_same_bits(np.moveaxis(y0, 0, -1), y)
    assert_same_bits(sigma0, sigma)
    for i, j in np.ndindex(3, 2):
        ey, es = call_module("sigmex_denoise", x[i, j], "sym4", *_pairs(options), nlhs=2)
        assert_same_bits(y[i, j], ey.ravel())
        assert_same_bits(sigma[i, j], es.item())


IMAGE_OPTIONS = [{}, {"method": "bayes"}, {"method": "ebayes", "sigma": 0.8},
                 {"method": "universal", "threshold": "hard", "extension": "periodic", "level": 2},
                 {"method": "sure", "mode": "reflect", "level": 1},
                 {"method": "ebayes", "threshold": "hard", "mode": "periodization"}]


@pytest.mark.parametrize("options", IMAGE_OPTIONS, ids=[str(o) for o in IMAGE_OPTIONS])
def test_each_image_is_denoised_as_by_the_function(options):
    rng = np.random.default_rng(4)
    x = rng.standard_normal((20, 2, 30))  # images in axes (0, 2)
    y, sigma = sigmex.denoise(x, DB4, transform="2d", axes=(0, 2), workers=2,
                              return_sigma=True, **options)
    assert y.shape == x.shape and sigma.shape == (2,)
    for b in range(2):
        ey, es = call_module("sigmex_denoise", x[:, b, :], DB4, "transform", "2d",
                             *_pairs(options), nlhs=2)
        assert_same_bits(y[:, b, :], ey)
        assert_same_bits(sigma[b], es.item())


def test_one_signal_gives_one_noise_level_and_empty_input_an_empty_result():
    y, sigma = sigmex.denoise(np.ones(64), "haar", return_sigma=True)
    assert y.shape == (64,) and isinstance(sigma, float) and sigma == 0.0
    y, sigma = sigmex.denoise(np.zeros((2, 0)), "haar", return_sigma=True)
    assert y.shape == (2, 0) and np.isnan(sigma).all()


x8 = np.ones(8)
# (python call, function, its inputs, outputs requested)
BAD = [
    (lambda: s.filter("db99"), "sigmex_filter", ("db99",), 1),
    (lambda: s.filter("x" * 70), "sigmex_filter", ("x" * 70,), 1),
    (lambda: s.filter(4), "sigmex_filter", (np.array(4.0),), 1),
    (lambda: s.check_filter([]), "sigmex_check_filter", (np.zeros(0),), 1),
    (lambda: s.check_filter(DB4, []), "sigmex_check_filter", (DB4, np.zeros(0)), 1),
    (lambda: s.check_filter(np.ones(2049)), "sigmex_check_filter", (np.ones(2049),), 1),
    (lambda: s.check_filter(DB4, np.ones((2049, 1))), "sigmex_check_filter",
     (DB4, np.ones((2049, 1))), 1),
    (lambda: s.threshold(x8, [1.0, 2.0]), "sigmex_threshold", (x8, np.array([1.0, 2.0])), 1),
    (lambda: s.threshold(x8, -1.0), "sigmex_threshold", (x8, -1.0), 1),
    (lambda: s.threshold(x8, np.nan), "sigmex_threshold", (x8, np.nan), 1),
    (lambda: s.threshold(x8, 1.0, "medium"), "sigmex_threshold", (x8, 1.0, "medium"), 1),
    (lambda: s.threshold(x8, 1.0, 2.0), "sigmex_threshold", (x8, 1.0, 2.0), 1),
    (lambda: s.threshold_value(x8, "minimax"), "sigmex_threshold_value", (x8, "minimax"), 1),
    (lambda: s.threshold_value(x8, "sure", -1.0), "sigmex_threshold_value", (x8, "sure", -1.0), 1),
    (lambda: s.threshold_value(x8, "sure", np.nan), "sigmex_threshold_value", (x8, "sure", np.nan), 1),
    (lambda: s.threshold_value(x8, "sure", [1.0, 2.0]), "sigmex_threshold_value",
     (x8, "sure", np.array([1.0, 2.0])), 1),
    (lambda: s.denoise(x8, "db99"), "sigmex_denoise", (x8, "db99"), 1),
    (lambda: s.denoise(x8, "bior2.2"), "sigmex_denoise", (x8, "bior2.2"), 1),
    (lambda: s.denoise(x8, []), "sigmex_denoise", (x8, np.zeros(0)), 1),
    (lambda: s.denoise(x8, np.ones(2049)), "sigmex_denoise", (x8, np.ones(2049)), 1),
    (lambda: s.denoise(x8, "haar", method="minimax"), "sigmex_denoise",
     (x8, "haar", "method", "minimax"), 1),
    (lambda: s.denoise(x8, "haar", threshold="s"), "sigmex_denoise", (x8, "haar", "threshold", "s"), 1),
    (lambda: s.denoise(x8, "haar", level=1.5), "sigmex_denoise", (x8, "haar", "level", 1.5), 1),
    (lambda: s.denoise(x8, "haar", level=-1), "sigmex_denoise", (x8, "haar", "level", -1.0), 1),
    (lambda: s.denoise(x8, "haar", level=65), "sigmex_denoise", (x8, "haar", "level", 65.0), 1),
    (lambda: s.denoise(x8, "haar", transform="3d"), "sigmex_denoise", (x8, "haar", "transform", "3d"), 1),
    (lambda: s.denoise(x8, "haar", extension="zero"), "sigmex_denoise",
     (x8, "haar", "extension", "zero"), 1),
    (lambda: s.denoise(x8, "haar", mode="sp1"), "sigmex_denoise", (x8, "haar", "mode", "sp1"), 1),
    (lambda: s.denoise(x8, "haar", mode=2), "sigmex_denoise", (x8, "haar", "mode", 2.0), 1),
    (lambda: s.denoise(np.ones((8, 8)), "haar", transform="2d", mode="zero", extension="periodic"),
     "sigmex_denoise",
     (np.ones((8, 8)), "haar", "transform", "2d", "mode", "zero", "extension", "periodic"), 1),
    (lambda: s.denoise(x8, "haar", mode="zero", extension="periodic"), "sigmex_denoise",
     (x8, "haar", "mode", "zero", "extension", "periodic"), 1),
    (lambda: s.denoise(x8, "haar", sigma=np.inf), "sigmex_denoise", (x8, "haar", "sigma", np.inf), 1),
    (lambda: s.denoise(x8, "haar", sigma=-0.5), "sigmex_denoise", (x8, "haar", "sigma", -0.5), 1),
    (lambda: s.denoise(np.zeros((1, 40000)), "haar", transform="2d", extension="symmetric"),
     "sigmex_denoise", (np.zeros((1, 40000)), "haar", "transform", "2d", "extension", "symmetric"),
     1),
]


@pytest.mark.parametrize("index", range(len(BAD)))
def test_bad_input_raises_the_functions_error(index):
    assert_raises_as_the_module(*BAD[index])


@pytest.mark.parametrize("call, message", [
    (lambda: s.check_filter(DB4 + 1j), "requires argument 1 to be a non-empty real filter"),
    (lambda: s.threshold(x8 + 1j, 1.0), "requires W to be a real full double array"),
    (lambda: s.threshold(x8, 1j), "requires T to be a real full double array"),
    (lambda: s.noise_level(x8 * 1j), "requires D to be a real full double array"),
    (lambda: s.threshold_value(x8, "sure", 1j), "requires SIGMA to be a real scalar"),
    (lambda: s.denoise(x8 + 1j, "haar"), "requires X to be a real full double array"),
    (lambda: s.denoise(x8, DB4 + 1j), "requires the filter as a name"),
])
def test_complex_input_is_a_type_error_with_the_functions_text(call, message):
    with pytest.raises(TypeError, match=message):
        call()


def test_a_pair_or_a_matrix_is_not_one_filter_for_denoise():
    for wavelet in (sigmex.filter("bior1.1"), sigmex.filter("bior2.2"), np.ones((2, 4))):
        with pytest.raises(sigmex.Error, match="requires the filter as a name"):
            sigmex.denoise(x8, wavelet)
    with pytest.raises(ValueError):
        sigmex.threshold(np.ones((2, 3)), np.ones((3, 2)))  # same count, shapes that do not broadcast


def test_every_toolbox_function_names_its_octave_function():
    for func, name in sigmex.FUNCTIONS.items():
        doc = getattr(sigmex, func).__doc__
        assert "``%s``" % name in doc and ">>>" in doc
