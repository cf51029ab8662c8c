"""Cosine packets of two tones that take turns: the table by level."""
import numpy as np

import sigmex
from _figure import plt, save

n = 1024
t = np.arange(n)
x = np.where(t < n // 2, np.sin(2 * np.pi * 0.05 * t), np.sin(2 * np.pi * 0.2 * t))
table = sigmex.local_cos_split(x, 4)

fig, ax = plt.subplots(5, 1, figsize=(8, 8), sharex=True)
for d in range(5):
    ax[d].plot(table[d], lw=0.6, label="level %d: %d blocks" % (d, 2 ** d))
    ax[d].set_ylabel("coefficient")
    ax[d].legend(loc="upper right")
ax[0].set_title("local_cos_split, D = 4")
ax[-1].set_xlabel("row of the table")
save(fig, "cosine_packets")
