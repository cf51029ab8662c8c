"""Bad inputs: each raises what its module raises (message and identifier), or TypeError
where the module would silently drop an imaginary part."""
import contextlib
import resource

import numpy as np
import pytest

import sigmex
from cases import CASES
from conftest import (DB4, DUAL_F1, HostError, assert_raises_as_the_module, assert_same_bits,
                      call_module)
from sigmex._messages import MESSAGES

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


# --- odd inputs: the error a NumPy user expects, the module's message where it has one -------

x4 = np.ones(4)
digits = np.array(["1", "2", "3", "4"])
masked = np.ma.masked_array(x8, mask=[0, 1] * 4)
# 2^31 values that take no memory: a copy would need 8 GiB, as float64 16 GiB.
huge32 = np.broadcast_to(np.float32(0), (2 ** 31,))
image32 = np.broadcast_to(np.float32(0), (2 ** 16, 2 ** 15))
TYPE = sigmex.ArgumentTypeError
DENOISE_LEVEL = "sigmex_denoise requires LEVEL to be a whole number that is not negative"


def full_double(module, index):
    return "%s requires argument %d to be a full double array" % (module, index)


def too_large(module):
    return "%s requires arrays of at most 2^30 elements" % module


# (python call, exception type, identifier (None: not a module error), message,
#  the module's call giving the same error (module, inputs, outputs) or None)
ODD = [
    (lambda: s.denoise(x8, "db4", level=np.inf), sigmex.Error, "sigmex:sigmex_denoise:level",
     DENOISE_LEVEL, ("sigmex_denoise", (x8, "db4", "level", np.inf), 1)),
    (lambda: s.denoise(x8, "db4", level=-np.inf), sigmex.Error, "sigmex:sigmex_denoise:level",
     DENOISE_LEVEL, ("sigmex_denoise", (x8, "db4", "level", -np.inf), 1)),
    # text, bytes and objects: refused as the modules refuse char input
    (lambda: s.cos_two(digits), TYPE, "sigmex:cos_two:argumentClass", full_double("cos_two", 1),
     ("cos_two", ("1234",), 1)),
    (lambda: s.hadamard(digits.astype("S1")), TYPE, "sigmex:hadamard:argumentClass",
     full_double("hadamard", 1), ("hadamard", ("1234",), 1)),
    (lambda: s.circ_split(x4.astype(object), 1, DB4), TYPE, "sigmex:CircSplit:argumentClass",
     full_double("CircSplit", 1), ("CircSplit", ("1234", 1, DB4), 1)),
    (lambda: s.circ_split(x8, 1, ["0.7", "0.7"]), TYPE, "sigmex:CircSplit:argumentClass",
     full_double("CircSplit", 3), ("CircSplit", (x8, 1, "77"), 1)),
    (lambda: s.dual_join(x8, 1, DUAL_F1, digits), TYPE, "sigmex:DualJoin:argumentClass",
     full_double("DualJoin", 4), ("DualJoin", (x8, 1, DUAL_F1, "1234"), 1)),
    (lambda: s.mean_ternary_split(x9, 1, "2"), TYPE, "sigmex:MeanTernarySplit:parameterClass",
     "MeanTernarySplit requires argument 3 to be a numeric scalar",
     ("MeanTernarySplit", (x9, 1, "2"), 1)),
    (lambda: s.form_magnitude(z44, z44, z44.astype(str), z44), TYPE,
     "sigmex:Form_Magnitude:argumentClass", full_double("Form_Magnitude", 3),
     ("Form_Magnitude", (z44, z44, "0000", z44), 1)),
    (lambda: s.threshold(digits, 1.0), TYPE, "sigmex:sigmex_threshold:argumentClass",
     MESSAGES["sigmex_threshold"]["argumentClass"], ("sigmex_threshold", ("1234", 1.0), 1)),
    (lambda: s.noise_level(digits), TYPE, "sigmex:sigmex_noise_level:argumentClass",
     MESSAGES["sigmex_noise_level"]["argumentClass"], ("sigmex_noise_level", ("1234",), 1)),
    (lambda: s.denoise(digits, "haar"), TYPE, "sigmex:sigmex_denoise:argumentClass",
     MESSAGES["sigmex_denoise"]["argumentClass"], ("sigmex_denoise", ("1234", "haar"), 1)),
    (lambda: s.threshold_value(x8, "sure", "1"), TYPE, "sigmex:sigmex_threshold_value:sigma",
     MESSAGES["sigmex_threshold_value"]["sigma"], ("sigmex_threshold_value", (x8, "sure", "1"), 1)),
    # masked arrays: refused, never transformed without their mask
    (lambda: s.circ_split(masked, 1, DB4), TYPE, "sigmex:CircSplit:argumentClass",
     full_double("CircSplit", 1), None),
    (lambda: s.cos_two(masked), TYPE, "sigmex:cos_two:argumentClass", full_double("cos_two", 1),
     None),
    (lambda: s.circ_split(x8, 1, np.ma.masked_array(DB4)), TYPE, "sigmex:CircSplit:argumentClass",
     full_double("CircSplit", 3), None),
    (lambda: s.circ_split(x8, np.ma.masked_array(1.0, mask=True), DB4), TYPE,
     "sigmex:CircSplit:parameterClass", "CircSplit requires argument 2 to be a numeric scalar",
     None),
    (lambda: s.form_gradient(np.ma.masked_array(z44)), TYPE, "sigmex:Form_Gradient:argumentClass",
     full_double("Form_Gradient", 1), None),
    (lambda: s.threshold(x8, np.ma.masked_array(1.0)), TYPE,
     "sigmex:sigmex_threshold:thresholdClass", MESSAGES["sigmex_threshold"]["thresholdClass"],
     None),
    (lambda: s.noise_level(masked), TYPE, "sigmex:sigmex_noise_level:argumentClass",
     MESSAGES["sigmex_noise_level"]["argumentClass"], None),
    # the size bound before any conversion: no copy of 2^31 float32 values is made
    (lambda: s.cos_two(huge32), sigmex.Error, "sigmex:cos_two:tooLarge", too_large("cos_two"),
     None),
    (lambda: s.circ_split(huge32, 1, DB4), sigmex.Error, "sigmex:CircSplit:tooLarge",
     too_large("CircSplit"), None),
    (lambda: s.hadamard(huge32), sigmex.Error, "sigmex:hadamard:tooLarge", too_large("hadamard"),
     None),
    (lambda: s.norm_ball_proj(huge32, 1, 1.0, 0.0), sigmex.Error, "sigmex:NormBallProj:tooLarge",
     too_large("NormBallProj"), None),
    (lambda: s.circ_split_2d(image32[:2 ** 15 + 1], 1, DB4), sigmex.Error,
     "sigmex:CircSplit2D:tooLarge", too_large("CircSplit2D"), None),
    (lambda: s.form_gradient(image32), sigmex.Error, "sigmex:Form_Gradient:tooLarge",
     too_large("Form_Gradient"), None),
    (lambda: s.form_magnitude(image32, image32, image32, image32), sigmex.Error,
     "sigmex:Form_Magnitude:tooLarge", too_large("Form_Magnitude"), None),
    (lambda: s.threshold(huge32, 1.0), sigmex.Error, "sigmex:sigmex_threshold:tooLarge",
     too_large("sigmex_threshold"), None),
    (lambda: s.noise_level(huge32), sigmex.Error, "sigmex:sigmex_noise_level:tooLarge",
     too_large("sigmex_noise_level"), None),
    (lambda: s.noise_level(huge32[np.newaxis], axis=1), sigmex.Error,
     "sigmex:sigmex_noise_level:tooLarge", too_large("sigmex_noise_level"), None),
    (lambda: s.threshold_value(huge32, "sure"), sigmex.Error,
     "sigmex:sigmex_threshold_value:tooLarge", too_large("sigmex_threshold_value"), None),
    (lambda: s.denoise(huge32, "haar"), sigmex.Error, "sigmex:sigmex_denoise:tooLarge",
     too_large("sigmex_denoise"), None),
    # the module's order: the length before the complexity, the shape before a complex s
    (lambda: s.hadamard(np.ones(6) * 1j), sigmex.Error, "sigmex:hadamard:length",
     "Vector length must be power of 2.", ("hadamard", (np.ones(6) * 1j,), 1)),
    (lambda: s.hadamard(np.ones(4) * 1j), TYPE, "sigmex:hadamard:argumentClass",
     "Input must be real.", ("hadamard", (np.ones(4) * 1j,), 1)),
    (lambda: s.form_divergence(z44, z44, z44, z34, 1j), sigmex.Error,
     "sigmex:Form_Divergence:shape", MESSAGES["Form_Divergence"]["shape"],
     ("Form_Divergence", (z44, z44, z44, z34, 1j), 1)),
    # axes= naming other than two axes
    (lambda: s.circ_split_2d(z44, 1, DB4, axes=(0,)), ValueError, None,
     "axes must name two axes (rows, columns), such as (-2, -1); (0,) names 1", None),
    (lambda: s.form_gradient(np.zeros((2, 4, 4)), axes=(0, 1, 2)), ValueError, None,
     "axes must name two axes (rows, columns), such as (-2, -1); (0, 1, 2) names 3", None),
    (lambda: s.form_shrinkage(z44, z44, z44, z44, 1.0, axes=None), TypeError, None,
     "axes must be a pair (rows, columns) of two axes, such as (-2, -1), not None", None),
    (lambda: s.denoise(z44, "haar", transform="2d", axes=None), TypeError, None,
     "axes must be a pair (rows, columns) of two axes, such as (-2, -1), not None", None),
    # workers= beyond the kernels' int
    (lambda: s.circ_split(x8, 1, DB4, workers=2 ** 31), ValueError, None,
     "workers must be -1 (every core) or an integer from 1 to 2147483647, not 2147483648", None),
    (lambda: s.denoise(x8, "haar", workers=-2), ValueError, None,
     "workers must be -1 (every core) or an integer from 1 to 2147483647, not -2", None),
]


@contextlib.contextmanager
def address_space_capped(extra=2 ** 31):
    """A copy of the huge inputs fails with MemoryError instead of filling the machine."""
    with open("/proc/self/status") as status:
        used = next(int(line.split()[1]) * 1024 for line in status if line.startswith("VmSize"))
    soft, hard = resource.getrlimit(resource.RLIMIT_AS)
    resource.setrlimit(resource.RLIMIT_AS, (used + extra, hard))
    try:
        yield
    finally:
        resource.setrlimit(resource.RLIMIT_AS, (soft, hard))


@pytest.mark.parametrize("index", range(len(ODD)))
def test_odd_input_raises_what_numpy_users_expect(index):
    call, kind, identifier, message, module_call = ODD[index]
    with pytest.raises(kind) as got, address_space_capped():
        call()
    assert type(got.value) is kind
    assert (str(got.value), getattr(got.value, "identifier", None)) == (message, identifier)
    if module_call is not None:
        with pytest.raises(HostError) as expected:
            call_module(module_call[0], *module_call[1], nlhs=module_call[2])
        assert (expected.value.message, expected.value.identifier) == (message, identifier)


@pytest.mark.parametrize("name,make", CASES, ids=[c[0] for c in CASES])
def test_workers_is_bounded_by_the_kernels_int(name, make):
    call, _ = make(np.random.default_rng(3))
    for bad in (2 ** 31, 0, -2):
        with pytest.raises(ValueError, match="workers must be -1 .* not %d$" % bad):
            call(bad)
    for a, b in zip(_flat(call(2 ** 31 - 1)), _flat(call(1))):
        assert_same_bits(a, b)


def _flat(r):
    return r if isinstance(r, tuple) else (r,)


@pytest.mark.parametrize("call, module, inputs, outputs", [
    (lambda: s.form_gradient(np.zeros((0, 5))), "Form_Gradient", (np.zeros((0, 5)),), 2),
    (lambda: s.form_gradient(np.zeros((3, 0)) * 1j), "Form_Gradient", (np.zeros((3, 0)) * 1j,), 2),
    (lambda: s.form_divergence(*[np.zeros((0, 4))] * 4, 1.0), "Form_Divergence",
     (*[np.zeros((0, 4))] * 4, 1.0), 1),
    (lambda: s.form_shrinkage(*[np.zeros((4, 0))] * 4, 1.0), "Form_Shrinkage",
     (*[np.zeros((4, 0))] * 4, 1.0), 2),
    (lambda: s.form_magnitude(*[np.zeros((0, 0))] * 4), "Form_Magnitude",
     (*[np.zeros((0, 0))] * 4,), 1),
])
def test_empty_fields_give_empty_results_as_the_modules_do(call, module, inputs, outputs):
    got = call()
    got = got if isinstance(got, tuple) else (got,)
    expected = call_module(module, *inputs, nlhs=outputs)
    assert [g.shape for g in got] == [e.shape for e in expected]


# --- errors that say how to fix them: the module's message, help in the notes -----------------

h8 = sigmex.filter("db4")
# (python call, exception type, identifier, the module's message, a phrase of the notes)
NOTED = [
    (lambda: s.circ_split(np.ones((1024, 3)), 3, h8), sigmex.Error, "sigmex:CircSplit:length",
     "CircSplit requires dyadic length", "pass axis=0"),
    (lambda: s.cos_two(np.ones(1000)), sigmex.Error, "sigmex:cos_two:length",
     "cos_two requires dyadic length", "pad each signal to 1024 values"),
    (lambda: s.shift_join(np.zeros((2, 12)), h8), sigmex.Error, "sigmex:ShiftJoin:length",
     "ShiftJoin requires dyadic length",
     "sigmex.pywt's transforms (wavedec, dwt, ...) take any length"),
    (lambda: s.decimate_coarse(e, h8), sigmex.Error, "sigmex:DecimateCoarse:length",
     "DecimateCoarse requires dyadic length", "an empty signal"),
    (lambda: s.hadamard(np.ones((5, 8)), axis=0), sigmex.Error, "sigmex:hadamard:length",
     "Vector length must be power of 2.", "pass axis=1"),
    (lambda: s.circ_join_2d(np.zeros((2, 6, 6)), 1, h8), sigmex.Error,
     "sigmex:CircJoin2D:length", "CircJoin2 requires dyadic length sides", "pad each image to 8 by 8"),
    (lambda: s.circ_split_2d(z34, 1, h8), sigmex.Error, "sigmex:CircSplit2D:shape",
     "CircSplit2D requires a square array", "sides of 3 by 4 in axes (0, 1)"),
    (lambda: s.mean_ternary_split(np.ones(10), 1, 2), sigmex.Error,
     "sigmex:MeanTernarySplit:length", "MedianTernarySplit requires triadic length input",
     "pad each signal to 27 values"),
    (lambda: s.mean_ternary_join(np.ones(16), 1, 2), sigmex.Error, "sigmex:MeanTernaryJoin:length",
     "Input WC to MedianTernaryJoin is of incompatible size", "2 * 3^J values"),
    (lambda: s.tri_poly_step(np.ones((2, 2)), 2), sigmex.Error, "sigmex:TriPolyStep:length",
     "TriPolyStep requires at least three values in mode 2", "found 2 values along axis 1"),
    (lambda: s.circ_split(x8, 1, "db4"), TYPE, "sigmex:CircSplit:argumentClass",
     full_double("CircSplit", 3), "sigmex.filter('db4')"),
    (lambda: s.dual_split(x8, 1, "bior2.2", DUAL_F1), TYPE, "sigmex:DualSplit:argumentClass",
     full_double("DualSplit", 3), "sigmex.filter('bior2.2')"),
    (lambda: s.check_filter("sym8"), TYPE, "sigmex:sigmex_check_filter:filter",
     "sigmex_check_filter requires argument 1 to be a non-empty real filter",
     "sigmex.filter('sym8')"),
    (lambda: s.cos_two(masked), TYPE, "sigmex:cos_two:argumentClass", full_double("cos_two", 1),
     "x.filled(value)"),
]


@pytest.mark.parametrize("index", range(len(NOTED)))
def test_errors_keep_the_module_message_and_add_notes(index):
    call, kind, identifier, message, phrase = NOTED[index]
    with pytest.raises(kind) as got:
        call()
    assert (type(got.value), str(got.value), got.value.identifier) == (kind, message, identifier)
    assert any(phrase in note for note in got.value.__notes__), got.value.__notes__


def test_a_length_error_names_the_length_the_axis_and_the_next_step():
    with pytest.raises(sigmex.Error) as got:
        sigmex.circ_split(np.ones((1000, 3)), 3, h8)
    assert got.value.__notes__ == [
        "found 3 values along axis 1 of an array of shape (1000, 3)",
        "the transform takes a power of two: pad each signal to 4 values (for example with "
        "numpy.pad); sigmex.pywt's transforms (wavedec, dwt, ...) take any length, and "
        "sigmex.denoise denoises any length"]
    with pytest.raises(sigmex.Error) as got:
        sigmex.circ_split(np.ones((1024, 3)), 3, h8)
    assert got.value.__notes__[1] == "axis 0 holds 1024 values: pass axis=0 to transform along it"
