"""Dual-filter (biorthogonal, centred) transform of a piecewise-linear signal."""
import numpy as np

import sigmex
from _figure import plt, save

f1, f2 = sigmex.filter("bior2.2")  # the centred pair: f1 analysis, f2 synthesis
x = np.abs(np.arange(256) - 100.0) / 50  # lines meeting at 100; periodically a jump at 255 -> 0
w = sigmex.dual_split(x, 3, f1, f2)
miss = np.max(np.abs(sigmex.dual_join(w, 3, f1, f2) - x))

fig, (top, bottom) = plt.subplots(2, 1, figsize=(8, 5), sharex=True)
top.plot(x)
top.set(ylabel="signal", title=f"dual_split, bior2.2, L = 3; dual_join misses x by {miss:.1e}")
for j in range(3, 8):  # the details of level j, w[2^j:2^(j+1)], drawn where they sit in x
    step = 256 >> j
    bottom.plot(np.arange(2**j) * step, w[2**j:2**(j + 1)], "o", ms=4, label=f"level {j}")
bottom.set(xlabel="index of x", ylabel="details",
           title="zero on the lines; not at the kink (100) or the periodic jump (255 -> 0)")
bottom.legend(ncol=5, fontsize="small")
save(fig, "dual")
