"""sigmex.denoise at any length in every boundary mode, against PyWavelets 1.1 with the same
filters: the decimated denoiser is wavedec, each level's details soft-thresholded, waverec; the
translation-invariant one the mean of that over the signal delayed by 0 .. 2^min(levels, 6) - 1
samples (pywt.pad's extension before it, or a circular delay for periodization). PyWavelets
is given sigmex's taps (its own tables of some filters differ in the last digits)."""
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


DB4 = _wavelet("db4")


def _signal(n, seed):
    rng = np.random.default_rng(seed)
    t = np.arange(1, n + 1) / n
    return 4 * np.sin(4 * np.pi * t) + 3 * t - np.sign(t - 0.3) + SIGMA * rng.standard_normal(n)


def _levels(n, coarse):
    return max(math.ceil(math.log2(n)) - coarse, 0)


def _pywt_decimated(z, n, levels, mode):
    """wavedec, the universal threshold of n values on every detail (soft), waverec."""
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")  # levels beyond dwt_max_level warn
        c = pywt.wavedec(z, DB4, mode=mode, level=levels)
    t = SIGMA * math.sqrt(2 * math.log(n))
    c[1:] = [pywt.threshold(d, t, "soft") for d in c[1:]]
    return pywt.waverec(c, DB4, mode=mode)[:len(z)]


def _pywt_spun(x, levels, mode):
    n = x.size
    total = np.zeros(n)
    shifts = 1 << min(levels, 6)
    for s in range(shifts):
        if mode == "periodization":
            total += np.roll(_pywt_decimated(np.roll(x, s), n, levels, mode), -s)
        else:
            # One value padded after and dropped: pywt.pad's 'smooth' and 'antisymmetric'
            # fail on a side without padding.
            z = pywt.pad(x, (s, 1), mode)[:-1]
            total += _pywt_decimated(z, n, levels, mode)[s:s + n]
    return total / shifts


# (length, coarse level): odd and even, a power of two and one more, deep on the short ones.
CASES = [(2, 0), (3, 0), (17, 0), (100, 4), (1000, 4), (1025, 4), (512, 4)]


@pytest.mark.parametrize("mode", MODES)
@pytest.mark.parametrize("n, coarse", CASES)
def test_decimated_is_wavedec_threshold_waverec(mode, n, coarse):
    x = _signal(n, n)
    got = sigmex.denoise(x, "db4", method="universal", transform="decimated", mode=mode,
                         level=coarse, sigma=SIGMA)
    np.testing.assert_allclose(got, _pywt_decimated(x, n, _levels(n, coarse), mode),
                               rtol=0, atol=1e-12)


@pytest.mark.parametrize("mode", MODES)
@pytest.mark.parametrize("n, coarse", [(3, 0), (100, 4), (1000, 4)])
def test_translation_invariant_is_the_mean_over_delays(mode, n, coarse):
    x = _signal(n, n + 1)
    got = sigmex.denoise(x, "db4", method="universal", mode=mode, level=coarse, sigma=SIGMA)
    np.testing.assert_allclose(got, _pywt_spun(x, _levels(n, coarse), mode), rtol=0, atol=1e-12)


def test_noise_level_comes_from_the_finest_details_of_the_mode():
    x = _signal(1000, 5)
    for mode in MODES:
        _, sigma = sigmex.denoise(x, "sym8", mode=mode, return_sigma=True)
        d = pywt.dwt(x, _wavelet("sym8"), mode=mode)[1]
        assert sigma == pytest.approx(np.median(np.abs(d)) / 0.6745, rel=1e-13)


def test_without_a_mode_powers_of_two_keep_the_periodic_transforms():
    # At 2^J the periodic transforms: the circular shift of the periodization mode by
    # len(taps)/2 - 1 samples, so cycle spinning over all shifts agrees up to rounding and the
    # thresholds, which the shift table takes from all shifts at once (universal: the same).
    x = _signal(256, 9)
    shift_table = sigmex.denoise(x, "db4", method="universal", level=4, sigma=SIGMA)
    spun = sigmex.denoise(x, "db4", method="universal", level=4, sigma=SIGMA,
                          mode="periodization")
    np.testing.assert_allclose(shift_table, spun, rtol=0, atol=1e-12)
    # Other lengths: the symmetric mode.
    y = x[:200]
    assert np.array_equal(sigmex.denoise(y, "db4", method="ebayes"),
                          sigmex.denoise(y, "db4", method="ebayes", mode="symmetric"))


def test_quality_at_a_length_that_is_not_a_power_of_two():
    n = 2000
    t = np.arange(1, n + 1) / n
    f = np.sqrt(t * (1 - t)) * np.sin(2 * np.pi * 1.05 / (t + 0.05))
    f *= 7 / f.std()
    y = f + np.random.default_rng(1).standard_normal(n)
    for mode in MODES:
        for transform in ("ti", "decimated"):
            g = sigmex.denoise(y, "sym8", method="ebayes", transform=transform, mode=mode)
            assert np.sqrt(np.mean((g - f) ** 2)) < 0.45, (mode, transform)


@pytest.mark.parametrize("n", [1000, 1024])
@pytest.mark.parametrize("extension, pad", [("symmetric", "symmetric"), ("periodic", "wrap")])
def test_extension_keeps_the_extended_signal_on_the_periodic_transforms(n, extension, pad):
    # As before the modes: the signal extended to 1024 values, centred, through circ_split or
    # the shift table, cut back; at 1024 the signal itself, the same as without a mode.
    x = _signal(n, 13)
    left = (1024 - n) // 2
    z = np.pad(x, (left, 1024 - n - left), mode=pad)
    h = sigmex.filter("db4")
    L, D = 4, 6
    sigma = sigmex.noise_level(sigmex.circ_split(z, 9, h)[512:])
    w = sigmex.circ_split(z, L, h)
    for j in range(L, L + D):
        d = w[2 ** j:2 ** (j + 1)]
        d[:] = sigmex.threshold(d, sigmex.threshold_value(d, "sure", sigma))
    t = sigmex.shift_split(z, L, h)
    for c in range(1, D + 1):
        t[c] = sigmex.threshold(t[c], sigmex.threshold_value(t[c], "sure", sigma), "hard")
    for transform, threshold, old in (("decimated", "soft", sigmex.circ_join(w, L, h)),
                                      ("ti", "hard", sigmex.shift_join(t, h))):
        y, s = sigmex.denoise(x, "db4", transform=transform, threshold=threshold,
                              extension=extension, return_sigma=True)
        assert s == sigma
        np.testing.assert_array_equal(y, old[left:left + n])
        if n == 1024:
            np.testing.assert_array_equal(y, sigmex.denoise(x, "db4", transform=transform,
                                                            threshold=threshold))


def test_mode_and_extension_together_are_refused_for_a_signal():
    with pytest.raises(sigmex.Error) as e:
        sigmex.denoise(np.ones(1000), "db4", mode="symmetric", extension="symmetric")
    assert e.value.identifier == "sigmex:sigmex_denoise:modeAndExtensionOfSignal"
    assert str(e.value) == "sigmex_denoise takes 'mode' or 'extension' for a signal, not both"
