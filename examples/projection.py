"""Projection onto l1 balls of growing radius: the soft threshold and the kept entries."""
import numpy as np

import sigmex
from _figure import plt, save

v = np.random.default_rng(3).standard_normal(200)
radii = np.linspace(0.5, np.abs(v).sum(), 40)
results = [sigmex.norm_ball_proj(v, v.size, z, 0.0) for z in radii]

fig, ax = plt.subplots(figsize=(8, 4))
ax.plot(radii, [r[1] for r in results], label="soft threshold lambda")
ax.plot(radii, [np.count_nonzero(r[0]) / v.size for r in results], label="share of entries kept")
ax.set(xlabel="radius z", ylabel="value", title="norm_ball_proj on 200 Gaussian values")
ax.legend()
save(fig, "projection")
