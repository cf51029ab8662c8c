#!/usr/bin/env python3
"""Writes the fuzzing seeds: fuzz/corpus/generic/ for every module and fuzz/corpus/<Name>/
with well-formed calls of each module named in CALL_FORMS. The byte layout is the one
fuzz/call_input.h decodes; the tables below must follow that header."""
import math
import os
import shutil
import struct
import sys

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

# Call forms: requested outputs and the role of each input.
CALL_FORMS = {
    "CircSplit": (1, ["dyadic", "level", "filter"]),
    "CircJoin": (1, ["dyadic", "level", "filter"]),
    "CircSplit2D": (1, ["square", "level", "filter"]),
    "CircJoin2D": (1, ["square", "level", "filter"]),
    "DecimateCoarse": (1, ["dyadic", "filter"]),
    "DecimateDetail": (1, ["dyadic", "filter"]),
    "ExpandCoarse": (1, ["dyadic", "filter"]),
    "ExpandDetail": (1, ["dyadic", "filter"]),
    "ShiftSplit": (1, ["dyadic", "level", "filter"]),
    "ShiftJoin": (1, ["table", "filter"]),
    "PacketSplit": (1, ["dyadic", "depth", "filter"]),
    "PacketJoin": (1, ["table", "filter"]),
    "DualSplit": (1, ["dyadic", "level", "odd_filter", "odd_filter"]),
    "DualJoin": (1, ["dyadic", "level", "odd_filter", "odd_filter"]),
    "cos_two": (1, ["dyadic"]),
    "sin_two": (1, ["dyadic"]),
    "cos_three": (1, ["dyadic"]),
    "sin_three": (1, ["dyadic"]),
    "cos_four": (1, ["dyadic"]),
    "LocalCosSplit": (1, ["dyadic", "depth", "any"]),
    "LocalCosJoin": (1, ["table"]),
    "TriRankStep": (1, ["sequence", "mode"]),
    "MedianTernaryJoin": (1, ["pyramid", "level", "mode"]),
    "MeanTernarySplit": (1, ["triadic", "level", "mode"]),
    "MeanTernaryJoin": (1, ["pyramid", "level", "mode"]),
    "TriPolyStep": (1, ["sequence", "mode"]),
    "hadamard": (1, ["columns"]),
    "Form_Gradient": (2, ["field"]),
    "Form_Divergence": (1, ["field", "field", "field", "field", "positive"]),
    "Form_Shrinkage": (2, ["field", "field", "field", "field", "positive"]),
    "Form_Magnitude": (1, ["field", "field", "field", "field"]),
    "NormBallProj": (3, ["vector", "count", "positive", "any"]),
    # A toolbox function: one filter, or a pair (the last input is the one a seed may drop).
    "sigmex_check_filter": (1, ["filter", "odd_filter"]),
}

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


def module_seeds(name):
    nlhs, roles = CALL_FORMS[name]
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
    for name in CALL_FORMS:
        write(os.path.join(root, name), module_seeds(name))


if __name__ == "__main__":
    main()
