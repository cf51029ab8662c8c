"""The two-channel filter bank: one level of decimation and its exact transpose."""
import numpy as np

import sigmex
from _figure import DB4, plt, save

x = np.cumsum(np.random.default_rng(1).standard_normal(256))
c = sigmex.decimate_coarse(x, DB4)
d = sigmex.decimate_detail(x, DB4)
y = sigmex.expand_coarse(c, DB4) + sigmex.expand_detail(d, DB4)

fig, ax = plt.subplots(figsize=(8, 4))
ax.plot(x, label="signal")
ax.plot(np.arange(0, 256, 2), c / np.sqrt(2), label="coarse half (scaled by 1/sqrt 2)")
ax.plot(np.arange(0, 256, 2), d, label="detail half")
ax.plot(y - x, label="rebuilt minus signal")
ax.set(xlabel="sample", ylabel="value",
       title="decimate_* and expand_*, db4; the steps are periodic, so the halves spike at the\n"
       "ends, where the filters reach across the walk's jump from its end (-25) to its start (0)")
ax.legend(loc="lower left")
save(fig, "filters")
