"""One call of a hot kernel through the Python package, for scripts/check_kernel_counts to count.

Run as: python kernel_counts.py <name>, one of the names in CALLS. Each call's kernel is the
core function CALLS names (what callgrind's --toggle-collect counts).
"""
import sys

import numpy as np

import sigmex

rng = np.random.default_rng(7)
x = rng.standard_normal(1 << 14)
image = rng.standard_normal((256, 256))
h = sigmex.filter("db4")
f1, f2 = sigmex.filter("bior4.4")

# name: (the call, the core function that does its work)
CALLS = {
    "circ_split": (lambda: sigmex.circ_split(x, 4, h), "sigmex::periodic_analysis_from(*"),
    "circ_join": (lambda: sigmex.circ_join(x, 4, h), "sigmex::periodic_synthesis(*"),
    "circ_split_2d": (lambda: sigmex.circ_split_2d(image, 4, h), "sigmex::periodic_analysis_2d_by_rows(*"),
    "shift_split": (lambda: sigmex.shift_split(x, 5, h), "sigmex::shift_analysis(*"),
    "packet_split": (lambda: sigmex.packet_split(x, 5, h), "sigmex::packet_analysis(*"),
    "dual_split": (lambda: sigmex.dual_split(x, 4, f1, f2), "sigmex::dual_analysis(*"),
    "decimate_coarse": (lambda: sigmex.decimate_coarse(x, h), "sigmex::decimate_coarse(*"),
    "cos_two": (lambda: sigmex.cos_two(x), "sigmex::dct2_core(*"),
    "cos_four": (lambda: sigmex.cos_four(x), "sigmex::dct4_transform(*"),
}

if __name__ == "__main__":
    if sys.argv[1:] == ["--list"]:
        for name, (_, symbol) in CALLS.items():
            print(name, symbol)
    else:
        CALLS[sys.argv[1]][0]()
