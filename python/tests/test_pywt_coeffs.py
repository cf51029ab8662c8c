"""sigmex.pywt's coefficient packing and decomposition shapes against PyWavelets 1.1, on
PyWavelets' own wavedec, wavedec2, wavedecn and swt output: the same arrays, slices and
shapes; round trips back to the coefficients; and the errors."""
import warnings

import numpy as np
import pytest

import sigmex.pywt as sp

pywt = pytest.importorskip("pywt")

RNG = np.random.default_rng(11)


def decompositions():
    """(label, coefficients, axes, output format) from PyWavelets' transforms."""
    x1, x2, x3 = RNG.standard_normal(37), RNG.standard_normal((19, 24)), \
        RNG.standard_normal((9, 12, 10))
    return [
        ("wavedec", pywt.wavedec(x1, "db2", level=3), None, "wavedec"),
        ("wavedec float32", pywt.wavedec(x1.astype(np.float32), "haar"), None, "wavedec"),
        ("wavedec complex", pywt.wavedec(x1 + 1j * x1[::-1], "sym3", "periodization"), None,
         "wavedec"),
        ("wavedec level 0", pywt.wavedec(x1, "db1", level=0), None, "wavedec"),
        ("wavedec2", pywt.wavedec2(x2, "bior2.2", level=2), None, "wavedec2"),
        ("wavedec2 axes", pywt.wavedec2(x3, "db1", level=2, axes=(0, 2)), (0, 2), "wavedec2"),
        ("wavedecn", pywt.wavedecn(x3, "db2", level=2), None, "wavedecn"),
        ("wavedecn one axis", pywt.wavedecn(x2, "coif1", level=2, axes=(1,)), (1,), "wavedecn"),
        ("wavedecn mixed", pywt.wavedecn(x3, ["db1", "db3", "haar"], mode="zero", level=1),
         None, "wavedecn"),
    ]


with warnings.catch_warnings():
    warnings.simplefilter("ignore")  # levels deeper than useful on the small 3-D array
    CASES = decompositions()


def same_slices(a, b):
    assert type(a) is type(b)
    if isinstance(a, dict):
        assert list(a) == list(b)
        for k in a:
            same_slices(a[k], b[k])
    elif isinstance(a, (list, tuple)):
        assert len(a) == len(b)
        for u, v in zip(a, b):
            same_slices(u, v)
    else:
        assert a == b


def same_coeffs(a, b):
    assert type(a) is type(b)
    if isinstance(a, dict):
        assert sorted(a) == sorted(b)
        for k in a:
            same_coeffs(a[k], b[k])
    elif isinstance(a, (list, tuple)):
        assert len(a) == len(b)
        for u, v in zip(a, b):
            same_coeffs(u, v)
    else:
        assert a.dtype == b.dtype and a.shape == b.shape and np.array_equal(a, b)


@pytest.mark.parametrize("label, coeffs, axes, form", CASES, ids=[c[0] for c in CASES])
@pytest.mark.parametrize("padding", [0, np.nan, -1.5, None])
def test_coeffs_to_array_and_back(label, coeffs, axes, form, padding):
    def pack(module):
        try:
            return module.coeffs_to_array(coeffs, padding=padding, axes=axes)
        except ValueError as e:
            return type(e)

    ours, theirs = pack(sp), pack(pywt)
    if theirs is ValueError:
        assert ours is not None and not isinstance(ours, tuple)
        return
    arr, slices = ours
    assert arr.dtype == theirs[0].dtype and np.array_equal(arr, theirs[0], equal_nan=True)
    same_slices(slices, theirs[1])
    same_coeffs(sp.array_to_coeffs(arr, slices, output_format=form),
                pywt.array_to_coeffs(theirs[0], theirs[1], output_format=form))
    same_coeffs(sp.array_to_coeffs(arr, slices, output_format=form), coeffs)


@pytest.mark.parametrize("label, coeffs, axes, form", CASES, ids=[c[0] for c in CASES])
def test_ravel_coeffs_and_back(label, coeffs, axes, form):
    arr, slices, shapes = sp.ravel_coeffs(coeffs, axes=axes)
    theirs = pywt.ravel_coeffs(coeffs, axes=axes)
    assert arr.dtype == theirs[0].dtype and np.array_equal(arr, theirs[0])
    same_slices(slices, theirs[1])
    same_slices(shapes, theirs[2])
    same_coeffs(sp.unravel_coeffs(arr, slices, shapes, output_format=form), coeffs)
    same_coeffs(sp.unravel_coeffs(arr, slices, shapes, output_format=form),
                pywt.unravel_coeffs(*theirs, output_format=form))
    assert sp.wavedecn_size(coeffs if form == "wavedecn" else
                            pywt.unravel_coeffs(*theirs)) == arr.size


def test_stationary_coefficients_ravel_and_back():
    x = RNG.standard_normal(32)
    for coeffs, form in ((pywt.swt(x, "db2", level=3, trim_approx=True), "swt"),
                         (pywt.swt2(RNG.standard_normal((8, 16)), "haar", 2, trim_approx=True),
                          "swt2"),
                         (pywt.swtn(RNG.standard_normal((8, 8, 4)), "haar", 2, trim_approx=True),
                          "swtn")):
        packed = sp.ravel_coeffs(coeffs)
        assert np.array_equal(packed[0], pywt.ravel_coeffs(coeffs)[0])
        same_coeffs(sp.unravel_coeffs(*packed, output_format=form),
                    pywt.unravel_coeffs(*pywt.ravel_coeffs(coeffs), output_format=form))


BAD = [
    ("coeffs_to_array", lambda m: m.coeffs_to_array("abc"), ValueError),
    ("coeffs_to_array", lambda m: m.coeffs_to_array([]), ValueError),
    ("coeffs_to_array", lambda m: m.coeffs_to_array([None, np.ones(2)]), ValueError),
    ("coeffs_to_array", lambda m: m.coeffs_to_array([[1, 2], np.ones(2)]), ValueError),
    ("coeffs_to_array", lambda m: m.coeffs_to_array([np.ones(2), 5]), ValueError),
    ("coeffs_to_array", lambda m: m.coeffs_to_array([np.ones(2), np.ones((2, 2))]), ValueError),
    ("coeffs_to_array", lambda m: m.coeffs_to_array([np.ones((2, 2)), (np.ones((2, 2)),) * 2]),
     ValueError),
    ("coeffs_to_array", lambda m: m.coeffs_to_array([np.ones((2, 2)),
                                                     (np.ones((2, 2)), None, np.ones((2, 2)))]),
     ValueError),
    ("coeffs_to_array", lambda m: m.coeffs_to_array([np.ones((2, 2)), {"d": np.ones((2, 2))}]),
     ValueError),
    ("coeffs_to_array", lambda m: m.coeffs_to_array([np.ones((2, 2)), {"d": np.ones((2, 2))}],
                                                    axes=(0, 1)), ValueError),
    ("coeffs_to_array", lambda m: m.coeffs_to_array(pywt.wavedec(np.ones((8, 8)), "haar",
                                                                 axis=0), axes=(0,)), ValueError),
    ("coeffs_to_array", lambda m: m.coeffs_to_array([np.ones(2), {"x": np.ones(2)}]), KeyError),
    ("coeffs_to_array", lambda m: m.coeffs_to_array(
        [np.ones(2), {"d": np.ones(2), "c": np.ones(2)}]), ValueError),
    ("array_to_coeffs", lambda m: m.array_to_coeffs(np.ones(4), []), ValueError),
    ("array_to_coeffs", lambda m: m.array_to_coeffs(
        *m.coeffs_to_array([np.ones(2), np.ones(2)]), output_format="x"), ValueError),
    ("ravel_coeffs", lambda m: m.ravel_coeffs([np.ones(2), {"d": None}]), ValueError),
    ("unravel_coeffs", lambda m: m.unravel_coeffs(np.ones(4), [], []), ValueError),
    ("unravel_coeffs", lambda m: m.unravel_coeffs(np.ones(4), [slice(4)], []), ValueError),
    ("unravel_coeffs", lambda m: m.unravel_coeffs(np.ones(4), [slice(2), {}], [(2,)]),
     ValueError),
    ("unravel_coeffs", lambda m: m.unravel_coeffs(*m.ravel_coeffs([np.ones(2), np.ones(2)]),
                                                  output_format="x"), ValueError),
    ("wavedecn_size", lambda m: m.wavedecn_size([(2,), {"d": None}]), ValueError),
    ("wavedecn_shapes", lambda m: m.wavedecn_shapes((), "db1"), ValueError),
    ("wavedecn_shapes", lambda m: m.wavedecn_shapes((8, 8), "db1", axes=(0, 0)), ValueError),
    ("wavedecn_shapes", lambda m: m.wavedecn_shapes((8, 8), "db1", axes=(2,)), ValueError),
    ("wavedecn_shapes", lambda m: m.wavedecn_shapes((8, 8), "db1", level=-1), ValueError),
    ("wavedecn_shapes", lambda m: m.wavedecn_shapes((8, 8), ["db1"] * 3), ValueError),
    ("wavedecn_shapes", lambda m: m.wavedecn_shapes((8, 8), "db1", mode=["zero"] * 3),
     ValueError),
    ("wavedecn_shapes", lambda m: m.wavedecn_shapes((8, 8), "db1", mode="foo"), ValueError),
    ("wavedecn_shapes", lambda m: m.wavedecn_shapes((8, 8), "foo"), ValueError),
    ("wavedecn_shapes", lambda m: m.wavedecn_shapes((8, 8), 5), ValueError),
]


@pytest.mark.parametrize("function, call, kind", BAD, ids=[
    "%s-%d" % (b[0], i) for i, b in enumerate(BAD)])
def test_errors_as_pywavelets(function, call, kind):
    for module in (pywt, sp):
        with pytest.raises(kind) as caught:
            call(module)
    if isinstance(caught.value, ValueError):
        assert caught.value.identifier.startswith("sigmex:pywt.")


@pytest.mark.parametrize("shape, wavelet, mode, level, axes", [
    ((64, 32), "db2", "symmetric", 3, (0,)),
    ((64, 32), "db2", "symmetric", None, None),
    ((1001,), "sym8", "periodization", None, None),
    ((1001,), "sym8", "zero", 9, None),
    ((17, 9, 33), ("db1", "db4", "coif2"), ("periodization", "zero", "smooth"), 2, None),
    ((17, 9, 33), ("db1", "db4"), "reflect", None, (-1, 0)),
    ((5, 6), "haar", 5, 0, None),
    ((40, 40), ["bior2.2"], ["sym"], None, (1, 0)),
])
def test_wavedecn_shapes_and_size(shape, wavelet, mode, level, axes):
    with _warnings() as ours_seen:
        ours = sp.wavedecn_shapes(shape, wavelet, mode=mode, level=level, axes=axes)
    with _warnings() as theirs_seen:
        theirs = pywt.wavedecn_shapes(shape, wavelet, mode=mode, level=level, axes=axes)
    same_slices(ours, theirs)
    assert [w.category for w in ours_seen] == [w.category for w in theirs_seen]
    assert sp.wavedecn_size(ours) == pywt.wavedecn_size(theirs)
    data = RNG.standard_normal(shape)
    with _warnings():
        coeffs = pywt.wavedecn(data, wavelet, mode=mode, level=level, axes=axes)
    assert sp.wavedecn_size(coeffs) == pywt.wavedecn_size(coeffs)
    assert [c.shape for c in coeffs[:1]] == [ours[0]]
    for a, b in zip(coeffs[1:], ours[1:]):
        assert {k: v.shape for k, v in a.items()} == b


def _warnings():
    context = warnings.catch_warnings(record=True)

    class Recorder:
        def __enter__(self):
            seen = context.__enter__()
            warnings.simplefilter("always")
            return seen

        def __exit__(self, *exc):
            return context.__exit__(*exc)

    return Recorder()
