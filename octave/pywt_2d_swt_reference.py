"""PyWavelets 1.1's results for octave/matlab_2d_swt_tests.m.

Usage: /usr/bin/python3 octave/pywt_2d_swt_reference.py NAMES_FILE OUT_FILE

NAMES_FILE holds one wavelet name a line. OUT_FILE receives float64 arrays one after another,
each written as its length followed by its values (2-D arrays in Fortran order, as Octave
stores them), in this order:
  the images x_s for s in SHAPES, then the signals y_n for n in SWT_LENGTHS;
  for every name:
    for every mode of MODES, every shape: cA, cH, cV, cD of pywt.dwt2(x_s, name, mode)
    (four empty arrays where 'reflect' or 'antireflect' meets a side of one value, which has
    no period: PyWavelets 1.1 loops for ever on it);
    for the modes of TREE_MODES, every shape: pywt.wavedec2(x_s, name, mode, level=2), each
    array in list order;
    for every n: the level swt_level(n), then cA_j, cD_j of pywt.swt(y_n, name, level) for
    j = level .. 1 (its own order);
    for every shape of SWT2_SHAPES: cA_j, cH_j, cV_j, cD_j of pywt.swt2(image, name, 2) for
    j = 2, 1, the image the first numel values of x_(33, 20) in Fortran order.
"""
import sys
import warnings

import numpy as np
import pywt

SHAPES = [(1, 1), (1, 7), (7, 1), (2, 3), (5, 8), (13, 9), (16, 16), (33, 20)]
SWT_LENGTHS = list(range(2, 71, 2)) + [1024]
SWT2_SHAPES = [(4, 4), (8, 12), (20, 16)]
MODES = ["zero", "constant", "symmetric", "reflect", "antisymmetric", "antireflect", "periodic",
         "smooth", "periodization"]
TREE_MODES = ["symmetric", "periodization"]


def swt_level(n):
    return min(3, pywt.swt_max_level(n)) if n < 1024 else 5


def main(names_file, out_file):
    with open(names_file) as f:
        names = [line.strip() for line in f if line.strip()]
    rng = np.random.RandomState(2828)
    images = [rng.standard_normal(s) for s in SHAPES]
    signals = [rng.standard_normal(n) for n in SWT_LENGTHS]
    big = images[-1].ravel(order="F")
    out = []

    def put(a):
        a = np.asarray(a, dtype=np.float64).ravel(order="F")
        out.append(np.array([a.size], dtype=np.float64))
        out.append(a)

    for x in images + signals:
        put(x)
    warnings.simplefilter("ignore")
    for name in names:
        w = pywt.Wavelet(name)
        for mode in MODES:
            for x in images:
                if min(x.shape) < 2 and mode in ("reflect", "antireflect"):
                    bands = [[], [], [], []]
                else:
                    ca, (ch, cv, cd) = pywt.dwt2(x, w, mode)
                    bands = [ca, ch, cv, cd]
                for b in bands:
                    put(b)
        for mode in TREE_MODES:
            for x in images:
                parts = pywt.wavedec2(x, w, mode, level=2)
                put(parts[0])
                for details in parts[1:]:
                    for b in details:
                        put(b)
        for y in signals:
            level = swt_level(y.size)
            put([level])
            for ca, cd in pywt.swt(y, w, level=level):
                put(ca)
                put(cd)
        for s in SWT2_SHAPES:
            image = big[: s[0] * s[1]].reshape(s, order="F")
            for ca, (ch, cv, cd) in pywt.swt2(image, w, 2):
                for b in (ca, ch, cv, cd):
                    put(b)
    np.concatenate(out).tofile(out_file)


if __name__ == "__main__":
    main(*sys.argv[1:])
