"""The floor of a peer row: the least time its call can take on this machine, the larger of
  - the bytes it must read and write (its input once, its output once) at the speed of a
    memcpy moving as many bytes between arrays already touched, timed in the same process;
  - the additions and multiplications it must do at the vector unit's peak
    (machine_costs.cpp: separate multiplications and additions, as the core does them).

WORK maps a row key to (bytes read and written, operations or None). Wavelet operations are
exact: each output of a filter of t taps is t multiplications and t - 1 additions.
"""
import time

D = 8  # bytes per value
N20, N19 = 1 << 20, 1 << 19


def _filter_ops(outputs, taps):
    return outputs * (2 * taps - 1)


def _pyramid_ops(n, levels, taps):
    """A periodized analysis or synthesis to `levels` levels: level j turns n / 2^j values
    into as many outputs of two filters."""
    return sum(_filter_ops(n >> j, taps) for j in range(levels))


def _decimated(shape, levels, taps, periodization=False, nodes_split=False):
    """(values written, operations) of a decimated pyramid of `levels` levels on an array of
    `shape`, each level filtering along every axis in turn (a row of length m gives two of
    (m + taps - 1) // 2, or of ceil(m / 2) periodized). nodes_split: every output of a level
    is split again, as in a full packet tree, rather than the approximation alone."""
    shape, written, ops, nodes = list(shape), 0, 0, 1
    for _ in range(levels):
        values = nodes
        for m in shape:
            values *= m
        for axis, m in enumerate(shape):
            half = (m + 1) // 2 if periodization else (m + taps - 1) // 2
            values = values // m * 2 * half
            ops += _filter_ops(values, taps)
            shape[axis] = half
        kept = nodes
        for m in shape:
            kept *= m
        written += values
        if nodes_split:
            nodes = values // kept * nodes
        else:
            written -= kept  # the approximation goes on, written once at the end
    if not nodes_split:
        written += kept
    return written, ops


def _decimated_work(shape, levels, taps=8, **kw):
    size = 1
    for m in shape:
        size *= m
    written, ops = _decimated(shape, levels, taps, **kw)
    return (size + written) * D, ops


WORK = {
    "circ_split/20": (2 * N20 * D, _pyramid_ops(N20, 17, 8)),  # db4 to full depth: 8 coarse
    "circ_join/20": (2 * N20 * D, _pyramid_ops(N20, 17, 8)),
    "circ_split_matrix": (2 * 4096 * 256 * D, 256 * _pyramid_ops(4096, 9, 8)),
    "circ_join_matrix": (2 * 4096 * 256 * D, 256 * _pyramid_ops(4096, 9, 8)),
    # 11 undecimated levels of 2^19: each level two filters over every value; 12 rows out.
    "shift_split": ((1 + 12) * N19 * D, 11 * 2 * _filter_ops(N19, 8)),
    # 1024^2 to 5 levels: each level filters the rows, then the columns, of an m by m block.
    "circ_split_2d": (2 * N20 * D, sum(2 * _filter_ops((1024 >> j) ** 2, 8) for j in range(5))),
}
for _name in ("cos_two", "cos_three", "sin_two", "sin_three", "cos_four"):
    for _p in (10, 16, 20):
        WORK[f"{_name}/{_p}"] = (2 * (1 << _p) * D, None)
for _key in ("circ_split/20", "shift_split"):
    WORK[f"kernel_{_key}"] = WORK[_key]

# sigmex.pywt against PyWavelets (and the Octave package's MATLAB names on the same work): db4
# to PyWavelets' default depth (17 levels at both lengths, 4 on 128^3); a synthesis does as
# many products as its analysis and moves the same bytes.
N6 = 10**6 + 1
WORK.update({
    "pywt_wavedec/sym": _decimated_work([N6], 17),
    "pywt_wavedec/per": _decimated_work([N20], 17, periodization=True),
    "pywt_wavedec2": _decimated_work([1000, 1500], 5),
    "pywt_wavedecn": _decimated_work([128] * 3, 4),
    # pywt.swt returns both outputs of each of its 11 levels.
    "pywt_swt": ((1 + 22) * N19 * D, 11 * 2 * _filter_ops(N19, 8)),
    # The tree keeps every node of levels 1 to 8.
    "pywt_packets": _decimated_work([1 << 16], 8, nodes_split=True),
    # 128 real rows out; no operations counted, a direct convolution being only one way.
    "pywt_cwt/conv": ((1 + 128) * 10**5 * D, None),
    "pywt_cwt/fft": ((1 + 128) * 10**5 * D, None),
})
WORK["pywt_waverec/sym"] = WORK["pywt_wavedec/sym"]
WORK["pywt_waverec/per"] = WORK["pywt_wavedec/per"]
# float32: half the bytes, and twice the lanes of the vector unit's double peak.
for _key in ("wavedec/sym", "waverec/sym", "wavedec/per", "waverec/per", "wavedec2", "wavedecn", "swt"):
    _bytes, _ops = WORK[f"pywt_{_key}"]
    WORK[f"pywt_f32_{_key}"] = (_bytes // 2, _ops // 2)


def memcpy_seconds(nbytes, budget=0.05):
    """Median time of one copy of nbytes / 2 between two arrays already touched."""
    import numpy as np  # here, so that make_results.py can read WORK without NumPy

    half = max(nbytes // 2 // D, 1)
    src, dst = np.ones(half), np.zeros(half)
    np.copyto(dst, src)
    samples, spent = [], 0.0
    while len(samples) < 5 or (spent < budget and len(samples) < 200):
        start = time.perf_counter()
        np.copyto(dst, src)
        took = time.perf_counter() - start
        samples.append(took)
        spent += took
    samples.sort()
    return samples[len(samples) // 2]


def floors(keys):
    """row key -> its memcpy time (floor/<key>), bytes (bytes/<key>), operations (ops/<key>)."""
    out = {}
    for key in keys:
        nbytes, ops = WORK[key]
        out[f"floor/{key}"] = memcpy_seconds(nbytes)
        out[f"bytes/{key}"] = nbytes
        if ops is not None:
            out[f"ops/{key}"] = ops
    return out
