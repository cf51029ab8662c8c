"""Denoising quality of sigmex_denoise against scikit-image's denoise_wavelet on the four test
signals of Donoho and Johnstone; writes the "Denoising" section of bench/RESULTS.md.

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

N = 2048
LOG2N = 11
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


def test_signal(make):
    """The signal at t_i = i/n, i = 1..n, scaled to standard deviation 7 (ddof = 0)."""
    f = make(np.arange(1, N + 1) / N)
    return f * (SNR / f.std())


def observations(f):
    """f in white Gaussian noise of standard deviation 1, one copy per seed."""
    return np.stack([f + np.random.default_rng(seed).standard_normal(N) for seed in SEEDS])


def median_rmse(estimates, f):
    return float(np.median([np.sqrt(np.mean((e - f) ** 2)) for e in estimates]))


def sigmex(program, ys, rule, transform):
    out = subprocess.run([program, WAVELET, rule, transform, "default", str(N)],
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


def measure(program):
    coarse = int(subprocess.run([program, "--default-level", WAVELET, str(N)], stdout=subprocess.PIPE,
                                check=True, text=True).stdout)
    levels = LOG2N - coarse
    rows = {}
    for name, make in SIGNALS:
        f = test_signal(make)
        ys = observations(f)
        row = {"noisy": median_rmse(ys, f)}
        for rule in ("sure", "bayes", "universal", "ebayes"):
            for transform in ("ti", "decimated"):
                row[f"sigmex {transform} {rule}"] = median_rmse(sigmex(program, ys, rule, transform), f)
        for method in ("BayesShrink", "VisuShrink"):
            row[f"skimage {method}"] = median_rmse(scikit(ys, method, levels), f)
        row["skimage BayesShrink, default levels"] = median_rmse(scikit(ys, "BayesShrink", None), f)
        row["skimage BayesShrink, cycle-spun"] = median_rmse(scikit_cycle_spun(ys, levels), f)
        rows[name] = row
    default_levels = max(pywt.dwt_max_level(N, pywt.Wavelet(WAVELET).dec_len) - 3, 1)
    return {"coarse_level": coarse, "levels": levels, "skimage_default_levels": default_levels,
            "skimage": skimage.__version__, "rows": rows}


def section(results):
    levels, coarse = results["levels"], results["coarse_level"]
    lines = [
        "## Denoising",
        "",
        f"Donoho and Johnstone's Blocks, Bumps, HeaviSine and Doppler at n = {N}, t_i = i/n",
        "(i = 1..n), each scaled to standard deviation 7 (population, ddof = 0) and observed in white",
        "Gaussian noise of standard deviation 1 (signal-to-noise ratio std(f)/sigma = 7), noise seeds",
        f"0..{len(SEEDS) - 1} (numpy.random.default_rng). Each entry is the median over the seeds of",
        "RMSE = sqrt(mean((estimate - f)^2)); the noisy data have RMSE 1. Both sides use sym8, soft",
        f"thresholding and {levels} levels, and estimate the noise level from their own finest details:",
        f"sigmex_denoise(y, 'sym8', 'transform', 'ti' or 'decimated') with its defaults (SURE, coarse",
        f"level {coarse}), against skimage.restoration.denoise_wavelet(y, wavelet='sym8', mode='soft',",
        f"method='BayesShrink', wavelet_levels={levels}) (scikit-image {results['skimage']}). scikit-image",
        "has no SURE; BayesShrink, also one data-driven threshold per level, is the closest method and",
        "the stronger of its two. Ratio = sigmex / scikit-image; the target is the largest ratio allowed.",
        "",
        "| Signal | sigmex TI SURE | sigmex decimated SURE | skimage BayesShrink | TI ratio | Target | Met "
        "| Decimated ratio | Target | Met |",
        "|---|---|---|---|---|---|---|---|---|---|",
    ]
    met = total = 0
    for name, row in results["rows"].items():
        peer = row["skimage BayesShrink"]
        cells = [name, f"{row['sigmex ti sure']:.4f}", f"{row['sigmex decimated sure']:.4f}", f"{peer:.4f}"]
        for key, target in (("sigmex ti sure", TI_TARGET), ("sigmex decimated sure", DECIMATED_TARGET)):
            ratio = row[key] / peer
            ok = ratio <= target
            met += ok
            total += 1
            cells += [f"{ratio:.2f}", f"<= {target:.2f}", "yes" if ok else "no"]
        lines.append("| " + " | ".join(cells) + " |")
    lines += ["", f"Denoising targets met: {met} of {total}.", "",
              "Like for like, without targets (median RMSE; scikit-image's default levels are "
              f"max(dwt_max_level - 3, 1) = {results['skimage_default_levels']} here):", "",
              "| Signal | sigmex TI Bayes | sigmex decimated Bayes | skimage BayesShrink | skimage BayesShrink, "
              "default levels | sigmex TI universal | sigmex decimated universal | skimage VisuShrink |",
              "|---|---|---|---|---|---|---|---|"]
    keys = ("sigmex ti bayes", "sigmex decimated bayes", "skimage BayesShrink",
            "skimage BayesShrink, default levels", "sigmex ti universal", "sigmex decimated universal",
            "skimage VisuShrink")
    for name, row in results["rows"].items():
        lines.append("| " + " | ".join([name] + [f"{row[k]:.4f}" for k in keys]) + " |")
    lines += ["", ebayes_section(results)]
    return "\n".join(lines)


def ebayes_section(results):
    """The empirical Bayes method against BayesShrink, plain and cycle-spun."""
    lines = [
        "Empirical Bayes (sigmex_denoise(y, 'sym8', 'method', 'ebayes', 'transform', 'ti' or",
        "'decimated'): posterior medians under an atom at 0 and a Laplace prior of scale 0.5, the",
        "weight fitted per level by marginal maximum likelihood) against BayesShrink made",
        f"translation-invariant by skimage.restoration.cycle_spin over {SHIFTS} shifts",
        f"(max_shifts={SHIFTS - 1}) and plain BayesShrink, the same data, levels and noise estimates:",
        "",
        "| Signal | sigmex TI ebayes | skimage BayesShrink, cycle-spun | TI ratio | Target | Met "
        "| sigmex decimated ebayes | skimage BayesShrink | Decimated ratio | Target | Met |",
        "|---|---|---|---|---|---|---|---|---|---|---|",
    ]
    met = total = 0
    for name, row in results["rows"].items():
        cells = [name]
        for key, peer_key, target in (
                ("sigmex ti ebayes", "skimage BayesShrink, cycle-spun", EBAYES_TI_TARGET),
                ("sigmex decimated ebayes", "skimage BayesShrink", EBAYES_DECIMATED_TARGET)):
            ratio = row[key] / row[peer_key]
            ok = ratio <= target
            met += ok
            total += 1
            cells += [f"{row[key]:.4f}", f"{row[peer_key]:.4f}", f"{ratio:.2f}",
                      f"<= {target:.2f}", "yes" if ok else "no"]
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
