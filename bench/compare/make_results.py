"""Writes bench/RESULTS.md from the JSON files scripts/bench collected.

Usage: make_results.py OUT.md MACHINE_NOTE gbench1.json [gbench2.json ...] -- extra1.json [...]
Google Benchmark files give medians (real time) of repeated, interleaved runs; the extra files
hold JSON objects, one or more (one a line), mapping row names to median seconds (Python peers,
the module rows timed through Octave under "octave/<entry>", Octave call overhead), or for the
keys that start with "memory/", to byte counts (memory_peak: one module call in a fresh
process).
"""
import json
import sys

US = 1e-6


def load(argv):
    times = {}
    split = argv.index("--") if "--" in argv else len(argv)
    for path in argv[:split]:
        with open(path) as f:
            data = json.load(f)
        for b in data["benchmarks"]:
            if b.get("aggregate_name") == "median":
                unit = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
                times[b["run_name"]] = b["real_time"] * unit
    for path in argv[split + 1:]:
        with open(path) as f:
            text = f.read()
        try:
            times.update(json.loads(text))
        except json.JSONDecodeError:
            for line in text.splitlines():
                if line.startswith("{"):
                    times.update(json.loads(line))
    return times


# (row, sigmex entry, [(peer label, entry)], target ratio sigmex/best peer, "max" or "min")
def rows():
    out = []
    for p in (16, 20):
        out.append((f"CircSplit, db4, n = 2^{p}, full depth", f"sigmex_circ_split/{p}",
                    [("GSL", f"gsl_forward/{p}"), ("PyWavelets", f"circ_split/{p}/pywt")], 0.5, "max"))
        out.append((f"CircJoin, db4, n = 2^{p}, full depth", f"sigmex_circ_join/{p}",
                    [("GSL", f"gsl_inverse/{p}"), ("PyWavelets", f"circ_join/{p}/pywt")], 0.5, "max"))
        out.append((f"CircJoin cascade kernel, output written before, n = 2^{p}", f"kernel_circ_join/{p}",
                    [("GSL", f"gsl_inverse/{p}"), ("PyWavelets", f"circ_join/{p}/pywt")], None, "max"))
    out.append(("CircSplit, 4096 x 256 columns", "sigmex_circ_split_matrix",
                [("PyWavelets", "circ_split_matrix/pywt")], 0.5, "max"))
    out.append(("CircJoin, 4096 x 256 columns", "sigmex_circ_join_matrix",
                [("PyWavelets", "circ_join_matrix/pywt")], 0.5, "max"))
    out.append(("ShiftSplit, sym4, n = 2^19, 11 levels", "sigmex_shift_split",
                [("PyWavelets swt", "shift_split/pywt")], 0.5, "max"))
    out.append(("CircSplit2D, 1024 x 1024, 5 levels", "sigmex_circ_split_2d",
                [("PyWavelets wavedec2", "circ_split_2d/pywt")], 0.7, "max"))
    for name in ("cos_two", "cos_three", "sin_two", "sin_three"):
        for p in (10, 16, 20):
            out.append((f"{name} kernel, kept table, n = 2^{p}", f"kernel_{name}/{p}",
                        [("FFTW", f"fftw_{name}/{p}"), ("SciPy", f"{name}/{p}/scipy")], 1.2, "max"))
            out.append((f"{name} kernel, table built on the call, n = 2^{p}", f"table_{name}/{p}",
                        [("FFTW", f"fftw_{name}/{p}"), ("SciPy", f"{name}/{p}/scipy")], None, "max"))
            out.append((f"{name} module, n = 2^{p}", f"sigmex_{name}/{p}",
                        [("FFTW", f"fftw_{name}/{p}"), ("SciPy", f"{name}/{p}/scipy")], None, "max"))
    for p in (10, 16, 20):
        out.append((f"cos_four, n = 2^{p}", f"sigmex_cos_four/{p}",
                    [("FFTW", f"fftw_cos_four/{p}"), ("SciPy", f"cos_four/{p}/scipy")], 3.0, "max"))
    for p in (10, 12, 14, 16, 18, 20):
        out.append((f"hadamard, n = 2^{p}", f"sigmex_hadamard/{p}",
                    [("plain radix-2", f"plain_radix2_hadamard/{p}")], 0.25, "max"))
        out.append((f"walsh_hadamard kernel, output written before, n = 2^{p}", f"kernel_hadamard/{p}",
                    [("plain radix-2", f"plain_radix2_hadamard/{p}")], None, "max"))
    out.append(("hadamard, n = 2^22", "sigmex_hadamard/22", [("memcpy floor", "memcpy_hadamard/22")], 3.0, "max"))
    out.append(("walsh_hadamard kernel, output written before, n = 2^22", "kernel_hadamard/22",
                [("memcpy floor", "memcpy_hadamard/22")], None, "max"))
    for module, planes in (("Form_Gradient", 3), ("Form_Divergence", 5), ("Form_Shrinkage", 6),
                           ("Form_Magnitude", 5)):
        out.append((f"{module}, 4096 x 4096", f"sigmex_{module.lower()}",
                    [("memcpy floor", f"memcpy_planes/{planes}")], 1.5, "max"))
        out.append((f"{module} kernel, outputs written before", f"kernel_{module.lower()}",
                    [("memcpy floor", f"memcpy_planes/{planes}")], None, "max"))
    # The zero fill the host owes every output, against the floor of the module that writes
    # that many planes: what is left of the 1.5 budget for the kernel.
    for written, module, planes in ((2, "Form_Gradient", 3), (1, "Form_Divergence", 5)):
        out.append((f"zero-filling {written} output plane{'s' if written > 1 else ''} (memset), 4096 x 4096",
                    f"memset_planes/{written}", [(f"{module}'s memcpy floor", f"memcpy_planes/{planes}")],
                    None, "max"))
    for arg, label in ((0, "uniform"), (1, "Gaussian")):
        out.append((f"project_l1_ball kernel, n = 10^6, {label}", f"kernel_norm_ball/{arg}",
                    [("Condat", f"condat_projection/{arg}")], None, "max"))
        out.append((f"NormBallProj, n = 10^6, {label}, vs sort", f"sigmex_norm_ball/{arg}",
                    [("sort-based", f"sort_projection/{arg}")], 1 / 3, "max"))
        out.append((f"NormBallProj, n = 10^6, {label}, vs Condat", f"sigmex_norm_ball/{arg}",
                    [("Condat", f"condat_projection/{arg}")], 1.5, "max"))
    out.append(("Octave call of CircSplit on 8 values", "octave_call/CircSplit",
                [("trivial module", "octave_call/ZeroOut")], 1.5, "max"))
    return out + python_rows()


# The Python package against PyWavelets and SciPy, in one process on the same data.
def python_rows():
    pywt = "PyWavelets"
    out = [
        ("Python circ_split, db4, n = 2^20, full depth", "py/circ_split/20/sigmex",
         [(pywt + " wavedec", "py/circ_split/20/pywt")], 0.2, "max"),
        ("Python circ_join, db4, n = 2^20, full depth", "py/circ_join/20/sigmex",
         [(pywt + " waverec", "py/circ_join/20/pywt")], 0.5, "max"),
        ("Python circ_split, 4096 x 256 along axis 0", "py/circ_split_matrix/sigmex",
         [(pywt + " wavedec", "py/circ_split_matrix/pywt")], 0.15, "max"),
        ("Python circ_join, 4096 x 256 along axis 0", "py/circ_join_matrix/sigmex",
         [(pywt + " waverec", "py/circ_join_matrix/pywt")], 0.15, "max"),
        ("Python circ_split, 4096 x 256, workers=2 vs workers=1", "py/circ_split_matrix_workers/sigmex",
         [("workers=1", "py/circ_split_matrix_workers/workers1")], 1 / 1.7, "max"),
        ("Python circ_join, 4096 x 256, workers=2 vs workers=1", "py/circ_join_matrix_workers/sigmex",
         [("workers=1", "py/circ_join_matrix_workers/workers1")], 1 / 1.7, "max"),
        ("Python shift_split, sym4, n = 2^19, 11 levels", "py/shift_split/sigmex",
         [(pywt + " swt", "py/shift_split/pywt")], 0.1, "max"),
        ("Python circ_split_2d, 1024 x 1024, 5 levels", "py/circ_split_2d/sigmex",
         [(pywt + " wavedec2", "py/circ_split_2d/pywt")], 0.25, "max"),
    ]
    for name in ("cos_two", "cos_three", "sin_two", "sin_three"):
        for p in (10, 16, 20):
            out.append((f"Python {name}, n = 2^{p}, cached table", f"py/{name}/{p}/sigmex",
                        [("scipy.fft", f"py/{name}/{p}/scipy")], 1.0, "max"))
    out.append(("Python call overhead, circ_split on 8 values", "py/overhead8/sigmex",
                [(pywt + " dwt", "py/overhead8/pywt")], 1.0, "max"))
    for setup, label in (("dask_circ_split", "workers on huge pages"),
                         ("dask_circ_split_default", "Dask's own settings")):
        out.append((f"Dask circ_split, 1 GiB Zarr store, 2 worker processes, {label} (whole "
                    "store)", f"py/{setup}/sigmex", [(pywt + " wavedec", f"py/{setup}/pywt")],
                    0.3 if setup == "dask_circ_split" else None, "max"))
        out.append((f"Dask, the same store copied, {label} (read and written, no transform): "
                    "the floor of the whole-store row", f"py/{setup}/copy",
                    [(pywt + " wavedec", f"py/{setup}/pywt")], None, "max"))
    out.append(("Dask circ_split, the same store persisted in the workers' memory (transform only)",
                "py/dask_circ_split_memory/sigmex",
                [(pywt + " wavedec", "py/dask_circ_split_memory/pywt")], 0.3, "max"))
    return out


# A call's peak may exceed input + output + 2n doubles by what any process call costs beside
# its arrays (the host's bookkeeping, stack, page tables): measured at about 0.2 MiB here.
MEMORY_SLACK = 2**19


def memory_table(times):
    modules = sorted({k.split("/")[1] for k in times if k.startswith("memory/") and k.endswith("/peak")},
                     key=str.lower)
    if not modules:
        return []
    lines = ["Memory: the resident peak of one call in a fresh process (less what the process held",
             "before its inputs were made), against input + output + 2n doubles of scratch, n the",
             "signal length (images and fields: their element count; tables: their rows). Scratch is",
             "what the call's kernels name through their *_scratch_size functions (the pyramid drivers",
             "obtain theirs themselves). OK allows 0.5 MiB for what any call costs beside its arrays.",
             "", "| Module | n | Input | Output | Scratch | Peak | Bound | OK |", "|---|---|---|---|---|---|---|---|"]
    ok_count = 0
    for m in modules:
        get = lambda field: times.get(f"memory/{m}/{field}")
        n, inp, out, scratch, peak = (get(f) for f in ("n", "input", "output", "scratch", "peak"))
        bound = inp + out + 2 * 8 * n
        ok = peak <= bound + MEMORY_SLACK
        ok_count += ok
        lines.append(f"| {m} | {n} | {fmt_bytes(inp)} | {fmt_bytes(out)} | {fmt_bytes(scratch)} | "
                     f"{fmt_bytes(peak)} | {fmt_bytes(bound)} | {'yes' if ok else 'no'} |")
    lines += ["", f"Within the bound: {ok_count} of {len(modules)} modules.", ""]
    return lines


def fmt(seconds):
    if seconds is None:
        return "n/a"
    if seconds >= 1e-3:
        return f"{seconds * 1e3:.2f} ms"
    return f"{seconds / US:.1f} us"


def fmt_bytes(count):
    return "n/a" if count is None else f"{count / 2**20:.1f} MiB"


def main():
    out_path, machine = sys.argv[1], sys.argv[2]
    times = load(sys.argv[3:])
    lines = [
        "# sigmex benchmark results",
        "",
        f"Machine and compiler: {machine}",
        "",
        "Medians of repeated runs (wall time per call), contenders interleaved in one process per",
        "family. Ratio = sigmex / best peer; the target is the largest ratio allowed. The Octave",
        "column times the module rows through GNU Octave, the host users run (same sizes, each call",
        "creating its outputs afresh; not part of the ratio).",
        "",
        "| Row | sigmex | Octave | Peers | Ratio | Target | Met |",
        "|---|---|---|---|---|---|---|",
    ]
    met_count = total = 0
    for row, mine, peers, target, _ in rows():
        t = times.get(mine)
        peer_times = [(label, times.get(key)) for label, key in peers]
        known = [p for p in peer_times if p[1] is not None]
        best = min((p[1] for p in known), default=None)
        ratio = t / best if t is not None and best else None
        show = fmt_bytes if mine.startswith("memory/") else fmt
        peer_text = ", ".join(f"{label} {show(v)}" for label, v in peer_times)
        met = ""
        if target is not None and ratio is not None:
            total += 1
            ok = ratio <= target
            met_count += ok
            met = "yes" if ok else "no"
        octave = times.get(f"octave/{mine}")
        lines.append(f"| {row} | {show(t)} | {'' if octave is None else fmt(octave)} | {peer_text} | "
                     f"{'n/a' if ratio is None else f'{ratio:.2f}'} | "
                     f"{'' if target is None else f'<= {target:.2f}'} | {met} |")
    lines += ["", f"Targets met: {met_count} of {total} measured rows.", ""]
    lines += memory_table(times)
    lines += ["Trigonometric modules: share of a call spent building the tables (kernel with the table",
              "built on the call minus kernel on a kept table, over the module's time).", "",
              "| Module | n = 2^10 | n = 2^16 | n = 2^20 |", "|---|---|---|---|"]
    for name in ("cos_two", "cos_three", "sin_two", "sin_three"):
        cells = []
        for p in (10, 16, 20):
            built, kept, call = (times.get(f"{k}_{name}/{p}") for k in ("table", "kernel", "sigmex"))
            cells.append("n/a" if None in (built, kept, call) else f"{100 * (built - kept) / call:.0f}%")
        lines.append(f"| {name} | " + " | ".join(cells) + " |")
    lines.append("")
    text = "\n".join(lines)
    kept = kept_sections(out_path)
    with open(out_path, "w") as f:
        f.write(text + kept)
    print(text)


def kept_sections(path):
    """The sections written by hand (from the first "## " heading on) of the results file
    being replaced: this script writes only what comes before them."""
    try:
        with open(path) as f:
            old = f.read()
    except FileNotFoundError:
        return ""
    start = old.find("\n## ")
    return "" if start < 0 else old[start:]


if __name__ == "__main__":
    main()
