"""One call of every sigmex function on a seeded batch, with the matching module call for
each slice: the table the bit-for-bit and the threading tests share.

A case is (name, make) where make(rng) returns (call, per_slice): call(workers) runs the
sigmex function on the whole batch; per_slice(result) yields (python values, module outputs)
pairs, one per slice, in the module's layout.
"""
import numpy as np

import sigmex
from conftest import DB4, DUAL_F1, DUAL_F2, HAAR, call_module

B = 5  # signals per batch


def signals(rng, n, batch=B):
    x = rng.standard_normal((batch, n))
    x[0, :2] = [0.0, -0.0]  # signed zeros must survive
    return x


def one_d(func, module, n, params=(), filters=(), out=lambda r, b: r[b]):
    """A function whose slices are plain signals in and plain signals out."""
    def make(rng):
        x = signals(rng, n)

        def call(workers):
            return func(x, *params, *filters, workers=workers)

        def per_slice(r):
            for b in range(B):
                got = call_module(module, x[b], *params, *filters)[0]
                yield out(r, b), got.ravel(order="F")
        return call, per_slice
    return make


def first_column(module, n):
    """The trig modules transform only the first column: every slice is one call."""
    func = getattr(sigmex, module)
    return one_d(func, module, n)


def to_table(func, module, n, level, filters=()):
    def make(rng):
        x = signals(rng, n)

        def call(workers):
            return func(x, level, *filters, workers=workers)

        def per_slice(r):
            for b in range(B):
                got = call_module(module, x[b], level, *filters)[0]
                yield r[b], got.T
        return call, per_slice
    return make


def from_table(func, module, n, levels, filters=()):
    def make(rng):
        t = rng.standard_normal((B, levels, n))

        def call(workers):
            return func(t, *filters, workers=workers)

        def per_slice(r):
            for b in range(B):
                yield r[b], call_module(module, t[b].T, *filters)[0].ravel()
        return call, per_slice
    return make


def image(func, module, n, level, filters):
    def make(rng):
        x = rng.standard_normal((3, n, n))

        def call(workers):
            return func(x, level, *filters, workers=workers)

        def per_slice(r):
            for b in range(3):
                yield r[b], call_module(module, x[b], level, *filters)[0]
        return call, per_slice
    return make


def fields(func, module, shape, scale=None, outputs=1, complex_=False):
    def make(rng):
        a = [rng.standard_normal((2,) + shape) for _ in range(4)]
        if complex_:
            a = [f + 1j * rng.standard_normal(f.shape) for f in a]
        extra = () if scale is None else (scale,)

        def call(workers):
            return func(*a, *extra, workers=workers)

        def per_slice(r):
            rs = r if isinstance(r, tuple) else (r,)
            for b in range(2):
                got = call_module(module, *(f[b] for f in a), *extra, nlhs=outputs)
                for k in range(outputs):
                    yield rs[k][b], got[k]
        return call, per_slice
    return make


def gradient(shape, complex_=False):
    def make(rng):
        u = rng.standard_normal((2,) + shape)
        if complex_:
            u = u + 1j * rng.standard_normal(u.shape)

        def call(workers):
            return sigmex.form_gradient(u, workers=workers)

        def per_slice(r):
            for b in range(2):
                got = call_module("Form_Gradient", u[b], nlhs=2)
                yield r[0][b], got[0]
                yield r[1][b], got[1]
        return call, per_slice
    return make


def norm_ball(n, count, z, lambda0):
    def make(rng):
        v = rng.standard_normal((B, n)) * 3

        def call(workers):
            return sigmex.norm_ball_proj(v, count, z, lambda0, workers=workers)

        def per_slice(r):
            for b in range(B):
                x, lam, passes = call_module("NormBallProj", v[b], count, z, lambda0, nlhs=3)
                yield r[0][b], x.ravel()
                yield r[1][b], lam[0, 0]
                yield r[2][b], passes[0, 0]
        return call, per_slice
    return make


long_filter = np.linspace(-1.0, 1.0, 11)  # longer than the signal: indices wrap

CASES = [
    ("circ_split db4", one_d(sigmex.circ_split, "CircSplit", 64, (2.5,), (DB4,))),
    ("circ_split wraps", one_d(sigmex.circ_split, "CircSplit", 8, (0,), (long_filter,))),
    ("circ_split copy", one_d(sigmex.circ_split, "CircSplit", 16, (7,), (DB4,))),
    ("circ_join db4", one_d(sigmex.circ_join, "CircJoin", 64, (1.5,), (DB4,))),
    ("circ_join clamps", one_d(sigmex.circ_join, "CircJoin", 32, (-3,), (HAAR,))),
    ("circ_split_2d", image(sigmex.circ_split_2d, "CircSplit2D", 32, 1, (DB4,))),
    ("circ_join_2d", image(sigmex.circ_join_2d, "CircJoin2D", 32, 2, (DB4,))),
    ("decimate_coarse", one_d(sigmex.decimate_coarse, "DecimateCoarse", 32, (), (DB4,))),
    ("decimate_detail", one_d(sigmex.decimate_detail, "DecimateDetail", 32, (), (long_filter,))),
    ("expand_coarse", one_d(sigmex.expand_coarse, "ExpandCoarse", 16, (), (DB4,))),
    ("expand_detail", one_d(sigmex.expand_detail, "ExpandDetail", 16, (), (DB4,))),
    ("shift_split", to_table(sigmex.shift_split, "ShiftSplit", 64, 2, (DB4,))),
    ("shift_join", from_table(sigmex.shift_join, "ShiftJoin", 64, 4, (DB4,))),
    ("packet_split", to_table(sigmex.packet_split, "PacketSplit", 64, 3, (DB4,))),
    ("packet_join", from_table(sigmex.packet_join, "PacketJoin", 64, 3, (DB4,))),
    ("dual_split", one_d(sigmex.dual_split, "DualSplit", 64, (2,), (DUAL_F1, DUAL_F2))),
    ("dual_join", one_d(sigmex.dual_join, "DualJoin", 64, (2,), (DUAL_F1, DUAL_F2))),
    ("cos_two", first_column("cos_two", 256)),
    ("cos_two n=2", first_column("cos_two", 2)),
    ("sin_two", first_column("sin_two", 128)),
    ("cos_three", first_column("cos_three", 512)),
    ("sin_three", first_column("sin_three", 64)),
    ("cos_four", first_column("cos_four", 256)),
    ("local_cos_split", to_table(sigmex.local_cos_split, "LocalCosSplit", 64, 3, (0.0,))),
    ("local_cos_join", from_table(sigmex.local_cos_join, "LocalCosJoin", 64, 4)),
    ("tri_rank_step", one_d(sigmex.tri_rank_step, "TriRankStep", 9, (2,),
                            out=lambda r, b: r[b])),
    ("tri_rank_step mode 1", one_d(sigmex.tri_rank_step, "TriRankStep", 9, (1,))),
    ("tri_poly_step", one_d(sigmex.tri_poly_step, "TriPolyStep", 10, (2.9,))),
    ("median_ternary_join", one_d(sigmex.median_ternary_join, "MedianTernaryJoin", 54, (2, 2))),
    ("mean_ternary_split", one_d(sigmex.mean_ternary_split, "MeanTernarySplit", 27, (1, 2))),
    ("mean_ternary_join", one_d(sigmex.mean_ternary_join, "MeanTernaryJoin", 55, (3.7, 0))),
    ("hadamard", one_d(sigmex.hadamard, "hadamard", 64)),
    ("form_gradient", gradient((8, 6))),
    ("form_gradient complex", gradient((4, 4), complex_=True)),
    ("form_divergence", fields(sigmex.form_divergence, "Form_Divergence", (6, 8), 0.5)),
    ("form_divergence complex", fields(sigmex.form_divergence, "Form_Divergence", (4, 4), 2.0,
                                       complex_=True)),
    ("form_shrinkage", fields(sigmex.form_shrinkage, "Form_Shrinkage", (5, 7), 0.8, 2)),
    ("form_shrinkage complex", fields(sigmex.form_shrinkage, "Form_Shrinkage", (4, 3), 0.8, 2,
                                      complex_=True)),
    ("form_magnitude", fields(sigmex.form_magnitude, "Form_Magnitude", (5, 7))),
    ("norm_ball_proj", norm_ball(40, 33, 4.0, 0.5)),
]
