"""Denoising quality of sigmex_denoise against scikit-image's denoise_wavelet on the four test
signals of Donoho and Johnstone, at a power-of-two length (sigmex's periodic transforms) and at
one that is not (its filter bank, symmetric extension); writes the "Denoising" section of
bench/RESULTS.md.

Usage: denoise_quality.py PROGRAM RESULTS.md OUT.json
PROGRAM is the denoise_quality program of a sigmex build (bench/compare/denoise_quality.cpp),
which runs the core's denoise_signals, as sigmex_denoise does.
"""
import json
import re
import subprocess
import sys

import numpy as np
import pywt
import skimage
from skimage.restoration import cycle_spin, denoise_wavelet

LENGTHS = (2048, 2000)
SEEDS = range(20)
WAVELET = "sym8"
SNR = 7.0
TI_TARGET = 0.85
DECIMATED_TARGET = 1.0
# Empirical Bayes: translation-invariant against BayesShrink cycle-spun over SHIFTS shifts (the
# fair peer of a translation-invariant denoiser), decimated against plain BayesShrink.
EBAYES_TI_TARGET = 0.95
EBAYES_DECIMATED_TARGET = 1.0
SHIFTS = 64
# wdenoise's defaults: empirical Bayes posterior medians, sym4, min(floor(log2 n), wmaxlev)
# levels of wavedec in dwtmode's 'sym', one noise level from the finest details.
WDENOISE_WAVELET = "sym4"

POS = np.array([.1, .13, .15, .23, .25, .40, .44, .65, .76, .78, .81])


def blocks(t):
    hgt = np.array([4, -5, 3, -4, 5, -4.2, 2.1, 4.3, -3.1, 2.1, -4.2])
    return sum(h * (1 + np.sign(t - p)) / 2 for p, h in zip(POS, hgt))


def bumps(t):
    hgt = np.array([4, 5, 3, 4, 5, 4.2, 2.1, 4.3, 3.1, 5.1, 4.2])
    wth = np.array([.005, .005, .006, .01, .01, .03, .01, .01, .005, .008, .005])
    return sum(h / (1 + np.abs((t - p) / w)) ** 4 for p, h, w in zip(POS, hgt, wth))


def heavisine(t):
    return 4 * np.sin(4 * np.pi * t) - np.sign(t - .3) - np.sign(.72 - t)


def doppler(t):
    return np.sqrt(t * (1 - t)) * np.sin(2 * np.pi * 1.05 / (t + .05))


SIGNALS = (("Blocks", blocks), ("Bumps", bumps), ("HeaviSine", heavisine), ("Doppler", doppler))


def test_signal(make, n):
    """The signal at t_i = i/n, i = 1..n, scaled to standard deviation 7 (ddof = 0)."""
    f = make(np.arange(1, n + 1) / n)
    return f * (SNR / f.std())


def observations(f):
    """f in white Gaussian noise of standard deviation 1, one copy per seed."""
    return np.stack([f + np.random.default_rng(seed).standard_normal(f.size) for seed in SEEDS])


def median_rmse(estimates, f):
    return float(np.median([np.sqrt(np.mean((e - f) ** 2)) for e in estimates]))


def sigmex(program, ys, rule, transform, wavelet=WAVELET, level="default", mode="default"):
    out = subprocess.run([program, wavelet, rule, transform, str(level), str(ys.shape[1]), mode],
                         input=np.ascontiguousarray(ys, dtype=np.float64).tobytes(),
                         stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(out, dtype=np.float64).reshape(ys.shape)


def scikit(ys, method, levels):
    return [denoise_wavelet(y, wavelet=WAVELET, mode="soft", method=method, wavelet_levels=levels)
            for y in ys]


def scikit_cycle_spun(ys, levels):
    options = dict(wavelet=WAVELET, mode="soft", method="BayesShrink", wavelet_levels=levels)
    return [cycle_spin(y, denoise_wavelet, max_shifts=SHIFTS - 1, func_kw=options,
                       channel_axis=None) for y in ys]


def wdenoise_levels(n):
    """wdenoise's default level: min(floor(log2 n), wmaxlev(n, 'sym4')), at least 1."""
    taps = pywt.Wavelet(WDENOISE_WAVELET).dec_len
    return max(1, min(int(np.floor(np.log2(n))), pywt.dwt_max_level(n, taps)))


def measure_length(program, n):
    """The rows of the four signals at n values."""
    log2n = int(np.ceil(np.log2(n)))
    coarse = int(subprocess.run([program, "--default-level", WAVELET, str(n)], stdout=subprocess.PIPE,
                                check=True, text=True).stdout)
    levels = log2n - coarse
    wdenoise = wdenoise_levels(n)
    rows = {}
    for name, make in SIGNALS:
        f = test_signal(make, n)
        ys = observations(f)
        row = {"noisy": median_rmse(ys, f)}
        for rule in ("sure", "bayes", "universal", "ebayes"):
            for transform in ("ti", "decimated"):
                row[f"sigmex {transform} {rule}"] = median_rmse(sigmex(program, ys, rule, transform), f)
        for method in ("BayesShrink", "VisuShrink"):
            row[f"skimage {method}"] = median_rmse(scikit(ys, method, levels), f)
        row["skimage BayesShrink, default levels"] = median_rmse(scikit(ys, "BayesShrink", None), f)
        row["skimage BayesShrink, cycle-spun"] = median_rmse(scikit_cycle_spun(ys, levels), f)
        # The core's filter bank in the symmetric mode is the decomposition wdenoise makes.
        row["wdenoise defaults"] = median_rmse(
            sigmex(program, ys, "ebayes", "decimated", WDENOISE_WAVELET, log2n - wdenoise,
                   "symmetric"), f)
        rows[name] = row
    default_levels = max(pywt.dwt_max_level(n, pywt.Wavelet(WAVELET).dec_len) - 3, 1)
    return {"coarse_level": coarse, "levels": levels, "skimage_default_levels": default_levels,
            "wdenoise_levels": wdenoise, "rows": rows}


def measure(program):
    return {"skimage": skimage.__version__,
            "lengths": {n: measure_length(program, n) for n in LENGTHS}}


def each_row(results):
    """(n, signal, row) over the lengths, then the signals."""
    for n, at in results["lengths"].items():
        for name, row in at["rows"].items():
            yield n, name, row


def one_value(results, key):
    """A setting the same at every length (the levels, the coarse level), else each n's."""
    values = {n: at[key] for n, at in results["lengths"].items()}
    if len(set(values.values())) == 1:
        return str(next(iter(values.values())))
    return ", ".join(f"{v} at n = {n}" for n, v in values.items())


def section(results):
    levels, coarse = one_value(results, "levels"), one_value(results, "coarse_level")
    sizes = " and ".join(f"n = {n}" for n in results["lengths"])
    lines = [
        "## Denoising",
        "",
        f"Donoho and Johnstone's Blocks, Bumps, HeaviSine and Doppler at {sizes}, t_i = i/n",
        "(i = 1..n), each scaled to standard deviation 7 (population, ddof = 0) and observed in white",
        "Gaussian noise of standard deviation 1 (signal-to-noise ratio std(f)/sigma = 7), noise seeds",
        f"0..{len(SEEDS) - 1} (numpy.random.default_rng). Each entry is the median over the seeds of",
        "RMSE = sqrt(mean((estimate - f)^2)); the noisy data have RMSE 1. Both sides use sym8, soft",
        f"thresholding and {levels} levels, and estimate the noise level from their own finest details:",
        "sigmex_denoise(y, 'sym8', 'transform', 'ti' or 'decimated') with its defaults (SURE, coarse",
        f"level {coarse}), against skimage.restoration.denoise_wavelet(y, wavelet='sym8', mode='soft',",
        f"method='BayesShrink', wavelet_levels={levels}) (scikit-image {results['skimage']}). scikit-image",
        "has no SURE; BayesShrink, also one data-driven threshold per level, is the closest method and",
        "the stronger of its two. Ratio = sigmex / scikit-image; the target is the largest ratio allowed.",
        "At n = 2048 sigmex_denoise takes its periodic transforms; at a length that is not a power of",
        "two, its filter bank in the 'symmetric' mode (both without 'mode'), whose 'ti' averages 64",
        "delays. scikit-image (PyWavelets) extends symmetrically at both lengths.",
        "",
        "| Signal | n | sigmex TI SURE | sigmex decimated SURE | skimage BayesShrink | TI ratio | Target "
        "| Met | Decimated ratio | Target | Met |",
        "|---|---|---|---|---|---|---|---|---|---|---|",
    ]
    met = total = 0
    for n, name, row in each_row(results):
        peer = row["skimage BayesShrink"]
        cells = [name, str(n), f"{row['sigmex ti sure']:.4f}", f"{row['sigmex decimated sure']:.4f}",
                 f"{peer:.4f}"]
        for key, target in (("sigmex ti sure", TI_TARGET), ("sigmex decimated sure", DECIMATED_TARGET)):
            ratio = row[key] / peer
            ok = ratio <= target
            met += ok
            total += 1
            cells += [f"{ratio:.2f}", f"<= {target:.2f}", "yes" if ok else "no"]
        lines.append("| " + " | ".join(cells) + " |")
    lines += ["", f"Denoising targets met: {met} of {total}.", "",
              "Like for like, without targets (median RMSE; scikit-image's default levels are "
              f"max(dwt_max_level - 3, 1) = {one_value(results, 'skimage_default_levels')} here):", "",
              "| Signal | n | sigmex TI Bayes | sigmex decimated Bayes | skimage BayesShrink | skimage "
              "BayesShrink, default levels | sigmex TI universal | sigmex decimated universal | skimage "
              "VisuShrink |",
              "|---|---|---|---|---|---|---|---|---|"]
    keys = ("sigmex ti bayes", "sigmex decimated bayes", "skimage BayesShrink",
            "skimage BayesShrink, default levels", "sigmex ti universal", "sigmex decimated universal",
            "skimage VisuShrink")
    for n, name, row in each_row(results):
        lines.append("| " + " | ".join([name, str(n)] + [f"{row[k]:.4f}" for k in keys]) + " |")
    lines += ["", ebayes_section(results)]
    return "\n".join(lines)


def ebayes_section(results):
    """The empirical Bayes method against BayesShrink, plain and cycle-spun."""
    lines = [
        "Empirical Bayes (sigmex_denoise(y, 'sym8', 'method', 'ebayes', 'transform', 'ti' or",
        "'decimated'): posterior medians under an atom at 0 and a Laplace prior of scale 0.5, the",
        "weight fitted per level by marginal maximum likelihood) against BayesShrink made",
        f"translation-invariant by skimage.restoration.cycle_spin over {SHIFTS} shifts",
        f"(max_shifts={SHIFTS - 1}) and plain BayesShrink, the same data, levels and noise estimates.",
        "Beside them, without a target, wdenoise(y) with its defaults (empirical Bayes posterior",
        f"medians, {WDENOISE_WAVELET}, min(floor(log2 n), wmaxlev(n, '{WDENOISE_WAVELET}')) = "
        f"{one_value(results, 'wdenoise_levels')} levels",
        "of wavedec in dwtmode's 'sym', one noise level from the finest details), run as the core's",
        "filter bank in the 'symmetric' mode with those levels (the same values as the Octave",
        "package's wdenoise(y)):",
        "",
        "| Signal | n | sigmex TI ebayes | skimage BayesShrink, cycle-spun | TI ratio | Target | Met "
        "| sigmex decimated ebayes | skimage BayesShrink | Decimated ratio | Target | Met "
        f"| wdenoise defaults ({WDENOISE_WAVELET}) |",
        "|---|---|---|---|---|---|---|---|---|---|---|---|---|",
    ]
    met = total = 0
    for n, name, row in each_row(results):
        cells = [name, str(n)]
        for key, peer_key, target in (
                ("sigmex ti ebayes", "skimage BayesShrink, cycle-spun", EBAYES_TI_TARGET),
                ("sigmex decimated ebayes", "skimage BayesShrink", EBAYES_DECIMATED_TARGET)):
            ratio = row[key] / row[peer_key]
            ok = ratio <= target
            met += ok
            total += 1
            cells += [f"{row[key]:.4f}", f"{row[peer_key]:.4f}", f"{ratio:.2f}",
                      f"<= {target:.2f}", "yes" if ok else "no"]
        cells.append(f"{row['wdenoise defaults']:.4f}")
        lines.append("| " + " | ".join(cells) + " |")
    lines += ["", f"Empirical Bayes targets met: {met} of {total}.", ""]
    return "\n".join(lines)


def splice(path, text):
    """Replaces the Denoising section of the results file (or appends one)."""
    try:
        with open(path) as f:
            old = f.read()
    except FileNotFoundError:
        old = "# sigmex benchmark results\n"
    pattern = re.compile(r"^## Denoising\n.*?(?=^## |\Z)", re.S | re.M)
    new = pattern.sub(lambda _: text, old) if pattern.search(old) else old.rstrip("\n") + "\n\n" + text
    with open(path, "w") as f:
        f.write(new)


def main():
    program, results_md, out_json = sys.argv[1:4]
    results = measure(program)
    with open(out_json, "w") as f:
        json.dump(results, f, indent=1)
    text = section(results)
    splice(results_md, text)
    print(text)


if __name__ == "__main__":
    main()
