"""Wavelet packet trees with PyWavelets' interface: ``WaveletPacket`` (1-D, along one axis),
``WaveletPacket2D`` and ``WaveletPacketND``, their nodes (``Node``, ``Node2D``, ``NodeND``)
named by paths of sub-band letters, decomposition on demand and reconstruction.

Where PyWavelets 1.1 and its current release differ, these classes follow the current
release: ``WaveletPacket`` takes ``axis`` and ``WaveletPacket2D`` ``axes``, ``WaveletPacketND``
exists, paths may be tuples of part names, a bad ``order`` raises ``ValueError`` (1.1 fails
an assertion), a reconstructed node is cut to the shape its data had (so odd lengths round
trip at every level) and the root classes pickle as ``(data, wavelet, mode, maxlevel)``.

A level's nodes are decomposed together, one call of the transform for all of them: a full
tree costs a few calls per level, not one per node. A 1-D tree grown to its end (``get_level``,
``get_leaf_nodes(decompose=True)``) is split level after level into one block, whose rows the
nodes' data are: each node's own memory, but the block lives while any of them does."""
import itertools
import math

import numpy as np

from .. import _sigmex
from .._checks import Error
from ._dwt import _analysis, _as_data, _common, _discrete, _idwt_pair
from ._errors import type_error, value_error
from ._modes import _mode_name
from ._sizes import dwt_max_level


def _stored(data):
    """Assigned data as the array a transform works on (PyWavelets' dtype rules)."""
    return None if data is None else _as_data(data)


def _split(function, x, wavelet, mode, axes):
    """Sub-bands of one level of ``x`` over ``axes`` in turn, keyed by one letter per axis."""
    bands = [("", x)]
    for axis in axes:
        split = []
        for key, band in bands:
            ca, cd = _analysis(function, band, wavelet, mode, axis, 1)
            split += [(key + "a", ca), (key + "d", cd)]
        bands = split
    return dict(bands)


def _join(function, bands, wavelet, mode, axes):
    """The inverse of :func:`_split`: missing or None bands count as zeros; None if all are."""
    bands = {k: _as_data(v) for k, v in bands.items() if v is not None}
    if not bands:
        return None
    for depth in reversed(range(len(axes))):
        joined = {}
        for key in ("".join(k) for k in itertools.product("ad", repeat=depth)):
            ca, cd = _common(bands.get(key + "a"), bands.get(key + "d"))
            if ca is None and cd is None:
                continue
            joined[key] = _idwt_pair(function, ca, cd, wavelet, mode, axes[depth], 1)
        bands = joined
    return bands[""]


class _MaxLevel:
    """A node's ``maxlevel``: the deepest level the tree may reach, evaluated on first use
    and then kept in the node's own attributes, so that the walks over a large tree read it
    as a plain attribute."""

    def __get__(self, node, owner=None):
        if node is None:
            return self
        level = node._maxlevel
        if level is None:
            level = node._maxlevel = node._evaluate_maxlevel("parent")
        if level is not None:
            node.__dict__["maxlevel"] = level
        return level


class BaseNode:
    """A node of a wavelet packet tree: its coefficients ``data`` (None in an empty tree),
    its ``parent`` and the subnodes below it, one per name in ``PARTS``, created on demand.
    ``path`` joins the part names from the root (``''``), ``level`` counts them.

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> wp = pywt.WaveletPacket(np.arange(8.0), 'haar', maxlevel=2)
    >>> node = wp['ad']
    >>> node.path, node.level, node.node_name, node.parent.path, node.data.round(6)
    ('ad', 2, 'd', 'a', array([-2., -2.]))
    """
    PARTS = ()
    PART_LEN = 1
    # The level of a batched split that made the node (see _Level), else None.
    _level = None

    def __init__(self, parent, data, node_name):
        self.parent = parent
        if parent is not None:
            self.wavelet = parent.wavelet
            self.mode = parent.mode
            self.axes = parent.axes
            self._mode = parent._mode
            self.level = parent.level + 1
            self._maxlevel = parent.maxlevel
            self.path = parent.path + node_name
        else:
            self.wavelet = None
            self.mode = None
            self.axes = None
            self._mode = None
            self.level = 0
            self._maxlevel = None
            self.path = ""
        self.data = data
        self._data_shape = None if data is None else np.shape(data)
        self._init_subnodes()

    def _init_subnodes(self):
        self._subnodes = dict.fromkeys(self.PARTS)

    def _original_shape(self):
        """The shape a reconstruction of this node is cut to."""
        if self._data_shape is not None:
            return self._data_shape
        return None if self.data is None else np.shape(self.data)

    def _inherited(self):
        """The attributes a subnode takes from this node."""
        shared = {"parent": self, "wavelet": self.wavelet, "mode": self.mode,
                  "axes": self.axes, "_mode": self._mode, "level": self.level + 1,
                  "_maxlevel": self.maxlevel}
        if shared["_maxlevel"] is not None:
            shared["maxlevel"] = shared["_maxlevel"]
        return shared

    def _get_node(self, part):
        return self._subnodes[part]

    def _set_node(self, part, node):
        self._subnodes[part] = node

    def _delete_node(self, part):
        self._subnodes[part] = None

    @property
    def node_name(self):
        """The last part of the path (``''`` at the root)."""
        return self.path[-self.PART_LEN:] if self.path else ""

    @property
    def path_tuple(self):
        """The path split into its parts."""
        n = self.PART_LEN
        return tuple(self.path[i:i + n] for i in range(0, len(self.path), n))

    @property
    def is_empty(self):
        """True when the node holds no data."""
        return self.data is None

    @property
    def has_any_subnode(self):
        """True when at least one subnode exists."""
        return any(node is not None for node in self._subnodes.values())

    def _evaluate_maxlevel(self, evaluate_from="parent"):
        """The deepest level: inherited from an ancestor, else from the data, else from a
        descendant; None when none of them knows."""
        if evaluate_from in ("parent", "down") and self.parent is not None:
            if self.parent._maxlevel is not None:
                return self.parent._maxlevel
            level = self.parent._evaluate_maxlevel("parent")
            if level is not None:
                return level
        if self.data is not None:
            sizes = [np.shape(self.data)[a] for a in self._axes_of(np.ndim(self.data))]
            return self.level + dwt_max_level(min(sizes), self.wavelet)
        if evaluate_from in ("parent", "subnodes"):
            for node in self._subnodes.values():
                if node is not None:
                    level = node._evaluate_maxlevel("subnodes")
                    if level is not None:
                        return level
        return None

    maxlevel = _MaxLevel()

    def _validate_node_name(self, part):
        if part not in self.PARTS:
            raise value_error(type(self).__name__, "nodeName",
                              "Subnode name must be in %s, not '%s'." % (list(self.PARTS), part))

    @property
    def _node_class(self):
        """Makes a subnode: ``(parent, data, part) -> node``."""
        return self._node_type

    def _create_subnode(self, part, data=None, overwrite=True):
        self._validate_node_name(part)
        if not overwrite and self._get_node(part) is not None:
            return self._get_node(part)
        node = self._node_class(self, data, part)
        self._set_node(part, node)
        return node

    def decompose(self):
        """Creates the subnodes from one level of the transform of the data (empty subnodes
        for an empty node) and returns them in ``PARTS`` order; below ``maxlevel`` only.

        >>> import numpy as np
        >>> import sigmex.pywt as pywt
        >>> a, d = pywt.WaveletPacket(np.arange(4.0), 'haar').decompose()
        >>> a.path, d.data.round(6)
        ('a', array([-0.707107, -0.707107]))
        """
        if self.level < self.maxlevel:
            _decompose_all([self])
            return tuple(self._get_node(p) for p in self.PARTS)
        raise value_error(type(self).__name__, "maxlevel", "Maximum decomposition level reached.")

    def get_subnode(self, part, decompose=True):
        """The subnode named ``part``; a missing one is made by decomposing this node when
        ``decompose`` is true and the node has data, else None."""
        self._validate_node_name(part)
        node = self._get_node(part)
        if node is None and decompose and not self.is_empty:
            self.decompose()
            node = self._get_node(part)
        return node

    def _parts_of(self, path):
        """A path (a string, or a tuple of part names) as its string, checked for its type."""
        if isinstance(path, tuple) and all(isinstance(p, str) for p in path):
            return "".join(path)
        if not isinstance(path, str):
            raise type_error(type(self).__name__, "pathClass", "Invalid path parameter type - "
                             "expected string but got %s." % type(path))
        return path

    def __getitem__(self, path):
        """The node at ``path`` below this one, decomposing on the way where needed."""
        path = self._parts_of(path)
        if self.maxlevel is not None and len(path) > self.maxlevel * self.PART_LEN:
            raise PathLengthError("Path length is out of range.", "sigmex:pywt.%s:pathLength"
                                  % type(self).__name__)
        if not path:
            return self
        node = self.get_subnode(path[:self.PART_LEN], True)
        if node is None:
            raise type_error(type(self).__name__, "emptyNode", "The node '%s' holds no data "
                             "and has no subnode '%s'." % (self.path, path[:self.PART_LEN]))
        return node[path[self.PART_LEN:]]

    def __setitem__(self, path, data):
        """Stores ``data`` (an array or a node's data) at ``path``, creating the nodes on the
        way without decomposing."""
        path = self._parts_of(path)
        if self.maxlevel is not None and \
                len(self.path) + len(path) > self.maxlevel * self.PART_LEN:
            raise PathLengthError("Path length out of range.", "sigmex:pywt.%s:pathLength"
                                  % type(self).__name__)
        if path:
            part = path[:self.PART_LEN]
            node = self.get_subnode(part, False)
            if node is None:
                node = self._create_subnode(part, None)
            node[path[self.PART_LEN:]] = data
        else:
            self.data = _stored(data.data if isinstance(data, BaseNode) else data)
            self._data_shape = None if self.data is None else self.data.shape

    def __delitem__(self, path):
        """Detaches the node at ``path``; a reconstruction counts it as zeros."""
        node = self[path]
        if node.parent is not None:
            node.parent._delete_node(node.node_name)

    def reconstruct(self, update=False):
        """The data rebuilt from the subnodes (missing ones count as zeros), or the node's
        own data when it has no subnode; with ``update`` the node keeps the result.

        >>> import numpy as np
        >>> import sigmex.pywt as pywt
        >>> wp = pywt.WaveletPacket(np.arange(6.0), 'db2', maxlevel=2)
        >>> wp['ad'].data = np.zeros_like(wp['ad'].data)
        >>> wp['a'].reconstruct().shape
        (4,)
        """
        if not self.has_any_subnode:
            return self.data
        bands = {}
        for part in self.PARTS:
            node = self._get_node(part)
            if node is not None:
                bands[part] = node.reconstruct()
        data = self._join(bands)
        if data is None:
            raise value_error(type(self).__name__, "leaf", "Node is a leaf node and cannot be "
                              "reconstructed from subnodes.")
        shape = self._original_shape()
        if shape is not None and data.shape != shape:
            data = data[tuple(slice(s) for s in shape)]
        if update:
            self.data = data
        return data

    def walk(self, func, args=(), kwargs=None, decompose=True):
        """Calls ``func(node, *args, **kwargs)`` on this node and, in pre-order, on the nodes
        below it, descending from a node while ``func`` returns true and the node lies above
        ``maxlevel``; missing subnodes are made when ``decompose`` is true."""
        kwargs = {} if kwargs is None else kwargs
        if func(self, *args, **kwargs) and self.level < self.maxlevel:
            for part in self.PARTS:
                node = self._subnodes[part]
                if node is None:
                    node = self.get_subnode(part, decompose)
                if node is not None:
                    node.walk(func, args, kwargs, decompose)

    def walk_depth(self, func, args=(), kwargs=None, decompose=True):
        """As :meth:`walk`, in post-order: the subnodes before the node itself."""
        kwargs = {} if kwargs is None else kwargs
        if self.level < self.maxlevel:
            for part in self.PARTS:
                node = self.get_subnode(part, decompose)
                if node is not None:
                    node.walk_depth(func, args, kwargs, decompose)
        func(self, *args, **kwargs)

    def get_leaf_nodes(self, decompose=False):
        """The leaves below this node in natural order: the nodes at ``maxlevel`` that hold
        data, and (unless ``decompose``, which grows the tree to ``maxlevel`` first) the
        nodes that have no subnode.

        >>> import numpy as np
        >>> import sigmex.pywt as pywt
        >>> wp = pywt.WaveletPacket(np.arange(8.0), 'haar', maxlevel=2)
        >>> [n.path for n in wp.get_leaf_nodes(decompose=True)]
        ['aa', 'ad', 'da', 'dd']
        """
        if decompose:
            _grow(self, None)
        # The walk of PyWavelets' definition (pre-order, stopping at a leaf), without a call
        # per node: the tree has been grown as that walk would grow it.
        leaves = []
        stack = [self]
        while stack:
            node = stack.pop()
            if node.level == node.maxlevel and node.data is not None:
                leaves.append(node)
            elif not decompose and not node.has_any_subnode:
                leaves.append(node)
            elif node.level < node.maxlevel:
                stack.extend([c for c in reversed(node._subnodes.values()) if c is not None])
        return leaves

    def _nodes_at(self, level, decompose):
        if level > self.maxlevel:
            raise value_error(type(self).__name__, "level", "The level cannot be greater than "
                              "the maximum decomposition level value (%d)" % self.maxlevel)
        if decompose:
            made = _grow(self, level)
            if made is not None and made[0].level == level:
                return made  # the whole level, just made in natural order
        # Level by level in natural order, as a pre-order walk stopping at ``level`` meets
        # the nodes of ``level``.
        current = [self]
        while current and current[0].level < level:
            current = [c for n in current if n.level < n.maxlevel
                       for c in n._subnodes.values() if c is not None]
        return current

    def __str__(self):
        return self.path + ": " + str(self.data)

    # The transform of one node class over its axes: see the subclasses.
    def _axes_of(self, ndim):
        raise NotImplementedError

    def _bands_to_parts(self, bands):
        raise NotImplementedError

    def _join(self, bands):
        raise NotImplementedError


class PathLengthError(Error, IndexError):
    """PyWavelets' ``IndexError`` for a path longer than the tree is deep, also a
    :class:`sigmex.Error`.

    >>> e = PathLengthError("Path length is out of range.", "sigmex:pywt.Node:pathLength")
    >>> isinstance(e, IndexError), e.identifier
    (True, 'sigmex:pywt.Node:pathLength')
    """


def _check_order(function, order):
    if order not in ("natural", "freq"):
        raise value_error(function, "order", "Invalid order: '%s'. Valid orders are 'natural' "
                          "and 'freq'." % (order,))


def _gray(level, letters):
    """The frequency order of the paths of ``level`` parts over two letters (low, high)."""
    codes = [""]
    for _ in range(level):
        codes = [letters[0] + c for c in codes] + [letters[1] + c for c in reversed(codes)]
    return codes


class Node(BaseNode):
    """A node of a 1-D packet tree: subnodes ``'a'`` (approximation) and ``'d'`` (detail) of
    the transform along the tree's axis.

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> wp = pywt.WaveletPacket(np.ones(8), 'haar')
    >>> type(wp['a']).__name__, wp['a'].data.round(6)
    ('Node', array([1.414214, 1.414214, 1.414214, 1.414214]))
    """
    PARTS = ("a", "d")
    PART_LEN = 1
    A, D = "a", "d"

    def _init_subnodes(self):
        self._subnodes = {"a": None, "d": None}

    @property
    def a(self):
        return self._subnodes["a"]

    @property
    def d(self):
        return self._subnodes["d"]

    def _axes_of(self, ndim):
        axis = -1 if self.axes is None else self.axes[0]
        return [axis % ndim]

    def _bands_to_parts(self, bands):
        return bands

    def _join(self, bands):
        return _join("WaveletPacket", bands, self.wavelet, self._mode,
                     self._axes_of(self._ndim(bands)))

    def _ndim(self, bands):
        return next(np.ndim(v) for v in bands.values() if v is not None) \
            if any(v is not None for v in bands.values()) else 1


# dwt2's sub-bands by the letters of the two axes.
_PARTS_2D = {"aa": "a", "da": "h", "ad": "v", "dd": "d"}
_LETTERS_2D = {"a": "aa", "h": "da", "v": "ad", "d": "dd"}


class Node2D(BaseNode):
    """A node of a 2-D packet tree: subnodes ``'a'``, ``'h'``, ``'v'`` and ``'d'``, the
    approximation and the horizontal, vertical and diagonal details of ``dwt2``.

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> wp = pywt.WaveletPacket2D(np.ones((4, 4)), 'haar')
    >>> wp['a'].data.round(6), float(abs(wp['h'].data).max())
    (array([[2., 2.],
           [2., 2.]]), 0.0)
    """
    PARTS = ("a", "h", "v", "d")
    PART_LEN = 1
    A, H, V, D = "a", "h", "v", "d"

    def _init_subnodes(self):
        self._subnodes = {"a": None, "h": None, "v": None, "d": None}

    @property
    def a(self):
        return self._subnodes["a"]

    @property
    def h(self):
        return self._subnodes["h"]

    @property
    def v(self):
        return self._subnodes["v"]

    @property
    def d(self):
        return self._subnodes["d"]

    def _axes_of(self, ndim):
        axes = (-2, -1) if self.axes is None else self.axes
        return [a % ndim for a in axes]

    def _bands_to_parts(self, bands):
        return {_PARTS_2D[k]: v for k, v in bands.items()}

    def _join(self, bands):
        ndim = next(np.ndim(v) for v in bands.values() if v is not None) if any(
            v is not None for v in bands.values()) else 2
        return _join("WaveletPacket2D", {_LETTERS_2D[k]: v for k, v in bands.items()},
                     self.wavelet, self._mode, self._axes_of(ndim))

    def expand_2d_path(self, path):
        """The row and column paths of a 2-D path (a: (l, l), h: (h, l), v: (l, h),
        d: (h, h)), which order the 'freq' level.

        >>> import numpy as np
        >>> import sigmex.pywt as pywt
        >>> pywt.WaveletPacket2D(np.ones((4, 4)), 'haar').expand_2d_path('ahvd')
        ('lhlh', 'llhh')
        """
        rows = {"a": "l", "h": "h", "v": "l", "d": "h"}
        cols = {"a": "l", "h": "l", "v": "h", "d": "h"}
        return "".join(rows[p] for p in path), "".join(cols[p] for p in path)


class NodeND(BaseNode):
    """A node of an n-D packet tree: one subnode per key of ``dwtn`` over the tree's
    ``ndim_transform`` axes (``'aa'``, ``'ad'``, ``'da'``, ``'dd'`` for two).

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> wp = pywt.WaveletPacketND(np.ones((4, 4, 4)), 'haar', axes=(0, 2))
    >>> wp.PARTS, wp['ad'].data.shape
    (('aa', 'ad', 'da', 'dd'), (2, 4, 2))
    """

    def __init__(self, parent, data, node_name, ndim, ndim_transform):
        self.ndim = ndim
        self.ndim_transform = ndim_transform
        self.PART_LEN = ndim_transform
        self.PARTS = tuple("".join(p) for p in itertools.product("ad", repeat=ndim_transform))
        super().__init__(parent, data, node_name)

    @property
    def _node_class(self):
        return lambda parent, data, part: NodeND(parent, data, part, self.ndim,
                                                 self.ndim_transform)

    def _inherited(self):
        shared = BaseNode._inherited(self)
        shared.update(ndim=self.ndim, ndim_transform=self.ndim_transform,
                      PART_LEN=self.PART_LEN, PARTS=self.PARTS)
        return shared

    def _axes_of(self, ndim):
        axes = range(ndim) if self.axes is None else self.axes
        return [a % ndim for a in axes]

    def _bands_to_parts(self, bands):
        return bands

    def _join(self, bands):
        return _join("WaveletPacketND", bands, self.wavelet, self._mode,
                     self._axes_of(self.ndim))


class _Level:
    """One level of a 1-D tree made by a batched split: ``out`` holds the data of its nodes as
    rows, in order (the subnodes a and d of each node of the level above side by side),
    ``views`` the views of its rows that the nodes were given, ``shape`` that of a row."""
    __slots__ = ("out", "views", "shape")

    def __init__(self, out):
        self.out = out
        self.views = list(out)
        self.shape = out.shape[1:]

    def __reduce__(self):
        # A copy's nodes hold arrays of their own, rows of no split: new views tell them apart.
        return _Level, (self.out,)


def _batch_of(group):
    """The array whose rows the data of the nodes of ``group`` are, in order, when one
    batched split made all of them and none was reassigned since; else None."""
    level = group[0]._level
    if level is None or len(level.views) != len(group):
        return None
    for n, view in zip(group, level.views):
        if n.data is not view:
            return None
    return level.out


def _stack(group):
    """The data of the nodes of ``group`` as one array, the nodes along its first axis."""
    base = _batch_of(group)
    if base is not None:
        return base
    if len(group) == 1:
        return _as_data(group[0].data)[np.newaxis]
    return np.stack([_as_data(n.data) for n in group])


def _level_shapes(stack, node, depth):
    """The shapes of ``depth`` successive splits of a real ``stack`` (the nodes along its
    first axis) along the single axis of a 1-D tree, each (rows, 2, ...), the pair of
    subnodes of a row beside each other; None when a split is not defined for its length
    (the transform then raises)."""
    axis = node._axes_of(stack.ndim - 1)[0] + 1
    shape = list(stack.shape)
    taps = node.wavelet.dec_len
    shapes = []
    for _ in range(depth):
        n = shape[axis]
        if n < 2 and node._mode in ("reflect", "antireflect") or n < 1:
            return None
        shape[axis] = (n + 1) // 2 if node._mode == "periodization" else (n + taps - 1) // 2
        shapes.append(tuple(shape[:1] + [2] + shape[1:]))
        shape[0] *= 2
    return axis, shapes


def _split_levels(stack, node, depth):
    """``depth`` levels of a 1-D tree below the rows of a real ``stack``, level by level, each
    level's rows split into the next: one :class:`_Level` per level, all in one allocation
    (large float64 ones from sigmex's kept memory, whose huge pages save most of the page
    faults of a fresh block); None where a level cannot be split."""
    planned = _level_shapes(stack, node, depth)
    if planned is None:
        return None
    axis, shapes = planned
    sizes = [math.prod(s) for s in shapes]
    total = sum(sizes)
    if stack.dtype == np.float64 and total >= _sigmex.big_array_from:
        buffer = _sigmex.empty([total])
    else:
        buffer = np.empty(total, stack.dtype)
    lo, hi = node.wavelet._bank(stack.dtype)[:2]
    levels = []
    start = 0
    for shape, size in zip(shapes, sizes):
        out = buffer[start:start + size].reshape(shape)
        _sigmex._dwt_axis(stack, lo, hi, node._mode, axis, out[:, 0], out[:, 1], 1)
        stack = out.reshape((-1,) + shape[2:])
        levels.append(_Level(stack))
        start += size
    return levels


def _add_subnodes(group, level):
    """Makes the subnodes of the nodes of ``group`` (1-D nodes, in row order) from the rows of
    ``level``: node i's a and d are rows 2i and 2i + 1. Returns them in that order.

    They get what BaseNode.__init__ sets, without its checks or a call per node: a full tree
    makes thousands of nodes, and their making would otherwise cost more than the transform."""
    first = group[0]
    cls = first._node_type
    wavelet, mode, axes, kernel_mode = first.wavelet, first.mode, first.axes, first._mode
    depth = first.level + 1
    deepest = first.maxlevel
    new = object.__new__
    views, shape = level.views, level.shape
    made = []
    row = 0
    for node in group:
        path = node.path
        a = new(cls)
        a.parent = node
        a.wavelet = wavelet
        a.mode = mode
        a.axes = axes
        a._mode = kernel_mode
        a.level = depth
        a._maxlevel = deepest
        a.path = path + "a"
        a.data = views[row]
        a._data_shape = shape
        a._subnodes = {"a": None, "d": None}
        a._level = level
        d = new(cls)
        d.parent = node
        d.wavelet = wavelet
        d.mode = mode
        d.axes = axes
        d._mode = kernel_mode
        d.level = depth
        d._maxlevel = deepest
        d.path = path + "d"
        d.data = views[row + 1]
        d._data_shape = shape
        d._subnodes = {"a": None, "d": None}
        d._level = level
        if deepest is not None:
            a.maxlevel = d.maxlevel = deepest
        node._subnodes = {"a": a, "d": d}
        made += (a, d)
        row += 2
    return made


# The class of the subnodes of each kind of node (the root classes' included).
Node._node_type = Node
Node2D._node_type = Node2D
NodeND._node_type = NodeND


def _splits_rows(group):
    """True when the nodes of ``group`` split as rows of one real array (1-D nodes)."""
    return type(group[0]).PARTS == ("a", "d")


def _decompose_all(nodes):
    """Decomposes every node of ``nodes`` (all of one tree and one level): those whose data
    share a shape and dtype in one transform call over a stack of them."""
    stack = _batch_of(nodes)
    groups = {(stack.shape[1:], stack.dtype): nodes} if stack is not None else {}
    for node in nodes if stack is None else ():
        data = node.data
        if data is None:
            for part in node.PARTS:
                node._create_subnode(part, None)
            continue
        data = _as_data(data)
        key = (data.shape, data.dtype)
        if key in groups:
            groups[key].append(node)
        else:
            groups[key] = [node]
    for (shape, dtype), group in groups.items():
        first = group[0]
        if len(groups) > 1 or stack is None:
            stack = _stack(group)
        if _splits_rows(group) and dtype.kind == "f":
            levels = _split_levels(stack, first, 1)
            if levels is not None:
                _add_subnodes(group, levels[0])
                continue
        axes = [a + 1 for a in first._axes_of(len(shape))]
        bands = first._bands_to_parts(_split(type(first).__name__, stack, first.wavelet,
                                             first._mode, axes))
        cls = first._node_type
        shared = first._inherited()
        empty = dict.fromkeys(first.PARTS)
        columns = [(part, list(bands[part])) for part in first.PARTS]
        for i, node in enumerate(group):
            subnodes = node._subnodes
            shared["parent"] = node
            path = node.path
            for part, band in columns:
                # What BaseNode.__init__ sets, without its checks (see _add_subnodes).
                child = object.__new__(cls)
                data = band[i]
                child.__dict__ = {**shared, "path": path + part, "data": data,
                                  "_data_shape": data.shape, "_subnodes": empty.copy()}
                subnodes[part] = child


def _grow_levels(nodes, level):
    """Grows the whole tree below ``nodes`` (a whole level, every node of it to be
    decomposed) down to ``level`` (None: their maxlevel) at once when they split as rows of
    one real array, every level in one allocation; returns the nodes of the deepest level
    made, or None (nothing done) where that does not apply."""
    first = nodes[0]
    deepest = first.maxlevel
    if not _splits_rows(nodes) or any(n.maxlevel != deepest for n in nodes):
        return None
    depth = (deepest if level is None else min(level, deepest)) - first.level
    stack = _batch_of(nodes)
    if stack is None and len(nodes) == 1:
        stack = _as_data(first.data)[np.newaxis]
    if depth < 2 or stack is None or stack.dtype.kind != "f":
        return None
    levels = _split_levels(stack, first, depth)
    if levels is None:
        return None
    for made in levels:
        nodes = _add_subnodes(nodes, made)
    return nodes


def _grow(root, level):
    """Decomposes, a level at a time, every node below ``root`` that a walk with
    ``decompose=True`` down to ``level`` (None: each node's maxlevel) would decompose.
    Returns the nodes of the deepest level when it made the tree below a level at once (see
    _grow_levels), else None."""
    current = [root]
    while current:
        if level is not None and current[0].level >= level:
            break
        todo = [n for n in current if n.level < n.maxlevel and n.data is not None
                and None in n._subnodes.values()]
        # A whole level to decompose: the tree below it is made at once, to the end.
        if todo and len(todo) == len(current):
            made = _grow_levels(todo, level)
            if made is not None:
                return made
        if todo:
            _decompose_all(todo)
        current = [c for n in current for c in n._subnodes.values() if c is not None]


class _Root:
    """What the three root classes share: the wavelet, mode and axes checked once, the
    original data size that a reconstruction is cut to, and pickling."""

    def _setup(self, data, wavelet, mode, maxlevel):
        self.wavelet = _discrete(wavelet)
        self.mode = mode
        self._mode = _mode_name(mode)
        if data is not None:
            self.data_size = np.shape(data)
            self._data_shape = self.data_size
            if maxlevel is None:
                sizes = [self.data_size[a] for a in self._axes_of(len(self.data_size))]
                maxlevel = dwt_max_level(min(sizes), self.wavelet)
        else:
            self.data_size = None
        self._maxlevel = maxlevel

    def reconstruct(self, update=True):
        """The data rebuilt from the tree, cut to the original data size; with ``update``
        (the default here) the root keeps it.

        >>> import numpy as np
        >>> import sigmex.pywt as pywt
        >>> x = np.arange(7.0)
        >>> wp = pywt.WaveletPacket(x, 'db2', maxlevel=2)
        >>> _ = wp.get_level(2)
        >>> np.allclose(wp.reconstruct(update=False), x)
        True
        """
        if not self.has_any_subnode:
            return self.data
        data = BaseNode.reconstruct(self, False)
        if self.data_size is not None and data.shape != tuple(self.data_size):
            data = data[tuple(slice(s) for s in self.data_size)]
        if update:
            self.data = data
        return data

    def __reduce__(self):
        return type(self), (self.data, self.wavelet, self.mode, self.maxlevel)


def _root_axes(function, axes, ndim, count):
    axes = tuple(int(a) for a in axes)
    if len(set(a % ndim if ndim else a for a in axes)) != len(axes):
        raise value_error(function, "axes", "Expected %d unique axes." % count
                          if count else "The axes must be unique.")
    for a in axes:
        if ndim and not -ndim <= a < ndim:
            raise value_error(function, "axis", "Axis greater than data dimensions")
    return axes


class WaveletPacket(_Root, Node):
    """Wavelet packet tree of ``data`` along ``axis``: ``wp['ad']`` is the detail of the
    approximation, computed on first use, down to ``maxlevel`` (by default
    ``dwt_max_level(data.shape[axis], wavelet)``). ``data=None`` starts an empty tree to be
    filled by assignment. Nodes keep the transform's dtype (float32 and complex as they are).

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> x = np.sin(np.arange(64) / 4.0)
    >>> wp = pywt.WaveletPacket(x, 'db4', mode='periodization', maxlevel=3)
    >>> [node.path for node in wp.get_level(2, order='freq')]
    ['aa', 'ad', 'dd', 'da']
    >>> np.allclose(wp.reconstruct(), x)
    True
    """

    def __init__(self, data, wavelet, mode="symmetric", maxlevel=None, axis=-1):
        Node.__init__(self, None, None, "")
        self.axes = (int(axis),)
        if data is not None:
            data = np.asarray(data)
            if data.ndim < 1:
                raise value_error("WaveletPacket", "dimensions",
                                  "Input data must be at least 1D")
            _root_axes("WaveletPacket", self.axes, data.ndim, 0)
        self.axis = int(axis)
        self.data = data
        self._setup(data, wavelet, mode, maxlevel)

    def get_level(self, level, order="natural", decompose=True):
        """The nodes of ``level``: in ``'natural'`` order (paths sorted, a before d) or in
        ``'freq'`` order (frequency bands from low to high, the Gray code of the paths).
        ``decompose`` makes the missing nodes; without it only the existing ones are given.
        As in PyWavelets, level 0 in ``'freq'`` order is an empty list.

        >>> import numpy as np
        >>> import sigmex.pywt as pywt
        >>> wp = pywt.WaveletPacket(np.ones(16), 'haar')
        >>> [n.path for n in wp.get_level(3, 'freq')]
        ['aaa', 'aad', 'add', 'ada', 'dda', 'ddd', 'dad', 'daa']
        """
        _check_order("WaveletPacket", order)
        nodes = self._nodes_at(level, decompose)
        if order == "natural":
            return nodes
        if level == 0:
            return []  # as PyWavelets: the frequency order has no level 0
        by_path = {n.path: n for n in nodes}
        return [by_path[p] for p in _gray(level, "ad") if p in by_path]


class WaveletPacket2D(_Root, Node2D):
    """2-D wavelet packet tree of ``data`` over ``axes``, each node split into ``'a'``,
    ``'h'``, ``'v'`` and ``'d'`` by ``dwt2``; ``maxlevel`` defaults to
    :func:`dwt_max_level` of the smaller of the two sizes.

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> x = np.arange(64.0).reshape(8, 8)
    >>> wp = pywt.WaveletPacket2D(x, 'haar', maxlevel=2)
    >>> wp['hv'].data.shape, np.allclose(wp.reconstruct(), x)
    ((2, 2), True)
    """

    def __init__(self, data, wavelet, mode="smooth", maxlevel=None, axes=(-2, -1)):
        Node2D.__init__(self, None, None, "")
        axes = tuple(axes)
        if len(axes) != 2:
            raise value_error("WaveletPacket2D", "axes", "Expected 2 axes")
        if data is not None:
            data = np.asarray(data)
            if data.ndim < 2:
                raise value_error("WaveletPacket2D", "dimensions",
                                  "WaveletPacket2D requires data with at least 2 dimensions.")
        self.axes = _root_axes("WaveletPacket2D", axes, 0 if data is None else data.ndim, 2)
        self.data = data
        self._setup(data, wavelet, mode, maxlevel)

    def get_level(self, level, order="natural", decompose=True):
        """The nodes of ``level``: a list in ``'natural'`` order (a < h < v < d), or for
        ``'freq'`` a list of rows, ordered by the frequency order of the nodes' row paths,
        each row ordered by that of the column paths (see :meth:`expand_2d_path`).

        >>> import numpy as np
        >>> import sigmex.pywt as pywt
        >>> wp = pywt.WaveletPacket2D(np.ones((8, 8)), 'haar')
        >>> [[n.path for n in row] for row in wp.get_level(1, 'freq')]
        [['a', 'v'], ['h', 'd']]
        """
        _check_order("WaveletPacket2D", order)
        nodes = self._nodes_at(level, decompose)
        if order == "natural":
            return nodes
        if level == 0:
            return []
        codes = {c: i for i, c in enumerate(_gray(level, "lh"))}
        rows = [[None] * len(codes) for _ in codes]
        for node in nodes:
            r, c = self.expand_2d_path(node.path)
            rows[codes[r]][codes[c]] = node
        return [[n for n in row if n is not None] for row in rows
                if any(n is not None for n in row)]


class WaveletPacketND(_Root, NodeND):
    """n-D wavelet packet tree of ``data`` over ``axes`` (all by default; with
    ``data=None`` they must be given): each node splits into the ``2**len(axes)`` sub-bands
    of ``dwtn``, keyed ``'aa'``, ``'ad'``, ... as there.

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> x = np.arange(512.0).reshape(8, 8, 8)
    >>> wp = pywt.WaveletPacketND(x, 'haar', maxlevel=2)
    >>> len(wp.get_level(2)), np.allclose(wp.reconstruct(), x)
    (64, True)
    """

    def __init__(self, data, wavelet, mode="smooth", maxlevel=None, axes=None):
        if data is None and axes is None:
            raise value_error("WaveletPacketND", "axes",
                              "If data is None, axes must be specified")
        if data is not None:
            data = np.asarray(data)
        ndim = data.ndim if data is not None else None
        if axes is None:
            axes = tuple(range(ndim))
        elif np.isscalar(axes):
            axes = (axes,)
        axes = _root_axes("WaveletPacketND", axes, ndim or 0, 0)
        if ndim is None:
            ndim = len(axes)
        elif ndim < len(axes):
            raise value_error("WaveletPacketND", "dimensions",
                              "The number of axes exceeds the number of data dimensions.")
        NodeND.__init__(self, None, None, "", ndim, len(axes))
        self.axes = axes
        self.data = data
        self._setup(data, wavelet, mode, maxlevel)

    def get_level(self, level, decompose=True):
        """The nodes of ``level`` in natural order (paths sorted part by part).

        >>> import numpy as np
        >>> import sigmex.pywt as pywt
        >>> wp = pywt.WaveletPacketND(np.ones((4, 4)), 'haar')
        >>> [n.path for n in wp.get_level(1)]
        ['aa', 'ad', 'da', 'dd']
        """
        return self._nodes_at(level, decompose)
