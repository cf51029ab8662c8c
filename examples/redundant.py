"""Translation-invariant and packet tables of a signal with a jump: every level at full
length, levels stacked before the signal axis."""
import numpy as np

import sigmex
from _figure import DB4, plt, save

n = 512
x = np.where(np.arange(n) < 300, 1.0, -0.5) + np.sin(np.arange(n) / 9)
t = sigmex.shift_split(x, 4, DB4)  # table: (J - L + 1) levels by n
p = sigmex.packet_split(x, 4, DB4)

fig, ax = plt.subplots(1, 2, figsize=(10, 4))
for a, table, title in ((ax[0], t, "shift_split, L = 4"), (ax[1], p, "packet_split, D = 4")):
    im = a.imshow(np.abs(table), aspect="auto", interpolation="nearest", cmap="magma")
    a.set(xlabel="row of the table (sample)", ylabel="level (table column)", title=title)
    fig.colorbar(im, ax=a, label="|coefficient|")
save(fig, "redundant")
print("shift_join rebuilds x:", np.allclose(sigmex.shift_join(t, DB4), x))
