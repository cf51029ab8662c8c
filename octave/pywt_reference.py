"""PyWavelets 1.1's results for octave/matlab_names_tests.m.

Usage: /usr/bin/python3 octave/pywt_reference.py NAMES_FILE OUT_FILE

NAMES_FILE holds one wavelet name a line. OUT_FILE receives float64 arrays one after another,
each written as its length followed by its values, in this order:
  the signals x_n for n in LENGTHS;
  for every name: dec_lo, dec_hi, rec_lo, rec_hi of pywt.Wavelet(name);
    for every mode of MODES, every n: cA, cD of pywt.dwt(x_n, name, mode)
    (two empty arrays for one value in 'reflect' and 'antireflect', which have no period
    then: PyWavelets 1.1 loops for ever on them);
    for the modes of TREE_MODES, every n: the coefficients of pywt.wavedec(x_n, name, mode,
    level=3) concatenated, and their lengths followed by n;
    for the modes of TREE_MODES, every n: pywt.idwt(cA, cD, name, mode) of that dwt;
    for every n: pywt.upcoef('a', x_n, name, level=2) and pywt.upcoef('d', x_n, name, level=1,
    take=n).
"""
import sys
import warnings

import numpy as np
import pywt

LENGTHS = list(range(1, 71)) + [513, 1000]
MODES = ["zero", "constant", "symmetric", "reflect", "antisymmetric", "antireflect", "periodic",
         "smooth", "periodization"]
TREE_MODES = ["symmetric", "periodization"]


def main(names_file, out_file):
    with open(names_file) as f:
        names = [line.strip() for line in f if line.strip()]
    rng = np.random.RandomState(28)
    signals = [rng.standard_normal(n) for n in LENGTHS]
    out = []

    def put(a):
        a = np.asarray(a, dtype=np.float64).ravel()
        out.append(np.array([a.size], dtype=np.float64))
        out.append(a)

    for x in signals:
        put(x)
    warnings.simplefilter("ignore")
    for name in names:
        w = pywt.Wavelet(name)
        for f in w.filter_bank:
            put(f)
        for mode in MODES:
            for x in signals:
                if x.size < 2 and mode in ("reflect", "antireflect"):
                    ca, cd = [], []
                else:
                    ca, cd = pywt.dwt(x, w, mode)
                put(ca)
                put(cd)
        for mode in TREE_MODES:
            for x in signals:
                parts = pywt.wavedec(x, w, mode, level=3)
                put(np.concatenate(parts))
                put([p.size for p in parts] + [x.size])
        for mode in TREE_MODES:
            for x in signals:
                put(pywt.idwt(*pywt.dwt(x, w, mode), w, mode))
        for x in signals:
            put(pywt.upcoef("a", x, w, level=2))
            put(pywt.upcoef("d", x, w, level=1, take=x.size))
    np.concatenate(out).tofile(out_file)


if __name__ == "__main__":
    main(*sys.argv[1:])
