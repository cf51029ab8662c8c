"""Best-basis search on a wavelet packet tree by an additive cost, as MATLAB's ``besttree``
does it with the costs of ``wentropy``. This is sigmex's own addition: PyWavelets has no
such function."""
import numbers

import numpy as np

from ._errors import type_error, value_error

_COSTS = ("shannon", "log energy", "threshold", "norm")


def _shannon(s, p):
    e = np.abs(s) ** 2
    e = e[e > 0]
    return float(-np.sum(e * np.log(e)))


def _log_energy(s, p):
    e = np.abs(s) ** 2
    return float(np.sum(np.log(e[e > 0])))


def _threshold(s, p):
    return float(np.count_nonzero(np.abs(s) > p))


def _norm(s, p):
    return float(np.sum(np.abs(s) ** p))


def _cost_function(cost, param):
    """The cost of one coefficient array, checked as ``wentropy`` checks its parameter."""
    if callable(cost):
        return lambda s: float(cost(s))
    if not isinstance(cost, str) or cost.lower() not in _COSTS:
        raise value_error("best_basis", "cost", "cost must be one of %s or a callable, not %r."
                          % (list(_COSTS), cost))
    cost = cost.lower()
    if cost in ("threshold", "norm"):
        if isinstance(param, (bool, np.bool_)) or not isinstance(param, numbers.Real):
            raise type_error("best_basis", "param", "The '%s' cost needs a real parameter "
                             "(param=...)." % cost)
        param = float(param)
        if cost == "threshold" and not param >= 0:
            raise value_error("best_basis", "param",
                              "The threshold must be a non-negative number.")
        if cost == "norm" and not param >= 1:
            raise value_error("best_basis", "param",
                              "The norm's power must be at least 1.")
    function = {"shannon": _shannon, "log energy": _log_energy, "threshold": _threshold,
                "norm": _norm}[cost]
    return lambda s: function(np.asarray(s), param)


def best_basis(tree, cost="shannon", param=None, decompose=True, prune=False):
    """The best basis of a wavelet packet tree (``WaveletPacket``, ``WaveletPacket2D``,
    ``WaveletPacketND`` or any node of one) under an additive cost: the paths of the leaves
    of the subtree of least total cost, in natural order. sigmex's own addition, as MATLAB's
    ``besttree``; not part of PyWavelets.

    ``cost`` is one of ``wentropy``'s additive costs of the coefficients s of a node, or a
    callable taking a node's data and returning its cost:

    - ``'shannon'``: ``-sum(s**2 * log(s**2))``, with 0 log 0 = 0;
    - ``'log energy'``: ``sum(log(s**2))``, with log 0 = 0;
    - ``'threshold'``: the count of ``|s| > param`` (``param >= 0``);
    - ``'norm'``: ``sum(|s|**param)`` (``param >= 1``).

    Complex coefficients enter through ``|s|``. From the deepest level up, a node whose
    subnodes all exist is replaced by them when their best costs add up to strictly less
    than its own (a tie keeps the coarser node). ``decompose`` grows the tree to its
    ``maxlevel`` first; otherwise the nodes that exist are searched. With ``prune`` the
    nodes below the chosen leaves are removed from the tree, so ``get_leaf_nodes()`` then
    gives the best basis and ``reconstruct()`` still gives the signal.

    >>> import numpy as np
    >>> import sigmex.pywt as pywt
    >>> wp = pywt.WaveletPacket([1.0, 1.0, 1.0, 1.0], 'haar', 'periodization')
    >>> pywt.best_basis(wp, 'shannon')
    ['aa', 'ad', 'd']
    >>> pywt.best_basis(wp, 'norm', param=1, prune=True), [n.path for n in wp.get_leaf_nodes()]
    (['aa', 'ad', 'd'], ['aa', 'ad', 'd'])
    """
    measure = _cost_function(cost, param)
    if not hasattr(tree, "get_leaf_nodes") or not hasattr(tree, "PARTS"):
        raise type_error("best_basis", "tree", "best_basis needs a wavelet packet tree or node.")
    if decompose:
        tree.get_leaf_nodes(decompose=True)

    def search(node):
        """(best cost, leaves) of the subtree below ``node``."""
        own = measure(node.data) if node.data is not None else 0.0
        children = [node._get_node(p) for p in node.PARTS]
        if node.data is not None and not all(c is not None for c in children):
            return own, [node]
        if not any(c is not None for c in children):
            return own, [node]
        total, leaves = 0.0, []
        for child in children:
            if child is None:
                continue
            c, lv = search(child)
            total += c
            leaves += lv
        if node.data is not None and not total < own:
            return own, [node]
        return total, leaves

    _, leaves = search(tree)
    if prune:
        for leaf in leaves:
            if leaf.data is not None:
                leaf._init_subnodes()
    return [leaf.path for leaf in leaves]
