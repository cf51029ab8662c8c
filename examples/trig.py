"""Trigonometric transforms: DCT-II energy compaction against DST-II, and DCT-IV."""
import numpy as np

import sigmex
from _figure import plt, save

x = np.exp(-np.linspace(0, 4, 256)) + 0.3
fig, ax = plt.subplots(figsize=(8, 4))
for name in ("cos_two", "sin_two", "cos_four"):
    y = getattr(sigmex, name)(x)
    energy = np.cumsum(np.sort(y ** 2)[::-1]) / np.sum(y ** 2)
    ax.semilogx(np.arange(1, 257), energy, label=name)
ax.set(xlabel="number of largest coefficients", ylabel="share of the energy",
       title="energy compaction of an exponential on 256 samples")
ax.legend()
save(fig, "trig")
