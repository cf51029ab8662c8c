"""Triadic refinement: median, average and polynomial interpolation of nine cell values."""
import numpy as np

import sigmex
from _figure import plt, save

m = np.array([0.0, 1.0, 3.0, 2.0, 2.5, 0.5, -1.0, 0.0, 1.0])
fig, ax = plt.subplots(figsize=(8, 4))
# Cell k spans [3k, 3k + 3): the steps end at 27, beyond the last refined value at 26.5.
ax.stairs(m, np.arange(10) * 3, baseline=None, color="black", label="cell values")
cells = (np.arange(27) + 0.5)
ax.plot(cells, sigmex.tri_rank_step(m, 2), "o-", ms=3, label="tri_rank_step (median)")
ax.plot(cells, sigmex.tri_poly_step(m, 2), "s-", ms=3, label="tri_poly_step (polynomial)")
w = sigmex.mean_ternary_split(np.repeat(m, 3), 1, 2)
ax.plot(cells, sigmex.mean_ternary_join(w, 1, 2), "x", label="mean_ternary pair, round trip")
ax.set(xlabel="position (thirds of a cell)", ylabel="value", title="triadic refinement")
ax.legend()
save(fig, "triadic")
