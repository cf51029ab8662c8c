"""The longest filter the functions take: 2048 taps work, one more is refused with
``sigmex:<Module>:filterLength`` (the modules themselves take any length), so no call's work
grows with a filter beyond its signal's size."""
import numpy as np
import pytest

import sigmex

# A Haar filter stretched to 2048 taps: its two taps lie an odd distance apart, so it is
# orthonormal and every transform with it reconstructs.
LONGEST = np.zeros(2048)
LONGEST[[0, -1]] = 2 ** -0.5
TOO_LONG = np.append(LONGEST, 0.0)
F = object()  # where the filter goes
x8 = np.arange(8.0)
image = np.arange(16.0).reshape(4, 4)
table = np.ones((3, 8))

# (function, module, arguments)
CALLS = [
    (sigmex.circ_split, "CircSplit", (x8, 1, F)),
    (sigmex.circ_join, "CircJoin", (x8, 1, F)),
    (sigmex.circ_split_2d, "CircSplit2D", (image, 1, F)),
    (sigmex.circ_join_2d, "CircJoin2D", (image, 1, F)),
    (sigmex.decimate_coarse, "DecimateCoarse", (x8, F)),
    (sigmex.decimate_detail, "DecimateDetail", (x8, F)),
    (sigmex.expand_coarse, "ExpandCoarse", (x8, F)),
    (sigmex.expand_detail, "ExpandDetail", (x8, F)),
    (sigmex.shift_split, "ShiftSplit", (x8, 1, F)),
    (sigmex.shift_join, "ShiftJoin", (table, F)),
    (sigmex.packet_split, "PacketSplit", (x8, 2, F)),
    (sigmex.packet_join, "PacketJoin", (table, F)),
    (sigmex.dual_split, "DualSplit", (x8, 1, F, [1.0])),
    (sigmex.dual_split, "DualSplit", (x8, 1, [1.0], F)),
    (sigmex.dual_join, "DualJoin", (x8, 1, F, [1.0])),
    (sigmex.dual_join, "DualJoin", (x8, 1, [1.0], F)),
]


def _with(args, f):
    return tuple(f if a is F else a for a in args)


@pytest.mark.parametrize("function, module, args", CALLS,
                         ids=["%s-%d" % (c[1], [a is F for a in c[2]].index(True) + 1)
                              for c in CALLS])
def test_a_filter_longer_than_2048_taps_is_refused(function, module, args):
    with pytest.raises(sigmex.Error) as e:
        function(*_with(args, TOO_LONG))
    assert e.value.identifier == "sigmex:%s:filterLength" % module
    assert str(e.value) == "%s requires filters of at most 2048 taps" % module
    assert "found a filter of 2049 taps" in getattr(e.value, "__notes__", [])
    function(*_with(args, LONGEST))  # the longest passes


def test_the_bound_holds_whatever_the_filter_shape_and_before_any_work():
    # A 2^26-tap filter on a small batch ran for minutes; now it is refused at once. A matrix
    # of taps counts every element, as the modules read it.
    for h in (np.broadcast_to(0.0, (2 ** 26,)), np.zeros((64, 65))):
        with pytest.raises(sigmex.Error, match="at most 2048 taps"):
            sigmex.dual_split(np.ones((4, 8)), 1, h, [1.0])
    sigmex.circ_split(x8, 1, LONGEST.reshape(32, 64))


def test_the_longest_filter_reconstructs():
    x = np.random.default_rng(5).standard_normal((16, 16))
    h = LONGEST
    for back in (sigmex.circ_join(sigmex.circ_split(x, 0, h), 0, h),
                 sigmex.circ_join_2d(sigmex.circ_split_2d(x, 0, h), 0, h),
                 sigmex.shift_join(sigmex.shift_split(x, 1, h), h),
                 sigmex.packet_join(sigmex.packet_split(x, 2, h)[..., :1, :], h)):
        assert np.abs(back - x).max() < 1e-14


def test_denoise_and_check_filter_take_the_longest_filter():
    r = sigmex.check_filter(LONGEST)
    assert r.orthonormal and r.vanishing_moments == 1 and r.reconstruction_error < 1e-15
    assert sigmex.denoise(np.ones(64), LONGEST).shape == (64,)
