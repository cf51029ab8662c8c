"""Bad inputs: each raises what its module raises (message and identifier), or TypeError
where the module would silently drop an imaginary part."""
import numpy as np
import pytest

import sigmex
from conftest import DB4, assert_raises_as_the_module

x7, x8, x9 = np.ones(7), np.ones(8), np.ones(9)
e = np.zeros(0)
z44, z34 = np.zeros((4, 4)), np.zeros((3, 4))
s = sigmex

# (python call, module, module inputs, outputs requested)
BAD = [
    (lambda: s.circ_split(x7, 1, DB4), "CircSplit", (x7, 1, DB4), 1),
    (lambda: s.circ_split(e, 1, DB4), "CircSplit", (e, 1, DB4), 1),
    (lambda: s.circ_split(x8, [], DB4), "CircSplit", (x8, e, DB4), 1),
    (lambda: s.circ_join(x7, 1, DB4), "CircJoin", (x7, 1, DB4), 1),
    (lambda: s.circ_split_2d(z34, 1, DB4), "CircSplit2D", (z34, 1, DB4), 1),
    (lambda: s.circ_split_2d(np.zeros((3, 3)), 1, DB4), "CircSplit2D", (np.zeros((3, 3)), 1, DB4), 1),
    (lambda: s.circ_join_2d(z34, 1, DB4), "CircJoin2D", (z34, 1, DB4), 1),
    (lambda: s.circ_join_2d(np.zeros((6, 6)), 1, DB4), "CircJoin2D", (np.zeros((6, 6)), 1, DB4), 1),
    (lambda: s.decimate_coarse(x7, DB4), "DecimateCoarse", (x7, DB4), 1),
    (lambda: s.decimate_detail(x9, DB4), "DecimateDetail", (x9, DB4), 1),
    (lambda: s.expand_coarse(e, DB4), "ExpandCoarse", (e, DB4), 1),
    (lambda: s.expand_detail(x7, DB4), "ExpandDetail", (x7, DB4), 1),
    (lambda: s.shift_split(x7, 1, DB4), "ShiftSplit", (x7, 1, DB4), 1),
    (lambda: s.shift_split(x8, 4, DB4), "ShiftSplit", (x8, 4, DB4), 1),
    (lambda: s.shift_split(x8, -1, DB4), "ShiftSplit", (x8, -1, DB4), 1),
    (lambda: s.shift_split(x8, np.nan, DB4), "ShiftSplit", (x8, np.nan, DB4), 1),
    (lambda: s.shift_join(np.zeros((5, 8)), DB4), "ShiftJoin", (np.zeros((8, 5)), DB4), 1),
    (lambda: s.shift_join(np.zeros((2, 7)), DB4), "ShiftJoin", (np.zeros((7, 2)), DB4), 1),
    (lambda: s.shift_join(np.zeros((0, 8)), DB4), "ShiftJoin", (np.zeros((8, 0)), DB4), 1),
    (lambda: s.packet_split(x8, 4, DB4), "PacketSplit", (x8, 4, DB4), 1),
    (lambda: s.packet_split(x8, -0.6, DB4), "PacketSplit", (x8, -0.6, DB4), 1),
    (lambda: s.packet_join(np.zeros((5, 8)), DB4), "PacketJoin", (np.zeros((8, 5)), DB4), 1),
    (lambda: s.dual_split(x7, 1, DB4, DB4), "DualSplit", (x7, 1, DB4, DB4), 1),
    (lambda: s.dual_join(x9, 1, DB4, DB4), "DualJoin", (x9, 1, DB4, DB4), 1),
    (lambda: s.cos_two(x7), "cos_two", (x7,), 1),
    (lambda: s.sin_two(e), "sin_two", (e,), 1),
    (lambda: s.cos_three(x9), "cos_three", (x9,), 1),
    (lambda: s.sin_three(x7), "sin_three", (x7,), 1),
    (lambda: s.cos_four(x7), "cos_four", (x7,), 1),
    (lambda: s.local_cos_split(x8, 4), "LocalCosSplit", (x8, 4, 0), 1),
    (lambda: s.local_cos_split(x8, -1.6), "LocalCosSplit", (x8, -1.6, 0), 1),
    (lambda: s.local_cos_split(x7, 1), "LocalCosSplit", (x7, 1, 0), 1),
    (lambda: s.local_cos_join(np.zeros((5, 8))), "LocalCosJoin", (np.zeros((8, 5)),), 1),
    (lambda: s.local_cos_join(np.zeros((1, 6))), "LocalCosJoin", (np.zeros((6, 1)),), 1),
    (lambda: s.tri_rank_step([1.0, 2.0], 2), "TriRankStep", (np.array([1.0, 2.0]), 2), 1),
    (lambda: s.tri_poly_step([1.0], 2.5), "TriPolyStep", (np.array([1.0]), 2.5), 1),
    (lambda: s.median_ternary_join(np.ones(18), 0.5, 2), "MedianTernaryJoin", (np.ones(18), 0.5, 2), 1),
    (lambda: s.median_ternary_join(np.ones(16), 1, 2), "MedianTernaryJoin", (np.ones(16), 1, 2), 1),
    (lambda: s.median_ternary_join(np.ones(18), 3, 2), "MedianTernaryJoin", (np.ones(18), 3, 2), 1),
    (lambda: s.median_ternary_join(np.ones(18), np.nan, 2), "MedianTernaryJoin", (np.ones(18), np.nan, 2), 1),
    (lambda: s.median_ternary_join(np.ones(18), 1, 1), "MedianTernaryJoin", (np.ones(18), 1, 1), 1),
    (lambda: s.mean_ternary_split(x8, 1, 2), "MeanTernarySplit", (x8, 1, 2), 1),
    (lambda: s.mean_ternary_split(x9, 0, 2), "MeanTernarySplit", (x9, 0, 2), 1),
    (lambda: s.mean_ternary_split(x9, 1, 3), "MeanTernarySplit", (x9, 1, 3), 1),
    (lambda: s.mean_ternary_join(np.ones(18), 1, -1), "MeanTernaryJoin", (np.ones(18), 1, -1), 1),
    (lambda: s.mean_ternary_join(np.ones(19), 5, 0), "MeanTernaryJoin", (np.ones(19), 5, 0), 1),
    (lambda: s.hadamard([1.0]), "hadamard", (np.array([1.0]),), 1),
    (lambda: s.hadamard(np.ones(6)), "hadamard", (np.ones(6),), 1),
    (lambda: s.form_divergence(z44, z44, z44, z34, 1.0), "Form_Divergence", (z44, z44, z44, z34, 1.0), 1),
    (lambda: s.form_divergence(z44, z44, z44, z44, [1.0, 2.0]), "Form_Divergence", (z44, z44, z44, z44, np.array([[1.0, 2.0]])), 1),
    (lambda: s.form_divergence(z44, z44, z44 + 1j, z44, 1.0), "Form_Divergence", (z44, z44, z44 + 1j, z44, 1.0), 1),
    (lambda: s.form_divergence(z44, z44, z44, z44, 0.0), "Form_Divergence", (z44, z44, z44, z44, 0.0), 1),
    (lambda: s.form_shrinkage(z44, z44, z44, z44, -2.0), "Form_Shrinkage", (z44, z44, z44, z44, -2.0), 2),
    (lambda: s.form_shrinkage(z44, z34, z44, z44, 1.0), "Form_Shrinkage", (z44, z34, z44, z44, 1.0), 2),
    (lambda: s.form_magnitude(z44, z44, z34, z44), "Form_Magnitude", (z44, z44, z34, z44), 1),
    (lambda: s.form_magnitude(z44, z44, z44, z44 + 1j), "Form_Magnitude", (z44, z44, z44, z44 + 1j), 1),
    (lambda: s.norm_ball_proj(x8, 0, 1.0, 0.0), "NormBallProj", (x8, 0, 1.0, 0.0), 3),
    (lambda: s.norm_ball_proj(x8, 9, 1.0, 0.0), "NormBallProj", (x8, 9, 1.0, 0.0), 3),
    (lambda: s.norm_ball_proj([1.0, np.inf], 2, 1.0, 0.0), "NormBallProj", (np.array([1.0, np.inf]), 2, 1.0, 0.0), 3),
    (lambda: s.norm_ball_proj([1e308, 1e308], 2, 1.0, 0.0), "NormBallProj", (np.array([1e308, 1e308]), 2, 1.0, 0.0), 3),
    (lambda: s.norm_ball_proj(x8, 8, np.nan, 0.0), "NormBallProj", (x8, 8, np.nan, 0.0), 3),
]


@pytest.mark.parametrize("index", range(len(BAD)))
def test_bad_input_raises_the_module_error(index):
    assert_raises_as_the_module(*BAD[index])


@pytest.mark.parametrize("call", [
    lambda: s.circ_split(x8 + 1j, 1, DB4),
    lambda: s.cos_two(np.ones(4, dtype=np.complex64)),
    lambda: s.circ_split(x8, 1 + 2j, DB4),
    lambda: s.circ_split(x8, 1, DB4 + 0j),
    lambda: s.hadamard(np.ones(4) * 1j),
    lambda: s.tri_rank_step(["a", "b", "c"], 0),
    lambda: s.mean_ternary_split(x9, 1, "2"),
])
def test_complex_or_non_numeric_input_is_a_type_error(call):
    with pytest.raises((TypeError, sigmex.Error)):
        call()


def test_hadamard_keeps_its_text_for_complex_input():
    with pytest.raises(TypeError, match="Input must be real."):
        s.hadamard(np.ones(4) * 1j)


@pytest.mark.parametrize("call, error", [
    (lambda: s.circ_split(x8, 1, DB4, axis=1), np.exceptions.AxisError
     if hasattr(np, "exceptions") else np.AxisError),
    (lambda: s.circ_split(x8, 1, DB4, workers=0), ValueError),
    (lambda: s.circ_split(x8, 1, DB4, workers=1.5), TypeError),
    (lambda: s.circ_split_2d(z44, 1, DB4, axes=(1, 1)), ValueError),
    (lambda: s.shift_join(np.zeros((2, 8)), DB4, axis=0), ValueError),
])
def test_bad_keywords(call, error):
    with pytest.raises(error):
        call()
