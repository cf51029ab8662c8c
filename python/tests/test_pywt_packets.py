"""sigmex.pywt's wavelet packet trees against PyWavelets 1.1 given the same taps: node data of
every level in both orders, leaves, walks and reconstructions after deleting and assigning
nodes, over every mode, several families, odd and even lengths, 1-D and 2-D, float64,
float32 and complex; the n-D tree against successive dwtn calls; a level decomposed in one
batch against node-by-node dwt bit for bit; trees grown to their end at once, after reads,
assignments, in-place edits and deletions, along any axis, their nodes apart in memory; the
exact mapping to sigmex's PacketSplit table; the best-basis search on hand-computed and known cases; bad inputs with PyWavelets'
exception types."""
import copy
import gc
import itertools
import pickle

import numpy as np
import pytest

import sigmex
import sigmex.pywt as sp

pywt = pytest.importorskip("pywt")

MODES = ["zero", "constant", "symmetric", "periodic", "smooth", "periodization", "reflect",
         "antisymmetric", "antireflect"]
NAMES = ["haar", "db2", "db4", "sym5", "coif1", "bior2.2", "rbio3.1"]
DTYPES = [np.float64, np.float32, np.complex128, np.complex64]
TOLERANCE = {np.float64: 1e-12, np.float32: 3e-6, np.complex128: 1e-12, np.complex64: 3e-6}
RNG = np.random.default_rng(27)


def theirs(name):
    """PyWavelets' wavelet with sigmex's taps, so both sides filter with the same numbers."""
    return pywt.Wavelet(name + "-taps", filter_bank=sp.Wavelet(name).filter_bank)


THEIRS = {name: theirs(name) for name in NAMES}


def data(shape, dtype=np.float64):
    x = RNG.standard_normal(shape)
    if np.dtype(dtype).kind == "c":
        x = x + 1j * RNG.standard_normal(shape)
    return x.astype(dtype)


def same_nodes(got, want):
    """Two lists of nodes with the same paths and (close) data of the same dtype and shape."""
    assert [n.path for n in got] == [n.path for n in want]
    for g, w in zip(got, want):
        close(g.data, w.data, g.path)


def close(g, w, what=""):
    g, w = np.asarray(g), np.asarray(w)
    assert g.dtype == w.dtype and g.shape == w.shape, (what, g.dtype, w.dtype, g.shape, w.shape)
    scale = max(float(np.max(np.abs(w), initial=0.0)), 1e-300)
    err = float(np.max(np.abs(g.astype(np.complex128) - w), initial=0.0))
    assert err <= TOLERANCE[w.dtype.type] * scale, (what, err, scale)


# --- 1-D trees against PyWavelets 1.1 -----------------------------------------------------

@pytest.mark.parametrize("mode", MODES)
@pytest.mark.parametrize("name", NAMES)
def test_levels_in_both_orders_and_leaves(mode, name):
    for n in (7, 16, 45, 128):
        x = data(n)
        ours, ref = sp.WaveletPacket(x, name, mode), pywt.WaveletPacket(x, THEIRS[name], mode)
        assert ours.maxlevel == ref.maxlevel
        for level in range(ours.maxlevel + 1):
            for order in ("natural", "freq"):
                same_nodes(ours.get_level(level, order), ref.get_level(level, order))
        same_nodes(ours.get_leaf_nodes(), ref.get_leaf_nodes())
        close(ours.reconstruct(update=False), ref.reconstruct(update=False))


@pytest.mark.parametrize("dtype", DTYPES)
def test_dtypes_of_nodes_and_reconstruction(dtype):
    x = data(40, dtype)
    ours, ref = sp.WaveletPacket(x, "db2", maxlevel=3), pywt.WaveletPacket(x, THEIRS["db2"],
                                                                           maxlevel=3)
    same_nodes(ours.get_leaf_nodes(True), ref.get_leaf_nodes(True))
    close(ours.reconstruct(), ref.reconstruct())
    close(ours.reconstruct(), x)


# (deleted paths, assigned paths): each edit of the tree that reconstruct must follow.
EDITS = [((), ()), (("ad",), ()), (("d",), ("aa",)), (("aaa", "dd"), ("ada", "d")),
         (("a", "d"), ()), ((), ("a",))]


@pytest.mark.parametrize("deleted, assigned", EDITS)
@pytest.mark.parametrize("mode", ["symmetric", "periodization", "zero", "antireflect"])
def test_reconstruction_after_deleting_and_assigning(deleted, assigned, mode):
    x = data(50)
    trees = [sp.WaveletPacket(x, "db4", mode, maxlevel=3),
             pywt.WaveletPacket(x, THEIRS["db4"], mode, maxlevel=3)]
    values = {p: data(trees[1][p].data.shape) for p in assigned}
    for tree in trees:
        tree.get_leaf_nodes(decompose=True)
        for p in deleted:
            del tree[p]
        for p in assigned:
            tree[p] = values[p]
    ours, ref = trees
    same_nodes(ours.get_leaf_nodes(), ref.get_leaf_nodes())
    if not ref.has_any_subnode:
        assert ours.reconstruct() is ours.data
    else:
        close(ours.reconstruct(), ref.reconstruct())
        close(ours.data, ref.data)


def test_untouched_tree_round_trips_every_mode_and_odd_lengths():
    # Odd lengths at inner levels: each node is cut back to the length its data had.
    for mode in MODES:
        for n in (9, 13, 31, 64):
            x = data(n)
            wp = sp.WaveletPacket(x, "sym5", mode, maxlevel=3)
            wp.get_leaf_nodes(decompose=True)
            for node in wp.get_level(2):
                node.parent.data = None  # reconstruct from the leaves alone
            assert wp.reconstruct().shape == (n,)
            np.testing.assert_allclose(wp.data, x, atol=1e-11)


def test_walks_visit_as_pywavelets():
    x = data(32)
    ours, ref = sp.WaveletPacket(x, "db2"), pywt.WaveletPacket(x, THEIRS["db2"])
    for walk in ("walk", "walk_depth"):
        for decompose in (True, False):
            seen = {}
            for label, tree in (("ours", ours), ("ref", ref)):
                paths = []
                getattr(tree, walk)(lambda node, acc: acc.append(node.path) or
                                    node.level < 2, (paths,), decompose=decompose)
                seen[label] = paths
            assert seen["ours"] == seen["ref"]


def test_node_attributes_and_empty_trees():
    wp = sp.WaveletPacket(np.arange(16.0), "db2", "smooth", maxlevel=3)
    node = wp["ada"]
    assert (node.path, node.level, node.node_name, node.maxlevel, node.mode,
            node.wavelet.name, node.parent.path) == ("ada", 3, "a", 3, "smooth", "db2", "ad")
    assert str(wp["a"]).startswith("a: [")
    assert not node.has_any_subnode and not node.is_empty and wp.has_any_subnode
    # An empty tree filled by assignment, then reconstructed as PyWavelets does.
    x = data(16)
    a, d = sp.dwt(x, "db2", "smooth")
    for cls, w in ((sp.WaveletPacket, "db2"), (pywt.WaveletPacket, THEIRS["db2"])):
        empty = cls(None, w, "smooth", maxlevel=2)
        empty["a"], empty["d"] = a, d
        close(empty.reconstruct(update=False), x[:16])
    # Without a maxlevel, an empty tree learns it from the first data below it.
    for cls in (sp.WaveletPacket, pywt.WaveletPacket):
        empty = cls(None, "db2")
        assert empty.maxlevel is None
        empty["a"] = np.ones(32)
        assert (empty["a"].maxlevel, empty.maxlevel, empty["aa"].data.shape) == (4, 4, (17,))


def test_root_keeps_its_data_and_pickles():
    x = np.arange(10)
    wp = sp.WaveletPacket(x, "db1", maxlevel=2)
    wp.get_level(2)
    assert wp.data.dtype == np.int64 and wp["a"].data.dtype == np.float64
    back = pickle.loads(pickle.dumps(wp))
    assert back.maxlevel == 2 and np.array_equal(back.data, x) and back.mode == "symmetric"


# --- 2-D trees against PyWavelets 1.1, n-D trees against dwtn -----------------------------

@pytest.mark.parametrize("mode", MODES)
@pytest.mark.parametrize("name", ["haar", "db2", "bior2.2"])
def test_2d_levels_leaves_and_reconstruction(mode, name):
    for shape in ((8, 8), (13, 20), (32, 17)):
        x = data(shape)
        ours = sp.WaveletPacket2D(x, name, mode)
        ref = pywt.WaveletPacket2D(x, THEIRS[name], mode)
        assert ours.maxlevel == ref.maxlevel
        for level in range(ours.maxlevel + 1):
            same_nodes(ours.get_level(level), ref.get_level(level))
            got, want = ours.get_level(level, "freq"), ref.get_level(level, "freq")
            assert len(got) == len(want)
            for g, w in zip(got, want):
                same_nodes(g, w)
        if ours.maxlevel:
            del ours["a"]
            del ref["a"]
        close(ours.reconstruct(), ref.reconstruct())


@pytest.mark.parametrize("dtype", DTYPES)
def test_2d_dtypes_and_axes(dtype):
    x = data((6, 16, 12), dtype)
    ours = sp.WaveletPacket2D(x, "db2", "symmetric", axes=(2, 1))
    for node in ours.get_level(2):
        want = x
        for part in node.path:
            c = sp.dwt2(want, "db2", "symmetric", axes=(2, 1))
            want = {"a": c[0], "h": c[1][0], "v": c[1][1], "d": c[1][2]}[part]
        assert node.data.dtype == x.dtype and np.array_equal(node.data, want)
    close(ours.reconstruct(), x)


@pytest.mark.parametrize("shape, axes", [((8, 8, 8), None), ((6, 10, 16), (0, 2)),
                                          ((16, 9), (-1,)), ((12, 12), (1, 0))])
def test_nd_nodes_are_successive_dwtn_and_round_trip(shape, axes):
    x = data(shape)
    wp = sp.WaveletPacketND(x, "db2", "periodic", axes=axes)
    k = len(shape) if axes is None else len(axes)
    assert len(wp.get_level(1)) == 2 ** k
    for node in wp.get_level(wp.maxlevel):
        want = x
        for part in node.path_tuple:
            want = pywt.dwtn(want, THEIRS["db2"], "periodic", axes=axes)[part]
        close(node.data, want, node.path)
    del wp[wp.get_level(1)[-1].path]
    kept = pywt.dwtn(x, THEIRS["db2"], "periodic", axes=axes)
    kept[wp.PARTS[-1]] = np.zeros_like(kept[wp.PARTS[-1]])
    want = pywt.idwtn(kept, THEIRS["db2"], "periodic", axes=axes)
    close(wp.reconstruct(), want[tuple(slice(s) for s in shape)])


# --- batched levels are node-by-node transforms, bit for bit -------------------------------

@pytest.mark.parametrize("mode", ["symmetric", "periodization", "smooth"])
@pytest.mark.parametrize("dtype", [np.float64, np.float32, np.complex128])
def test_batched_levels_equal_single_dwt_calls(mode, dtype):
    x = data(300, dtype)
    wp = sp.WaveletPacket(x, "db4", mode, maxlevel=4)
    for node in wp.get_level(4):
        want = x
        for part in node.path:
            want = sp.dwt(want, "db4", mode)["ad".index(part)]
        assert node.data.dtype == want.dtype and np.array_equal(node.data, want), node.path
    # A level whose nodes were partly replaced still splits each node's own data.
    wp = sp.WaveletPacket(x, "db4", mode, maxlevel=3)
    wp.get_level(2)
    wp["ad"] = wp["ad"].data * 2
    for node in wp.get_level(3):
        parent = node.parent.data
        want = sp.dwt(parent, "db4", mode)["ad".index(node.node_name)]
        assert np.array_equal(node.data, want)


# --- trees grown to their end at once ----------------------------------------------------

def nodes_of(tree):
    """Every node of a tree, in pre-order, without decomposing anything."""
    found = []
    tree.walk(lambda node: found.append(node) or True, decompose=False)
    return found


def check_nodes_are_dwt_of_parents(tree, mode, axis=-1, skip=()):
    """Each node but the root and those in ``skip`` holds the dwt of its parent's data."""
    for node in nodes_of(tree)[1:]:
        if node.path in skip:
            continue
        want = sp.dwt(node.parent.data, tree.wavelet, mode, axis)["ad".index(node.node_name)]
        assert node.data.dtype == want.dtype and np.array_equal(node.data, want), node.path


# Edits before the tree is grown: (paths read, paths given new data, paths scaled in place,
# paths deleted), each leaving a level whose nodes are rows of one split, or not.
BEFORE = [((), (), (), ()), (("a",), (), (), ()), (("ad",), (), (), ()),
          (("a",), ("a",), (), ()), (("ad",), ("ad",), (), ()), (("a",), (), ("d",), ()),
          (("a",), (), (), ("d",)), (("aa", "d"), ("d",), ("aa",), ())]


@pytest.mark.parametrize("before", BEFORE)
@pytest.mark.parametrize("mode", MODES)
def test_trees_grown_after_edits_match_pywavelets(before, mode):
    read, assigned, scaled, deleted = before
    x = data(77)
    shapes = pywt.WaveletPacket(x, THEIRS["db2"], mode, maxlevel=4)
    values = {p: data(shapes[p].data.shape) for p in assigned}
    trees = [sp.WaveletPacket(x, "db2", mode, maxlevel=4),
             pywt.WaveletPacket(x, THEIRS["db2"], mode, maxlevel=4)]
    for tree in trees:
        for p in read:
            tree[p]
        for p in assigned:
            tree[p] = values[p]
        for p in scaled:
            tree[p].data *= 2
        for p in deleted:
            del tree[p]
    ours, ref = trees
    for order in ("natural", "freq"):
        same_nodes(ours.get_level(4, order), ref.get_level(4, order))
    same_nodes(ours.get_leaf_nodes(True), ref.get_leaf_nodes(True))
    check_nodes_are_dwt_of_parents(ours, mode, skip=assigned + scaled)


# (shape, axis, dtype): rows of a 1-D tree along either end of an n-D array, both real types.
GROWN = [((3, 40), -1, np.float64), ((40, 3), 0, np.float64), ((2, 33, 2), 1, np.float32),
         ((61,), -1, np.float32)]


@pytest.mark.parametrize("shape, axis, dtype", GROWN)
@pytest.mark.parametrize("mode", MODES)
def test_trees_grown_at_once_hold_dwt_of_parents_bit_for_bit(shape, axis, dtype, mode):
    x = data(shape, dtype)
    wp = sp.WaveletPacket(x, "sym5", mode, maxlevel=3, axis=axis)
    leaves = wp.get_leaf_nodes(decompose=True)
    assert [n.path for n in leaves] == ["".join(p) for p in itertools.product("ad", repeat=3)]
    check_nodes_are_dwt_of_parents(wp, mode, axis)
    np.testing.assert_allclose(wp.reconstruct(), x, atol=3e-5 if dtype == np.float32 else 1e-11)


def test_large_trees_keep_independent_nodes_and_their_memory():
    # 2^17 samples to level 4: the levels together are over 2^19 float64 values, held in
    # memory that sigmex keeps for reuse once the tree is gone.
    x = data(1 << 17)
    wp = sp.WaveletPacket(x, "db4", "symmetric", maxlevel=4)
    wp.get_level(4)
    check_nodes_are_dwt_of_parents(wp, "symmetric")
    kept = wp["adda"].data
    want = kept.copy()
    others = {n.path: n.data.copy() for n in nodes_of(wp) if n.path != "adda"}
    wp["adda"].data[:] = 0  # in place: no other node sees it, as PyWavelets' arrays are apart
    assert all(np.array_equal(n.data, others[n.path]) for n in nodes_of(wp) if n.path != "adda")
    kept[:] = want
    # A node's data outlives its tree: the next tree must not be given its memory.
    del wp, others
    gc.collect()  # the tree's nodes refer to each other
    again = sp.WaveletPacket(-x, "db4", "symmetric", maxlevel=4)
    again.get_level(4)
    assert np.array_equal(kept, want) and np.array_equal(again["adda"].data, -want)


def test_nodes_of_trees_grown_at_once_pickle_and_copy():
    wp = sp.WaveletPacket(data(64), "db2", maxlevel=3)
    wp.get_level(3)
    node = wp["ad"]
    copies = [pickle.loads(pickle.dumps(node, protocol))
              for protocol in range(pickle.HIGHEST_PROTOCOL + 1)] + [copy.deepcopy(node)]
    for c in copies:
        assert (c.path, c.parent.path, [n.path for n in c.get_leaf_nodes()]) == \
            ("ad", "a", ["ada", "add"])
        assert np.array_equal(c.data, node.data) and c.data is not node.data
        np.testing.assert_array_equal(c.reconstruct(), node.reconstruct())


@pytest.mark.parametrize("mode", ["reflect", "antireflect"])
def test_trees_deeper_than_a_mode_splits_raise_where_the_length_ends(mode):
    # PyWavelets 1.1 hangs splitting a single sample in these modes.
    wp = sp.WaveletPacket(data(16), "haar", mode, maxlevel=6)
    with pytest.raises(ValueError, match="Input data length must be greater than 1 for %s "
                       "mode." % mode):
        wp.get_level(6)
    assert [len(wp.get_level(k, decompose=False)) for k in range(6)] == [1, 2, 4, 8, 16, 0]
    check_nodes_are_dwt_of_parents(wp, mode)


# --- PacketSplit and the periodized tree -----------------------------------------------

@pytest.mark.parametrize("name", ["haar", "db2", "db4", "sym5", "coif2", "db13"])
def test_packet_split_holds_the_periodized_tree(name):
    """Node p of depth d (freq position b): phi = r * sum_l e_l 2^l (e_l = -1 for a, +1 for
    d, r = F/2 - 1), phi = q 2^d + rho with 0 <= rho < 2^d; then the node is
    (-1)^b * roll(block b of row d of packet_split(roll(x, -rho), D, h), -q)."""
    h = sigmex.filter(name)
    r = len(h) // 2 - 1
    n, depth = 128, 4
    x = data(n)
    wp = sp.WaveletPacket(x, name, "periodization", maxlevel=depth)
    tables = {}
    for d in range(depth + 1):
        m = n >> d
        for b, node in enumerate(wp.get_level(d, "freq")):
            phi = r * sum((1 if c == "d" else -1) << k for k, c in enumerate(node.path))
            q, rho = divmod(phi, 1 << d)
            if rho not in tables:
                tables[rho] = sigmex.packet_split(np.roll(x, -rho), depth, h)
            block = tables[rho][d, b * m:(b + 1) * m]
            np.testing.assert_allclose(node.data, (-1) ** b * np.roll(block, -q),
                                       atol=1e-12, rtol=0, err_msg=node.path)
    # Haar (r = 0): one table holds the whole tree as it stands.
    if r == 0:
        assert list(tables) == [0]


# --- best basis ---------------------------------------------------------------------------

# x = (1, 1, 1, 1), Haar, periodization: root (1, 1, 1, 1), a = (s, s), d = (0, 0) with
# s = sqrt(2), aa = (2), ad = (0), da = (0), dd = (0).
HAND = [("shannon", None, ["aa", "ad", "d"]),   # 0 > -4 log 2 > -4 log 4
        ("log energy", None, [""]),             # 0 < 2 log 2 = log 4
        ("norm", 1, ["aa", "ad", "d"]),         # 4 > 2 s > 2
        ("norm", 2, [""]),                      # 4 = 4 = 4: ties keep the coarser node
        ("threshold", 0.5, ["aa", "ad", "d"]),  # 4 > 2 > 1
        ("threshold", 1.5, [""]),               # 0 = 0 < 1
        (lambda s: float(np.size(s) != 2), None, ["a", "d"])]  # 1 > 0 + 0 < 1 + 1


@pytest.mark.parametrize("cost, param, paths", HAND)
def test_best_basis_hand_computed(cost, param, paths):
    wp = sp.WaveletPacket([1.0, 1.0, 1.0, 1.0], "haar", "periodization")
    assert sp.best_basis(wp, cost, param) == paths
    assert sp.best_basis(wp, cost, param, prune=True) == paths
    assert [n.path for n in wp.get_leaf_nodes()] == paths
    np.testing.assert_allclose(wp.reconstruct(update=False), 1.0)


@pytest.mark.parametrize("cost, param", [("shannon", None), ("log energy", None),
                                         ("threshold", 0.5), ("norm", 1.2)])
def test_best_basis_of_a_pure_tone_is_one_deep_leaf(cost, param):
    # A tone at the centre of packet 13 of depth 6 (in frequency order) with a long filter:
    # the cheapest basis isolates it in the deepest leaf, whose coefficients carry nearly
    # all the energy (the rest leaks into the neighbouring bands).
    n, depth, band = 1024, 6, 13
    t = np.arange(n)
    x = np.cos(np.pi * (band + 0.5) / 2 ** depth * t)
    wp = sp.WaveletPacket(x, "db20", "periodization", maxlevel=depth)
    paths = sp.best_basis(wp, cost, param)
    tone = wp.get_level(depth, "freq")[band].path
    assert tone in paths
    energy = {p: float(np.sum(wp[p].data ** 2)) for p in paths}
    assert energy[tone] > 0.9 * sum(energy.values())


def test_best_basis_of_a_tree_without_decomposition_uses_existing_nodes():
    wp = sp.WaveletPacket(data(64), "db2", maxlevel=4)
    wp["aa"]
    assert set(sp.best_basis(wp, decompose=False)) <= {"", "a", "d", "aa", "ad"}
    wp2 = sp.WaveletPacket2D(data((16, 16)), "haar", maxlevel=2)
    assert len(sp.best_basis(wp2, "norm", 1)) >= 1


BAD_COSTS = [(("entropy", None), ValueError), (("threshold", None), TypeError),
             (("threshold", -1), ValueError), (("norm", 0.5), ValueError),
             (("norm", "2"), TypeError)]


@pytest.mark.parametrize("args, error", BAD_COSTS)
def test_best_basis_bad_costs(args, error):
    wp = sp.WaveletPacket(np.ones(8), "haar")
    with pytest.raises(error) as e:
        sp.best_basis(wp, *args)
    assert e.value.identifier.startswith("sigmex:pywt.best_basis:")
    with pytest.raises(TypeError):
        sp.best_basis(np.ones(8))


# --- bad inputs ---------------------------------------------------------------------------

def _tree(module):
    w = "db2" if module is sp else THEIRS["db2"]
    return module.WaveletPacket(np.arange(16.0), w, maxlevel=2)


BAD = [(lambda m, t: t["c"], ValueError, "Subnode name must be in ['a', 'd'], not 'c'."),
       (lambda m, t: t["aaa"], IndexError, "Path length is out of range."),
       (lambda m, t: t.__setitem__("aaa", np.ones(2)), IndexError, "Path length out of range."),
       (lambda m, t: t[3], TypeError,
        "Invalid path parameter type - expected string but got <class 'int'>."),
       (lambda m, t: t.get_level(3), ValueError,
        "The level cannot be greater than the maximum decomposition level value (2)"),
       (lambda m, t: t["aa"].decompose(), ValueError, "Maximum decomposition level reached."),
       (lambda m, t: t.get_subnode("x"), ValueError,
        "Subnode name must be in ['a', 'd'], not 'x'."),
       (lambda m, t: m.WaveletPacket(np.ones(8), "foo"), ValueError, None),
       (lambda m, t: m.WaveletPacket(np.ones(8), "db2", "foo")["a"], ValueError,
        "Unknown mode name 'foo'."),
       (lambda m, t: m.WaveletPacket(np.ones(8), "morl"), ValueError, None),
       (lambda m, t: m.WaveletPacket(None, t.wavelet, maxlevel=2)["a"], TypeError, None)]


@pytest.mark.parametrize("case", range(len(BAD)))
def test_bad_inputs_raise_as_pywavelets(case):
    call, error, message = BAD[case]
    for module in (sp, pywt):
        with pytest.raises(error) as e:
            call(module, _tree(module))
        if message is not None:
            assert str(e.value) == message
        if module is sp:
            assert e.value.identifier.startswith("sigmex:pywt.")


def test_leaf_without_subnode_data_cannot_be_reconstructed():
    for module in (sp, pywt):
        wp = _tree(module)
        wp["a"].decompose()
        wp["a"]["a"].data = None
        wp["a"]["d"].data = None
        with pytest.raises(ValueError, match="Node is a leaf node and cannot be reconstructed"):
            wp["a"].reconstruct()


def test_bad_order_and_axes():
    wp = sp.WaveletPacket(np.ones(8), "haar")
    with pytest.raises(ValueError):
        wp.get_level(1, "fast")  # PyWavelets 1.1 fails an assertion here
    with pytest.raises(ValueError):
        sp.WaveletPacket2D(np.ones(8), "haar")
    with pytest.raises(ValueError):
        sp.WaveletPacket2D(np.ones((4, 4)), "haar", axes=(1, 1))
    with pytest.raises(ValueError):
        sp.WaveletPacketND(None, "haar")
    with pytest.raises(ValueError):
        sp.WaveletPacketND(np.ones((4, 4)), "haar", axes=(0, 0))
    with pytest.raises(ValueError):
        sp.WaveletPacket(np.ones((4, 4)), "haar", axis=2)
