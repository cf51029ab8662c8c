"""Continuous wavelets: the scalogram of an electrocardiogram (SciPy's sample recording, MIT-BIH
record 208, 360 Hz), |cwt| with a complex Morlet wavelet on a log-spaced frequency axis, in dB.
Each normal beat's narrow QRS complex is a short burst up to 40-60 Hz; the two wide premature
beats (near 24 s and 25.5 s) carry their energy lower, below 10 Hz; the last two seconds hold
broadband noise from the electrodes. Where SciPy no longer ships the recording, a chirp in
noise stands in for it."""
import warnings

import numpy as np

import sigmex.pywt as pywt
from _figure import plt, save


def recording():
    """(samples, sampling rate in Hz, name): ten seconds of the ECG, or a chirp in noise."""
    try:
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", DeprecationWarning)
            from scipy.misc import electrocardiogram
            fs = 360.0
            return electrocardiogram()[int(20 * fs):int(30 * fs)], fs, "electrocardiogram"
    except ImportError:
        fs = 360.0
        t = np.arange(int(10 * fs)) / fs
        x = np.sin(2 * np.pi * (2 + 2 * t) * t)
        return x + 0.3 * np.random.default_rng(0).standard_normal(t.size), fs, "chirp in noise"


x, fs, name = recording()
t0 = 20.0 if name == "electrocardiogram" else 0.0
t = t0 + np.arange(x.size) / fs
wavelet = "cmor1.5-1.0"  # bandwidth 1.5, centre frequency 1 cycle per unit scale
frequencies = np.geomspace(0.5, 120.0, 160)  # in Hz
scales = pywt.central_frequency(wavelet) * fs / frequencies
coefs, freqs = pywt.cwt(x - x.mean(), scales, wavelet, sampling_period=1 / fs, method="fft")
level = 20 * np.log10(np.abs(coefs) + 1e-12)  # dB, 0 dB at |W| = 1

fig, ax = plt.subplots(2, 2, figsize=(10, 6.5), sharex="col",
                       gridspec_kw={"height_ratios": [1, 2.4], "width_ratios": [40, 1]})
ax[0, 0].plot(t, x, lw=0.7, color="k")
source = " (MIT-BIH record 208, from SciPy)" if name == "electrocardiogram" else ""
ax[0, 0].set(ylabel="mV" if source else "value",
             title="%s%s, %g s at %g Hz" % (name, source, x.size / fs, fs))
ax[0, 1].axis("off")  # the trace keeps the scalogram's width
mesh = ax[1, 0].pcolormesh(t, freqs, level, shading="auto", cmap="magma",
                           vmin=level.max() - 50, vmax=level.max())
ax[1, 0].set_yscale("log")
ticks = [f for f in (0.5, 1, 2, 5, 10, 20, 50, 100) if freqs.min() <= f <= freqs.max()]
ax[1, 0].set_yticks(ticks, ["%g" % f for f in ticks])
ax[1, 0].set(xlabel="time (s)", ylabel="frequency (Hz)", xlim=(t[0], t[-1]),
             title="scalogram 20 log10 |cwt|, %s, %d scales (sigmex.pywt.cwt, method='fft')"
             % (wavelet, scales.size))
fig.colorbar(mesh, cax=ax[1, 1], label="|W(t, f)| (dB)")
save(fig, "scalogram")
