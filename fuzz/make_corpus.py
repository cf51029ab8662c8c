#!/usr/bin/env python3
"""Writes the fuzzing seeds: fuzz/corpus/generic/ for every module and fuzz/corpus/<Name>/
with well-formed calls of every module of the operation catalogue (and of the toolbox
functions in FUZZED_FUNCTIONS), their call forms derived from the catalogue's arguments. The
catalogue is read through fuzz/catalogue_json.cpp, compiled here from the core's headers
($CXX, default c++). The byte layout is the one fuzz/call_input.h decodes; the tables below
must follow that header."""
import json
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile

KINDS = ["double", "complex", "single", "int8", "uint8", "int16", "uint16", "int32", "uint32",
         "int64", "uint64", "logical", "char", "cell", "struct", "sparse"]
ELEMENT_BYTES = {"single": 4, "int8": 1, "uint8": 1, "int16": 2, "uint16": 2, "int32": 4,
                 "uint32": 4, "int64": 8, "uint64": 8, "logical": 1, "char": 2}
SIZES = [1, 0, 2, 3, 4, 5, 7, 8, 9, 10, 15, 16, 17, 26, 27, 28, 31, 32, 33, 63, 64, 65, 80, 81,
         82, 127, 128, 129, 242, 243, 244, 255, 256, 257, 511, 512, 513, 728, 729, 730, 1023,
         1024, 1025, 6, 18, 54, 162, 486, 2049]
SPECIALS = [0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 1.5, 2.5, -0.7, 0.49, 2.0, 3.0, 4.0, 7.0,
            math.nan, -math.nan, math.inf, -math.inf, sys.float_info.max, -sys.float_info.max,
            sys.float_info.min, 5e-324, 1e-300, 1e300, -1e300, 2147483647.0, 2147483648.0,
            -2147483648.0, -2147483649.0, 4294967296.0, 2.0**53, -2.0**53, 2.0**30, 2.0**30 + 1,
            1e10, -1e10, 9.0, 27.0, 100.0, -100.0]


def bits(x):
    return struct.pack("<d", x)


def encode_value(x):
    for k, s in enumerate(SPECIALS):
        if bits(s) == bits(x):
            return bytes([k])
    q = x * 4
    if q == int(q) and 40 <= int(q) + 84 < 128:
        return bytes([int(q) + 84])
    return bytes([128]) + bits(x)


def array(m, n, values=None, kind="double", imag=None):
    """One input: shape from SIZES, values in column-major order."""
    out = bytes([KINDS.index(kind), SIZES.index(m), SIZES.index(n)])
    count = m * n
    if kind in ("double", "complex"):
        values = list(values) if values is not None else [0.0] * count
        assert len(values) == count, (m, n, len(values))
        out += b"".join(encode_value(v) for v in values)
        if kind == "complex":
            imag = list(imag) if imag is not None else [0.0] * count
            out += b"".join(encode_value(v) for v in imag)
    elif kind in ELEMENT_BYTES:
        out += bytes(count * ELEMENT_BYTES[kind])
    return out


def call(nlhs, *inputs):
    return bytes([nlhs, len(inputs)]) + b"".join(inputs)


def scalar(x):
    return array(1, 1, [x])


def row(values):
    return array(1, len(values), values)


def column(values):
    return array(len(values), 1, values)


def ramp(count, scale=1.0):
    return [((k * 7) % 11 - 5) * scale for k in range(count)]


HAAR = [1 / math.sqrt(2), 1 / math.sqrt(2)]
D4 = [0.48296291314453416, 0.83651630373780794, 0.22414386804201339, -0.12940952255126037]
ODD3 = [0.5, 1.0, 0.5]
ODD5 = [-0.125, 0.25, 0.75, 0.25, -0.125]

# Argument makers by role; each returns the seeds' alternatives for that position.
ROLES = {
    "dyadic": [row([1, 2, 3, 4]), column(ramp(16)), array(8, 3, ramp(24)), scalar(7.0)],
    "square": [array(8, 8, ramp(64)), array(4, 4, ramp(16)), scalar(3.0)],
    "table": [array(8, 3, ramp(24)), array(16, 1, ramp(16)), array(4, 3, ramp(12))],
    "triadic": [column(ramp(9)), row(ramp(27)), array(3, 1, [1, 2, 3])],
    "pyramid": [column(ramp(2 * 9)), row(ramp(2 * 27)), column([1, 2])],
    "sequence": [column([1, 5, 2, 8]), row(ramp(9)), array(3, 1, [1, 2, 3]), scalar(4.0)],
    "columns": [column(ramp(8)), array(16, 3, ramp(48)), array(4, 0), column([1, 2])],
    "field": [array(4, 4, ramp(16)), array(3, 5, ramp(15)), scalar(2.0)],
    "vector": [column([3, -1, 2, 0.5]), row(ramp(9))],
    "level": [scalar(1), scalar(0), scalar(2), scalar(-1)],
    "depth": [scalar(1), scalar(2), scalar(0)],
    "mode": [scalar(2), scalar(0), scalar(1)],
    "filter": [row(HAAR), row(D4), row([1, 1])],
    "odd_filter": [row(ODD3), row(ODD5)],
    "positive": [scalar(1.0), scalar(0.5), scalar(3.0)],
    "count": [scalar(4), scalar(1)],
    "any": [scalar(0)],
}

# The seeds' role of a catalogue argument: signals by the length rule they must meet, the
# others by their role; filters of the dual family are the centred odd-length ones.
SIGNAL_ROLES = {"dyadic": "dyadic", "square_dyadic": "square", "triadic": "triadic",
                "triadic_pyramid": "pyramid", "three_in_mode_2": "sequence",
                "dyadic_at_least_two": "columns", "prefix_of_values": "vector", "any": "field"}
ARGUMENT_ROLES = {"table": "table", "level": "level", "depth": "depth", "mode": "mode",
                  "count": "count", "scalar": "positive", "unread": "any", "field": "field"}
# Arguments whose seeds the catalogue's role does not settle: NormBallProj's starting guess
# is any real, and sigmex_check_filter's optional second filter makes a biorthogonal pair.
SEED_ROLES = {("NormBallProj", "lambda0"): "any", ("sigmex_check_filter", "f2"): "odd_filter"}
# The toolbox functions fuzzed by name (scripts/fuzz runs the modules unless named).
FUZZED_FUNCTIONS = ["sigmex_check_filter"]


def catalogue():
    """The operation catalogue as fuzz/catalogue_json.cpp prints it."""
    here = os.path.dirname(os.path.abspath(__file__))
    include = os.path.join(here, "..", "core", "include")
    with tempfile.TemporaryDirectory() as work:
        tool = os.path.join(work, "catalogue_json")
        subprocess.run([os.environ.get("CXX", "c++"), "-std=c++17", "-I" + include,
                        os.path.join(here, "catalogue_json.cpp"), "-o", tool], check=True)
        return json.loads(subprocess.run([tool], check=True, capture_output=True,
                                         text=True).stdout)


def seed_role(op, argument):
    key = (op["name"], argument["name"])
    if key in SEED_ROLES:
        return SEED_ROLES[key]
    role = argument["role"]
    if role == "signal":
        return SIGNAL_ROLES[op["length"]]
    if role == "filter":
        return "odd_filter" if op["family"] == "dual" else "filter"
    return ARGUMENT_ROLES[role]


def call_forms(operations):
    """Requested outputs (the most the operation gives, at least one) and the seeds' role of
    each input, for every module and fuzzed function, in the catalogue's order."""
    forms = {}
    for op in operations:
        if op["kind"] == "module" or op["name"] in FUZZED_FUNCTIONS:
            arguments = sorted(op["arguments"], key=lambda a: a["position"])
            forms[op["name"]] = (max(1, op["most_outputs"]),
                                 [seed_role(op, a) for a in arguments])
    return forms


# Worked examples worth keeping as they stand.
EXAMPLES = {
    "CircSplit": [call(1, row([1, 2, 3, 4]), scalar(0), row([1, 1])),
                  call(1, row([1, 2, 3, 4]), scalar(math.nan), row([1, 1]))],
    "CircJoin": [call(1, row([10, 4, 1, 1]), scalar(0), row([1, 1]))],
    "DecimateCoarse": [call(1, column([1, 0, 0, 0]), row([1, 2, 3]))],
    "DecimateDetail": [call(1, column([1, 0, 0, 0]), row([1, 2, 3]))],
    "ExpandCoarse": [call(1, row([1, 0]), row([1, 2, 3]))],
    "ExpandDetail": [call(1, row([1, 0]), row([1, 2, 3]))],
    "Form_Gradient": [call(2, array(2, 2, [1, 2, 3, 4], "complex", [0, 1, 0, 1]))],
    # The longest filters the check takes (its slowest calls: two all-zero filters, every
    # moment vanishing) and one tap more.
    "sigmex_check_filter": [call(1, array(1024, 2)), call(1, array(1024, 2), array(1024, 2)),
                            call(1, row(HAAR), array(2049, 1))],
}


def module_seeds(name, form):
    nlhs, roles = form
    seeds = list(EXAMPLES.get(name, []))
    # Each alternative of each role once, the other positions at their first alternative;
    # fields change together, as they must share one size.
    for pos, role in enumerate(roles):
        if role == "field" and pos != roles.index("field"):
            continue
        for alt in ROLES[role]:
            args = [ROLES[r][0] for r in roles]
            for other, r in enumerate(roles):
                if other == pos or (role == "field" and r == "field"):
                    args[other] = alt
            seeds.append(call(nlhs, *args))
    base = [ROLES[r][0] for r in roles]
    seeds.append(call(nlhs + 1, *base))            # one output too many
    seeds.append(call(0, *base))                   # none requested
    seeds.append(call(nlhs, *base[:-1]))           # one input short
    seeds.append(call(nlhs, *(base + [scalar(0)])))  # one input too many
    for pos in range(len(roles)):                  # an empty array in each position
        args = list(base)
        args[pos] = array(0, 0)
        seeds.append(call(nlhs, *args))
    return seeds


def generic_seeds():
    seeds = [call(nlhs, *[scalar(1)] * nrhs) for nlhs in range(4) for nrhs in range(6)]
    for first in (column(ramp(8)), column(ramp(9)), array(8, 8, ramp(64)), array(0, 5),
                  array(4, 0), array(16, 1, kind="int32"), array(1, 4, kind="char"),
                  array(8, 1, kind="sparse"), array(8, 1, ramp(8), "complex", ramp(8, 0.5))):
        for rest in ([], [scalar(2)], [scalar(1), row(HAAR)], [scalar(1), scalar(2)],
                     [array(8, 8, ramp(64))] * 3 + [scalar(0.5)]):
            for nlhs in (1, 2):
                seeds.append(call(nlhs, first, *rest))
    return seeds


def write(folder, seeds):
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    os.makedirs(folder)
    for k, seed in enumerate(seeds):
        with open(os.path.join(folder, "seed_%03d" % k), "wb") as f:
            f.write(seed)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
    write(os.path.join(root, "generic"), generic_seeds())
    for name, form in call_forms(catalogue()).items():
        write(os.path.join(root, name), module_seeds(name, form))


if __name__ == "__main__":
    main()
