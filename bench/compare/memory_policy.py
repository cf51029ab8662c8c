"""The two memory policies every peer row is timed under, the same for both sides of a row.

fresh:  every block of a page or more that a call allocates comes from new pages (the C
        library maps it afresh and gives it back when freed), so each call pays the first
        touch of its outputs and temporaries; sigmex's own store of large outputs is emptied
        before every timed call, and each Python call runs in a new thread (sigmex keeps
        working memory per thread), so it pays them too.
reused: the C library never maps memory of its own and never gives freed memory back, so a
        freed block is reused by the next call without page faults; sigmex keeps its store of
        large outputs, as installed.

The C library's default lies between: blocks from 128 KiB up to a threshold it raises as it
goes (at most 32 MiB) are mapped afresh, smaller ones are reused.

    python3 memory_policy.py env fresh     # the environment settings, for a shell
"""
import os
import resource
import sys

TUNABLES = {
    "fresh": "glibc.malloc.mmap_threshold=4096:glibc.malloc.trim_threshold=4096",
    "reused": "glibc.malloc.mmap_max=0:glibc.malloc.trim_threshold=17179869184",
}
# The own host of the C++ benchmarks keeps freed blocks of its own; under "fresh" it must not.
HOST = {"fresh": {"SIGMEX_HOST_NO_REUSE": "1"}, "reused": {}}

DESCRIPTION = {
    "fresh": "GLIBC_TUNABLES=" + TUNABLES["fresh"] + " (every block of 4 KiB and more mapped "
             "afresh and unmapped when freed); sigmex's store of large outputs emptied before "
             "every timed call, and every Python call, either side's, in a thread of its own "
             "(sigmex keeps working memory per thread); the own host's block cache off (SIGMEX_HOST_NO_REUSE=1); each side keeps "
             "its own huge-page hints (sigmex's large outputs and NumPy's arrays of 4 MiB and more "
             "ask for them, so they take few faults)",
    "reused": "GLIBC_TUNABLES=" + TUNABLES["reused"] + " (nothing mapped by the C library, "
              "nothing given back: freed blocks are reused without page faults); sigmex's "
              "store of large outputs and the own host's block cache as they are",
}


def environment(policy):
    return dict({"GLIBC_TUNABLES": TUNABLES[policy]}, **HOST[policy])


def current():
    """The policy this process runs under (from its GLIBC_TUNABLES), or None."""
    tunables = os.environ.get("GLIBC_TUNABLES", "")
    return next((p for p, t in TUNABLES.items() if t == tunables), None)


def empty_sigmex_store():
    """Gives back every large output sigmex keeps for reuse: one array too large to keep,
    never touched, pushes the others out and is itself given back."""
    from sigmex import _sigmex
    if _sigmex.big_array_bytes_kept():
        _sigmex.empty([25 << 20])  # 200 MiB, above what is kept
    assert _sigmex.big_array_bytes_kept() == 0


def faults(who=resource.RUSAGE_SELF):
    return resource.getrusage(who).ru_minflt


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "env":
        print(" ".join(f"{k}={v}" for k, v in environment(sys.argv[2]).items()))
    else:
        sys.exit(__doc__)
