"""Shared helpers: the modules through the own host (when the CMake build made the bridge),
exact bit comparison, and the filters the tests use."""
import numpy as np
import pytest
from hypothesis import settings

import sigmex

# No example database: the tests leave nothing behind in the checkout.
settings.register_profile("sigmex", database=None)
settings.load_profile("sigmex")

try:
    import _sigmex_host
except ImportError:  # an installed package without the build tree: module comparisons skip
    _sigmex_host = None

# The catalogue's db4 (the double nearest to every exact tap), the Haar filter, and symmetric taps
# for the dual-filter modules (compared bit for bit with the modules, so not a matched pair).
DB4 = sigmex.filter("db4")
HAAR = np.array([2 ** -0.5, 2 ** -0.5])
DUAL_F1 = np.array([-0.125, 0.25, 0.75, 0.25, -0.125]) * 2 ** 0.5
DUAL_F2 = np.array([-0.25, 0.5, -0.25]) * 2 ** 0.5


class HostError(Exception):
    def __init__(self, message, identifier):
        super().__init__(message)
        self.message, self.identifier = message, identifier


def as_matrix(a):
    if isinstance(a, str):
        return a
    a = np.asarray(a)
    if a.ndim == 0:
        return a.reshape(1, 1)
    if a.ndim == 1:
        return a.reshape(-1, 1)
    return a


def call_module(name, *inputs, nlhs=1):
    """The module `name` through the own host: its outputs, or HostError."""
    if _sigmex_host is None:
        pytest.skip("the own host's modules are not built (configure with -DSIGMEX_PYTHON=ON)")
    failed, message, identifier, outputs, _ = _sigmex_host.call(
        name, nlhs, [as_matrix(a) for a in inputs])
    if failed:
        raise HostError(message, identifier)
    return outputs


def assert_raises_as_the_module(call, module, inputs, nlhs=1):
    """call() raises sigmex.Error with the message and identifier the module raises."""
    with pytest.raises(HostError) as expected:
        call_module(module, *inputs, nlhs=nlhs)
    with pytest.raises(sigmex.Error) as got:
        call()
    assert (str(got.value), got.value.identifier) == (expected.value.message,
                                                      expected.value.identifier)
    assert isinstance(got.value, ValueError)


def same_bits(a, b):
    a, b = np.asarray(a), np.asarray(b)
    if a.shape != b.shape or a.dtype != b.dtype:
        return False
    if a.dtype.kind == "c":
        return same_bits(a.real, b.real) and same_bits(a.imag, b.imag)
    a, b = np.ascontiguousarray(a), np.ascontiguousarray(b)
    return np.array_equal(a.view(np.uint64), b.view(np.uint64))


def assert_same_bits(a, b):
    assert np.asarray(a).shape == np.asarray(b).shape, (np.asarray(a).shape, np.asarray(b).shape)
    assert same_bits(a, b), "values differ: max |a-b| = %r" % np.max(np.abs(np.asarray(a) - b))
