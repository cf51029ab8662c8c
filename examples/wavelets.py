"""Periodized wavelets: a noisy chirp, its db4 coefficients, and the signal rebuilt from
the largest 5% of them."""
import numpy as np

import sigmex
from _figure import DB4, plt, save

t = np.linspace(0, 1, 1024, endpoint=False)
x = np.sin(2 * np.pi * 40 * t ** 2) + 0.2 * np.random.default_rng(0).standard_normal(t.size)
w = sigmex.circ_split(x, 3, DB4)
keep = np.abs(w) >= np.quantile(np.abs(w), 0.95)
y = sigmex.circ_join(np.where(keep, w, 0.0), 3, DB4)

fig, ax = plt.subplots(2, 1, figsize=(8, 6))
ax[0].plot(t, x, lw=0.6, label="noisy chirp")
ax[0].plot(t, y, lw=1.2, label="rebuilt from 5% of the coefficients")
ax[0].set(xlabel="time (s)", ylabel="value", title="circ_split / circ_join, db4, L = 3")
ax[0].legend(loc="lower left")
ax[1].semilogy(np.abs(w) + 1e-12, ".", ms=2, label="|w|")
for j in range(3, 10):
    ax[1].axvline(2 ** j, color="grey", lw=0.5)
ax[1].set(xlabel="coefficient index (levels split by grey lines)", ylabel="magnitude",
          title="wavelet coefficients")
ax[1].legend()
save(fig, "wavelets")
