"""The Python surface against the core's operation catalogue (sigmex._sigmex.catalogue()):
a function for every operation with a Python name, in sigmex and sigmex.dask, taking the
module's arguments in the module's order; each module's length and depth errors raised with
the catalogue's text and reason; the binding's includes free of gateway headers."""
import inspect
import pathlib
import re

import numpy as np
import pytest

import sigmex
import sigmex.dask
from sigmex import _sigmex
from conftest import DB4

CATALOGUE = _sigmex.catalogue()
NAMED = [op for op in CATALOGUE if op["python_name"]]
MODULES = [op for op in NAMED if op["kind"] == "module"]


def test_every_named_operation_is_a_function_of_the_package_and_nothing_else():
    assert sigmex.MODULES == {op["python_name"]: op["name"] for op in MODULES}
    assert sigmex.FUNCTIONS == {op["python_name"]: op["name"] for op in NAMED
                                if op["kind"] == "function"}
    for op in NAMED:
        assert callable(getattr(sigmex, op["python_name"])), op["name"]
        assert op["python_name"] in sigmex.__all__ or op["python_name"] == "filter"
    for op in MODULES + [o for o in NAMED if o["python_name"] == "denoise"]:
        assert op["python_name"] in sigmex.dask.__all__, op["name"]
        assert callable(getattr(sigmex.dask, op["python_name"])), op["name"]


@pytest.mark.parametrize("op", MODULES, ids=[op["name"] for op in MODULES])
def test_module_functions_take_the_modules_arguments_in_order(op):
    f = getattr(sigmex, op["python_name"])
    positional = [p.name.lower() for p in inspect.signature(f).parameters.values()
                  if p.kind == p.POSITIONAL_OR_KEYWORD]
    # Unread arguments too: they are part of the call form (optional in Python).
    assert positional == [a["name"].lower() for a in op["arguments"]]


def _message(op, key):
    m = next(m for m in op["messages"] if m["key"] == key)
    return m["text"], "sigmex:%s:%s" % (op["name"], m["reason"])


def _by_name(name):
    return next(op for op in CATALOGUE if op["name"] == name)


# A call with a signal of a length the module refuses, per module with a length message of one
# text (the pyramids and the refinement steps take their lengths in their own way).
LENGTH_CALLS = {
    "DecimateCoarse": lambda f: f(np.ones(3), DB4),
    "DecimateDetail": lambda f: f(np.ones(3), DB4),
    "ExpandCoarse": lambda f: f(np.ones(3), DB4),
    "ExpandDetail": lambda f: f(np.ones(3), DB4),
    "CircSplit": lambda f: f(np.ones(3), 0, DB4),
    "CircJoin": lambda f: f(np.ones(3), 0, DB4),
    "CircSplit2D": lambda f: f(np.ones((3, 3)), 0, DB4),
    "CircJoin2D": lambda f: f(np.ones((3, 3)), 0, DB4),
    "ShiftSplit": lambda f: f(np.ones(3), 0, DB4),
    "ShiftJoin": lambda f: f(np.ones((2, 3)), DB4),
    "PacketSplit": lambda f: f(np.ones(3), 1, DB4),
    "PacketJoin": lambda f: f(np.ones((2, 3)), DB4),
    "DualSplit": lambda f: f(np.ones(3), 0, [1.0], [1.0]),
    "DualJoin": lambda f: f(np.ones(3), 0, [1.0], [1.0]),
    "cos_two": lambda f: f(np.ones(3)),
    "sin_two": lambda f: f(np.ones(3)),
    "cos_three": lambda f: f(np.ones(3)),
    "sin_three": lambda f: f(np.ones(3)),
    "cos_four": lambda f: f(np.ones(3)),
    "LocalCosSplit": lambda f: f(np.ones(3), 1),
    "LocalCosJoin": lambda f: f(np.ones((2, 3))),
    "TriRankStep": lambda f: f(np.ones(2), 2),
    "TriPolyStep": lambda f: f(np.ones(2), 2),
    "MeanTernarySplit": lambda f: f(np.ones(4), 1, 0),
}
# Depths past the signal's: the depth_high message.
DEPTH_CALLS = {
    "ShiftSplit": lambda f: f(np.ones(8), -1, DB4),
    "PacketSplit": lambda f: f(np.ones(8), 4, DB4),
    "ShiftJoin": lambda f: f(np.ones((5, 8)), DB4),
    "PacketJoin": lambda f: f(np.ones((5, 8)), DB4),
    "LocalCosSplit": lambda f: f(np.ones(8), 4),
    "LocalCosJoin": lambda f: f(np.ones((5, 8))),
}
CALLS = [(name, "length", call) for name, call in LENGTH_CALLS.items()] + \
        [(name, "depth_high", call) for name, call in DEPTH_CALLS.items()]


@pytest.mark.parametrize("name,key,call", CALLS, ids=["%s-%s" % c[:2] for c in CALLS])
def test_errors_carry_the_catalogues_text_and_reason(name, key, call):
    op = _by_name(name)
    text, identifier = _message(op, key)
    with pytest.raises(sigmex.Error) as e:
        call(getattr(sigmex, op["python_name"]))
    assert (str(e.value), e.value.identifier) == (text, identifier)


def test_every_module_with_a_length_message_is_provoked():
    # A module whose length message has one text is in LENGTH_CALLS, so a new one is too.
    untested = {op["name"] for op in MODULES
                if any(m["key"] == "length" and not m["pattern"] for m in op["messages"])}
    untested -= set(LENGTH_CALLS) | {"MedianTernaryJoin", "MeanTernaryJoin", "NormBallProj"}
    assert not untested


def test_the_binding_includes_no_gateway_header():
    source = pathlib.Path(__file__).resolve().parents[1] / "src"
    included = {m for f in source.glob("*.[ch]*")
                for m in re.findall(r'#include\s+"([^"]+)"', f.read_text())}
    assert not [h for h in included if h.startswith("sigmex_gateway/")]
