"""Total variation kernels: one dual step of a denoiser on a noisy square."""
import numpy as np

import sigmex
from _figure import plt, save

u = np.zeros((64, 64))
u[16:48, 16:48] = 1
noisy = u + 0.3 * np.random.default_rng(2).standard_normal(u.shape)
d1, d2 = sigmex.form_gradient(noisy)
z = np.zeros_like(u)
mag = sigmex.form_magnitude(d1, d2, z, z)
w1, w2 = sigmex.form_shrinkage(d1, d2, z, z, 0.5)
smooth = noisy - 0.2 * sigmex.form_divergence(d1 - w1, d2 - w2, z, z, 1.0)

fig, ax = plt.subplots(1, 3, figsize=(11, 4))
for a, img, title in zip(ax, (noisy, mag, smooth),
                         ("noisy image", "gradient magnitude", "one smoothing step")):
    im = a.imshow(img, cmap="gray")
    a.set(title=title, xlabel="column", ylabel="row")
    fig.colorbar(im, ax=a)
save(fig, "tv")
