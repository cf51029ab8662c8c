"""Image denoising quality of the Octave package's wdenoise2 against scikit-image's
denoise_wavelet (BayesShrink, plain and cycle-spun); writes the "Denoising of images" section of
bench/RESULTS.md.

Usage: denoise_quality_images.py FOLDER RESULTS.md OUT.json
FOLDER is the octave/ folder of a sigmex build (the package's functions beside its modules);
wdenoise2 runs there in octave-cli (bench/compare/denoise_quality_images.m).

Example: denoise_quality_images.py build/octave bench/RESULTS.md /tmp/images.json
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import warnings

import numpy as np
import skimage
from skimage import data
from skimage.color import rgb2gray
from skimage.metrics import peak_signal_noise_ratio
from skimage.restoration import cycle_spin, denoise_wavelet

SIGMA = 0.1
SEEDS = range(5)
WAVELET = "bior4.4"  # wdenoise2's default, given to scikit-image too
# Circular shifts 0..SPINS of rows and of columns: (SPINS + 1)^2 = 64 denoisings on both sides,
# wdenoise2's 'CycleSpinning' and cycle_spin's max_shifts counting alike.
SPINS = 7
HERE = os.path.dirname(os.path.abspath(__file__))

IMAGES = (("camera", lambda: data.camera() / 255.0),
          ("astronaut (grey)", lambda: rgb2gray(data.astronaut())),
          ("coins", lambda: data.coins() / 255.0))


def observations(f):
    """f in white Gaussian noise of standard deviation SIGMA, one copy per seed."""
    return np.stack([f + SIGMA * np.random.default_rng(seed).standard_normal(f.shape)
                     for seed in SEEDS])


def psnr(f, estimate):
    return peak_signal_noise_ratio(f, estimate, data_range=1.0)


def median_psnr(f, estimates):
    return float(np.median([psnr(f, e) for e in estimates]))


# The outputs of denoise_quality_images.m per image, in its order.
FORMS = ("wdenoise2", "wdenoise2 cycle-spun", "wdenoise2 Mean", "wdenoise2 Mean, cycle-spun")


def octave(folder, ys):
    """wdenoise2 in each of FORMS on each image: (levels, {form: images})."""
    count, rows, cols = ys.shape
    with tempfile.TemporaryDirectory() as work:
        given, taken = os.path.join(work, "in"), os.path.join(work, "out")
        # Octave reads column after column: each image transposed in C order.
        np.ascontiguousarray(ys.transpose(0, 2, 1), dtype=np.float64).tofile(given)
        subprocess.run(["octave-cli", "--no-gui", "--norc", "-q",
                        os.path.join(HERE, "denoise_quality_images.m"), folder, given, taken,
                        str(rows), str(cols), str(count), str(SPINS)], check=True,
                       stdout=subprocess.DEVNULL)
        out = np.fromfile(taken).reshape(count, 1 + len(FORMS) * rows * cols)
    images = out[:, 1:].reshape(count, len(FORMS), cols, rows).transpose(1, 0, 3, 2)
    levels = {int(level) for level in out[:, 0]}
    assert len(levels) == 1, levels
    return levels.pop(), dict(zip(FORMS, images))


def scikit(ys, levels):
    options = dict(wavelet=WAVELET, mode="soft", method="BayesShrink", wavelet_levels=levels)
    with warnings.catch_warnings():
        # Its warning that bior4.4 is not orthogonal: the same wavelet on both sides all the same.
        warnings.simplefilter("ignore", UserWarning)
        plain = [denoise_wavelet(y, **options) for y in ys]
        spun = [cycle_spin(y, denoise_wavelet, max_shifts=SPINS, func_kw=options, channel_axis=None)
                for y in ys]
    return plain, spun


def measure(folder):
    rows = {}
    for name, make in IMAGES:
        f = make()
        ys = observations(f)
        levels, ours = octave(folder, ys)
        peer_plain, peer_spun = scikit(ys, levels)
        rows[name] = {"size": list(f.shape), "levels": levels, "noisy": median_psnr(f, ys),
                      "skimage BayesShrink": median_psnr(f, peer_plain),
                      "skimage BayesShrink, cycle-spun": median_psnr(f, peer_spun)}
        rows[name].update({form: median_psnr(f, images) for form, images in ours.items()})
    return {"skimage": skimage.__version__, "rows": rows}


def section(results):
    shifts = (SPINS + 1) ** 2
    lines = [
        "## Denoising of images",
        "",
        "Greyscale images of skimage.data (camera / 255, rgb2gray(astronaut), coins / 255, values in",
        f"[0, 1]) observed in white Gaussian noise of standard deviation {SIGMA}, noise seeds",
        f"0..{len(SEEDS) - 1} (numpy.random.default_rng); each entry is the median over the seeds of",
        "PSNR = 10 log10(1 / mean((estimate - image)^2)) in dB. The Octave package's wdenoise2 with",
        f"its defaults (empirical Bayes posterior medians per subband, {WAVELET}, its default level,",
        "noise level from the finest diagonal details) and with 'CycleSpinning', "
        f"{SPINS} ({shifts} shifts),",
        f"against skimage.restoration.denoise_wavelet(y, wavelet='{WAVELET}', mode='soft',",
        "method='BayesShrink', wavelet_levels=the same level), plain and through",
        f"skimage.restoration.cycle_spin(max_shifts={SPINS}, the same {shifts} shifts) (scikit-image "
        f"{results['skimage']}).",
        "Both sides decompose with symmetric extension and estimate the noise from their own finest",
        "diagonal details. Target: the cycle-spun wdenoise2 at least the cycle-spun peer's PSNR.",
        "",
        "| Image | Size | Levels | Noisy | wdenoise2 | skimage BayesShrink | Difference "
        "| wdenoise2 cycle-spun | skimage BayesShrink, cycle-spun | Difference | Target | Met |",
        "|---|---|---|---|---|---|---|---|---|---|---|---|",
    ]
    met = 0
    for name, row in results["rows"].items():
        plain = row["wdenoise2"] - row["skimage BayesShrink"]
        spun = row["wdenoise2 cycle-spun"] - row["skimage BayesShrink, cycle-spun"]
        ok = spun >= 0
        met += ok
        cells = [name, "%d x %d" % tuple(row["size"]), str(row["levels"]), f"{row['noisy']:.2f}",
                 f"{row['wdenoise2']:.2f}", f"{row['skimage BayesShrink']:.2f}", f"{plain:+.2f}",
                 f"{row['wdenoise2 cycle-spun']:.2f}",
                 f"{row['skimage BayesShrink, cycle-spun']:.2f}", f"{spun:+.2f}", ">= 0.00",
                 "yes" if ok else "no"]
        lines.append("| " + " | ".join(cells) + " |")
    lines += ["", f"Image denoising targets met: {met} of {len(results['rows'])}.", "",
              "wdenoise2 with 'ThresholdRule', 'Mean' (the posterior mean under the same fitted prior",
              "instead of its median; plain and with 'CycleSpinning', "
              f"{SPINS}), without targets:", "",
              "| Image | wdenoise2 Mean | skimage BayesShrink | Difference "
              "| wdenoise2 Mean, cycle-spun | skimage BayesShrink, cycle-spun | Difference |",
              "|---|---|---|---|---|---|---|"]
    for name, row in results["rows"].items():
        cells = [name]
        for key, peer in (("wdenoise2 Mean", "skimage BayesShrink"),
                          ("wdenoise2 Mean, cycle-spun", "skimage BayesShrink, cycle-spun")):
            cells += [f"{row[key]:.2f}", f"{row[peer]:.2f}", f"{row[key] - row[peer]:+.2f}"]
        lines.append("| " + " | ".join(cells) + " |")
    lines.append("")
    return "\n".join(lines)


def splice(path, text):
    """Replaces the Denoising of images section of the results file (or appends one)."""
    try:
        with open(path) as f:
            old = f.read()
    except FileNotFoundError:
        old = "# sigmex benchmark results\n"
    pattern = re.compile(r"^## Denoising of images\n.*?(?=^## |\Z)", re.S | re.M)
    new = pattern.sub(lambda _: text, old) if pattern.search(old) else old.rstrip("\n") + "\n\n" + text
    # One blank line before the section, whatever the section above left.
    new = re.sub(r"\n*(?=^## Denoising of images\n)", "\n\n", new, count=1, flags=re.M)
    with open(path, "w") as f:
        f.write(new)


def main():
    folder, results_md, out_json = sys.argv[1:4]
    results = measure(os.path.abspath(folder))
    with open(out_json, "w") as f:
        json.dump(results, f, indent=1)
    text = section(results)
    splice(results_md, text)
    print(text)


if __name__ == "__main__":
    main()
