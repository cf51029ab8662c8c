"""What users copy from: the README's Python examples run as written, every block on its own
in a fresh interpreter started in an empty folder (a block that uses a name it does not define
fails here); the one block that starts a cluster is the example script itself, kept equal to it
(test_dask.py runs a cluster); every figure script in examples/ runs and writes its figure; and
no filter tap typed into the docs, examples, docstrings or benchmarks misses the catalogue's."""
import pathlib
import re
import subprocess
import sys

import numpy as np
import pytest

import sigmex

ROOT = pathlib.Path(__file__).resolve().parents[2]
README = ROOT / "README.md"
if not README.exists():  # tests of an installed package, without the checkout
    pytest.skip("no README.md beside the tests", allow_module_level=True)

TEXT = README.read_text()
BLOCKS = [(TEXT.count("\n", 0, m.start()) + 2, m.group(1))
          for m in re.finditer(r"^```python\n(.*?)^```", TEXT, re.S | re.M)]
CLUSTER = "LocalCluster"


@pytest.mark.parametrize("code", [pytest.param(code, id=f"README.md:{line}")
                                  for line, code in BLOCKS if CLUSTER not in code])
def test_block_runs_alone(code, tmp_path):
    for name in re.findall(r"^(?:import|from) (\w+)", code, re.M):
        pytest.importorskip(name)
    run = subprocess.run([sys.executable, "-c", code], cwd=tmp_path, capture_output=True,
                         text=True, timeout=240)
    assert run.returncode == 0, run.stderr


def test_cluster_block_is_the_example_script():
    script = (ROOT / "examples" / "zarr_dask.py").read_text()
    body = script[script.index('"""', 3) + 4:]  # after the docstring and its line end
    assert [code for _, code in BLOCKS if CLUSTER in code] == [body]


FIGURE_SCRIPTS = sorted(p for p in (ROOT / "examples").glob("*.py")
                        if not p.name.startswith("_") and p.name != "zarr_dask.py")
# One interpreter for all scripts: Matplotlib is imported once.
RUN_SCRIPTS = """
import runpy, sys
folder, scripts = sys.argv[1], sys.argv[2:]
sys.path.insert(0, {examples!r})
for script in scripts:
    sys.argv = [script, folder]
    runpy.run_path(script, run_name="__main__")
"""


def test_figure_scripts_write_their_figures(tmp_path):
    pytest.importorskip("matplotlib")
    code = RUN_SCRIPTS.format(examples=str(ROOT / "examples"))
    scripts = [str(p) for p in FIGURE_SCRIPTS]
    run = subprocess.run([sys.executable, "-c", code, str(tmp_path)] + scripts, cwd=tmp_path,
                         capture_output=True, text=True, timeout=240)
    assert run.returncode == 0, run.stderr
    assert sorted(p.name for p in tmp_path.glob("*.png")) == sorted(
        p.stem + ".png" for p in FIGURE_SCRIPTS)


def catalogue_magnitudes():
    taps = []
    for name in sigmex.filter_names():
        f = sigmex.filter(name)
        taps.extend(np.abs(np.concatenate(f if isinstance(f, tuple) else (f,))))
    return np.unique(taps)


SHOWN = ["README.md", "docs/**/*.md", "examples/*.py", "python/sigmex/*.py",
         "package/inst/*.m", "bench/**/*.h", "bench/**/*.cpp"]
LONG_NUMBER = re.compile(r"(?<![\w.])\d*\.\d{9,}(?:[eE][-+]?\d+)?")


def test_typed_taps_are_the_catalogues():
    taps = catalogue_magnitudes()
    misses = []
    for path in sorted({p for pattern in SHOWN for p in ROOT.glob(pattern)}):
        for number, text in enumerate(path.read_text(errors="replace").splitlines(), 1):
            for m in LONG_NUMBER.finditer(text):
                v = float(m.group())
                near = taps[np.abs(taps - v) < 1e-9 * max(1.0, v)]
                if near.size and v not in near:  # a tap to 9 digits, but not to the last bit
                    misses.append(f"{path.relative_to(ROOT)}:{number}: {m.group()}")
    assert misses == []
