"""Dual-filter (biorthogonal, centred) transform of a piecewise-linear signal."""
import numpy as np

import sigmex
from _figure import plt, save

f1 = np.array([-0.125, 0.25, 0.75, 0.25, -0.125]) * np.sqrt(2)
f2 = np.array([-0.25, 0.5, -0.25]) * np.sqrt(2)
x = np.abs(np.arange(256) - 100.0) / 50
w = sigmex.dual_split(x, 3, f1, f2)

fig, ax = plt.subplots(figsize=(8, 4))
ax.plot(x, label="signal")
ax.plot(w, ".", ms=3, label="coefficients (coarse block first)")
ax.set(xlabel="index", ylabel="value", title="dual_split, L = 3: details vanish on lines")
ax.legend()
save(fig, "dual")
