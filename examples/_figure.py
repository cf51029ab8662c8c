"""Shared by the example scripts: Matplotlib without a display, figures saved as PNG into
examples/figures (or the folder given as the first argument)."""
import os
import sys

import matplotlib

import sigmex

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

# Taps from the catalogue, exact to the last bit (digits typed in would miss it).
DB4 = sigmex.filter("db4")


def save(fig, name):
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__),
                                                                "figures")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, name + ".png")
    fig.tight_layout()
    fig.savefig(path, dpi=100)
    plt.close(fig)
    print("wrote", path)
