"""sigmex.denoise on images of any size in every boundary mode, against PyWavelets 1.1 with the
same filters: wavedec2, H, V and D of each level thresholded on their own, waverec2. PyWavelets
transforms the columns before the rows, sigmex the rows first: the two agree up to rounding."""
import math
import warnings

import numpy as np
import pytest

import sigmex

pywt = pytest.importorskip("pywt")

MODES = ("zero", "constant", "symmetric", "reflect", "periodic", "smooth", "antisymmetric",
         "antireflect", "periodization")
SIGMA = 0.3


def _wavelet(name):
    """PyWavelets' orthogonal bank of sigmex's taps h: rec_lo = h, dec_lo = h reversed."""
    h = sigmex.filter(name)
    signs = (-1.0) ** np.arange(h.size)
    return pywt.Wavelet(name + "-sigmex", filter_bank=[h[::-1], -signs * h, h, signs * h[::-1]])


def _image(rows, cols, seed):
    r, c = np.mgrid[0:rows, 0:cols]
    step = 2.0 * ((r > rows / 3) & (c < 2 * cols / 3))
    return 0.02 * r + step + SIGMA * np.random.default_rng(seed).standard_normal((rows, cols))


def _levels(rows, cols, coarse):
    return max(math.ceil(math.log2(max(rows, cols))) - coarse, 0)


def _pywt_denoised(x, name, mode, levels, method, sigma):
    """wavedec2, each subband soft-thresholded (universal: of x.size values; bayes: its own
    BayesShrink threshold), waverec2; sigma None: from the finest diagonal details."""
    w = _wavelet(name)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")  # levels beyond dwt_max_level warn
        c = pywt.wavedec2(x, w, mode=mode, level=levels)
    if sigma is None:
        sigma = np.median(np.abs(c[-1][2])) / 0.6745
    for k in range(1, len(c)):
        bands = []
        for d in c[k]:
            if method == "universal":
                t = sigma * math.sqrt(2 * math.log(x.size))
            else:
                t = sigmex.threshold_value(d, "bayes", sigma)
            bands.append(pywt.threshold(d, t, "soft"))
        c[k] = tuple(bands)
    return pywt.waverec2(c, w, mode=mode)[:x.shape[0], :x.shape[1]], sigma


# (rows, cols, filter, coarse level): rectangles tall and wide, odd and even, tiny and large.
CASES = [(3, 5, "db2", 1), (17, 40, "db4", 2), (303, 384, "sym4", 4), (64, 64, "db3", 3)]


@pytest.mark.parametrize("mode", MODES)
@pytest.mark.parametrize("rows, cols, name, coarse", CASES)
def test_images_are_wavedec2_thresholds_waverec2(mode, rows, cols, name, coarse):
    x = _image(rows, cols, rows + cols)
    levels = _levels(rows, cols, coarse)
    got = sigmex.denoise(x, name, transform="2d", mode=mode, method="universal", level=coarse,
                         sigma=SIGMA)
    want, _ = _pywt_denoised(x, name, mode, levels, "universal", SIGMA)
    np.testing.assert_allclose(got, want, rtol=0, atol=1e-11)
    got, sigma = sigmex.denoise(x, name, transform="2d", mode=mode, method="bayes", level=coarse,
                                return_sigma=True)
    want, want_sigma = _pywt_denoised(x, name, mode, levels, "bayes", None)
    assert sigma == pytest.approx(want_sigma, rel=1e-12)
    np.testing.assert_allclose(got, want, rtol=0, atol=1e-10)


def test_without_a_mode_any_other_size_is_symmetric_and_extension_keeps_its_square():
    x = _image(300, 200, 1)
    for method in ("sure", "ebayes"):
        got = sigmex.denoise(x, "sym8", transform="2d", method=method)
        assert np.array_equal(got, sigmex.denoise(x, "sym8", transform="2d", method=method,
                                                  mode="symmetric"))
    # The explicit extension: the periodic 2-D transform of the square of side 512, the image
    # centred in it, as before.
    rows = np.arange(512) - (512 - 300) // 2
    cols = np.arange(512) - (512 - 200) // 2
    square = x[np.ix_(rows % 300, cols % 200)]
    y, s = sigmex.denoise(x, "sym8", transform="2d", extension="periodic", return_sigma=True)
    whole, t = sigmex.denoise(square, "sym8", transform="2d", return_sigma=True)
    assert np.array_equal(y, whole[(512 - 300) // 2:][:300, (512 - 200) // 2:][:, :200])
    assert s == t


def test_a_single_value_and_a_long_row():
    y, s = sigmex.denoise(np.array([[2.5]]), "haar", transform="2d", mode="reflect", level=0,
                          return_sigma=True)
    assert y.tolist() == [[2.5]] and math.isnan(s)
    row = _image(1, 40000, 2)  # its square of power-of-two side would be too large
    y = sigmex.denoise(row, "haar", transform="2d", method="universal", sigma=0)
    np.testing.assert_allclose(y, row, rtol=0, atol=1e-12)
