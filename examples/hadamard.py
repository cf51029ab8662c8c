"""Walsh-Hadamard transform of a few sparse-in-sequency signals."""
import numpy as np

import sigmex
from _figure import plt, save

n = 64
x = np.zeros((3, n))
x[0, :32] = 1
x[1, ::2] = 1
x[2] = np.sign(np.sin(np.arange(n) / 4))
y = sigmex.hadamard(x)  # every row at once

fig, ax = plt.subplots(figsize=(8, 4))
for k, label in enumerate(["half on", "every other", "square wave"]):
    ax.stem(np.arange(n) + 0.25 * k, y[k], markerfmt="C%do" % k, linefmt="C%d-" % k,
            basefmt=" ", label=label)
ax.set(xlabel="natural-order index", ylabel="coefficient", title="hadamard (unnormalised)")
ax.legend()
save(fig, "hadamard")
