"""Multilevel coefficients packed into one array and back: one n-D array
(``coeffs_to_array``) or one 1-D array (``ravel_coeffs``), laid out as PyWavelets lays them."""
import numpy as np

from ._errors import value_error


def _as_wavedecn(function, coeffs, axes):
    """``wavedec``, ``wavedec2`` or ``wavedecn`` output as ``wavedecn``'s list of dicts, the
    transformed axes, the number of dimensions and the key length."""
    if not isinstance(coeffs, list) or len(coeffs) == 0:
        raise value_error(function, "coeffs", "input must be a list of coefficients from "
                          "wavedecn")
    if coeffs[0] is None:
        raise value_error(function, "missing", "%s does not support missing coefficients."
                          % "coeffs_to_array")
    if not isinstance(coeffs[0], np.ndarray):
        raise value_error(function, "approximation", "first list element must be a numpy array")
    ndim = coeffs[0].ndim
    if len(coeffs) == 1:
        return coeffs, axes, ndim, None
    levels = [coeffs[0]]
    for details in coeffs[1:]:
        if isinstance(coeffs[1], dict):
            levels.append(details)
        elif isinstance(coeffs[1], np.ndarray):
            if details is not None and details.ndim != 1:
                raise value_error(function, "details", "expected a 1D coefficient array")
            levels.append(details if details is None else {"d": details})
        elif isinstance(coeffs[1], (tuple, list)):
            if not isinstance(details, (tuple, list)) or len(details) != 3:
                raise value_error(function, "details",
                                  "expected a 3-tuple of detail coefficients")
            if any(d is None for d in details):
                raise value_error(function, "missing", "Expected numpy arrays of detail "
                                  "coefficients. Setting coefficients to None is not "
                                  "supported.")
            h, v, d = details
            levels.append({"ad": v, "da": h, "dd": d})
        else:
            raise value_error(function, "details", "invalid coefficient list")
    transformed = len(next(iter(levels[1])))
    if axes is None:
        if transformed < ndim:
            raise value_error(function, "axes", "coeffs corresponds to a DWT performed over "
                              "only a subset of the axes.  In this case, axes must be "
                              "specified.")
        axes = np.arange(ndim)
    if len(axes) != transformed:
        raise value_error(function, "axes", "The length of axes doesn't match the number of "
                          "dimensions transformed.")
    return levels, axes, ndim, transformed


def _no_missing(function, details):
    if details is None or any(d is None for d in details.values()):
        raise value_error(function, "missing",
                          "coeffs_to_array does not support missing coefficients.")


def coeffs_to_array(coeffs, padding=0, axes=None):
    """The coefficients of :func:`wavedec`, :func:`wavedec2` or :func:`wavedecn` in one array,
    and the slices that find each: ``(arr, coeff_slices)``.

    The approximation takes the corner; each level adds its details beyond it along every
    transformed axis (an ``'a'`` of a key selects the first part of that axis, a ``'d'`` the
    part after the approximation so far). Cells no coefficient fills hold ``padding``;
    ``padding=None`` demands that none be left (``ValueError`` otherwise). ``axes`` names the
    transformed axes when they are not all. ``coeff_slices[0]`` is the approximation's tuple
    of slices, each later entry a dict of the level's keys.

    >>> import numpy as np
    >>> from sigmex.pywt import coeffs_to_array
    >>> cA, cD2, cD1 = np.ones(2), np.full(2, 2.), np.full(4, 3.)
    >>> arr, slices = coeffs_to_array([cA, cD2, cD1])
    >>> arr
    array([1., 1., 2., 2., 3., 3., 3., 3.])
    >>> slices[2]
    {'d': (slice(4, 8, None),)}
    """
    coeffs, axes, ndim, transformed = _as_wavedecn("coeffs_to_array", coeffs, axes)
    approximation = coeffs[0]
    if len(coeffs) == 1:
        return approximation, [tuple([slice(None)] * ndim)]
    for details in coeffs[1:]:
        _no_missing("coeffs_to_array", details)
    shape = np.asarray(approximation.shape)
    axes = np.asarray(axes)
    count = approximation.size
    for details in coeffs[1:]:
        shape[axes] += np.asarray(details["d" * transformed].shape)[axes]
        count += sum(v.size for v in details.values())
    shape = tuple(shape.tolist())
    if padding is None:
        if int(np.prod(shape)) != count:
            raise value_error("coeffs_to_array", "padding",
                              "array coefficients cannot be tightly packed")
        arr = np.empty(shape, dtype=approximation.dtype)
    else:
        arr = np.full(shape, padding, dtype=approximation.dtype)
    corner = tuple(slice(s) for s in approximation.shape)
    arr[corner] = approximation
    slices = [corner]
    filled = list(approximation.shape)
    for details in coeffs[1:]:
        level = {}
        for key, d in details.items():
            where = [slice(None)] * ndim
            for letter, axis in zip(key, axes):
                if letter == "a":
                    where[axis] = slice(d.shape[axis])
                elif letter == "d":
                    where[axis] = slice(filled[axis], filled[axis] + d.shape[axis])
                else:
                    raise value_error("coeffs_to_array", "key",
                                      "unexpected letter: {}".format(letter))
            where = tuple(where)
            arr[where] = d
            level[key] = where
        slices.append(level)
        dd = details["d" * transformed].shape
        filled = [filled[i] + dd[i] for i in range(ndim)]
    return arr, slices


def _level_format(function, output_format, formats):
    for keys, names in formats:
        if output_format in names:
            return keys
    raise value_error(function, "format", "Unrecognized output format: {}".format(output_format))


def array_to_coeffs(arr, coeff_slices, output_format="wavedecn"):
    """The coefficient list back from :func:`coeffs_to_array`'s array and slices, as
    ``output_format``: ``'wavedec'`` (detail arrays), ``'wavedec2'`` (tuples ``(cH, cV,
    cD)``) or ``'wavedecn'`` (dicts). The arrays are views of ``arr``.

    >>> import numpy as np
    >>> from sigmex.pywt import array_to_coeffs, coeffs_to_array
    >>> arr, slices = coeffs_to_array([np.ones(2), np.full(2, 2.), np.full(4, 3.)])
    >>> array_to_coeffs(arr, slices, output_format='wavedec')
    [array([1., 1.]), array([2., 2.]), array([3., 3., 3., 3.])]
    """
    arr = np.asarray(arr)
    if len(coeff_slices) == 0:
        raise value_error("array_to_coeffs", "slices", "empty list of coefficient slices")
    keys = _level_format("array_to_coeffs", output_format,
                         [("d", ("wavedec",)), (("da", "ad", "dd"), ("wavedec2",)),
                          (None, ("wavedecn",))])
    coeffs = [arr[coeff_slices[0]]]
    for level in coeff_slices[1:]:
        if keys is None:
            coeffs.append({k: arr[v] for k, v in level.items()})
        elif isinstance(keys, str):
            coeffs.append(arr[level[keys]])
        else:
            coeffs.append(tuple(arr[level[k]] for k in keys))
    return coeffs


def ravel_coeffs(coeffs, axes=None):
    """The coefficients of :func:`wavedec`, :func:`wavedec2`, :func:`wavedecn` (or of the
    stationary transforms made with ``trim_approx=True``) in one 1-D array:
    ``(arr, coeff_slices, coeff_shapes)``. The approximation comes first, then each level's
    arrays in sorted key order, each raveled in C order; the slices are 1-D.

    >>> import numpy as np
    >>> from sigmex.pywt import ravel_coeffs
    >>> cA, details = np.ones((1, 1)), {'da': np.full((1, 1), 2.), 'ad': np.full((1, 1), 3.),
    ...                                 'dd': np.full((1, 1), 4.)}
    >>> arr, slices, shapes = ravel_coeffs([cA, details])
    >>> arr, slices[1]['da'], shapes[1]['dd']
    (array([1., 3., 2., 4.]), slice(2, 3, None), (1, 1))
    """
    coeffs, axes, ndim, transformed = _as_wavedecn("ravel_coeffs", coeffs, axes)
    approximation = coeffs[0]
    if len(coeffs) == 1:
        return approximation.ravel(), [slice(approximation.size)], [approximation.shape]
    for details in coeffs[1:]:
        _no_missing("ravel_coeffs", details)
    total = approximation.size + sum(v.size for d in coeffs[1:] for v in d.values())
    arr = np.empty((total,), dtype=approximation.dtype)
    arr[:approximation.size] = approximation.ravel()
    slices, shapes = [slice(approximation.size)], [approximation.shape]
    offset = approximation.size
    for details in coeffs[1:]:
        slices.append({})
        shapes.append({})
        for key in sorted(details):
            d = details[key]
            where = slice(offset, offset + d.size)
            arr[where] = d.ravel()
            offset += d.size
            slices[-1][key], shapes[-1][key] = where, d.shape
    return arr, slices, shapes


def unravel_coeffs(arr, coeff_slices, coeff_shapes, output_format="wavedecn"):
    """The coefficient list back from :func:`ravel_coeffs`' array, slices and shapes, as
    ``output_format``: ``'wavedec'`` or ``'swt'`` (detail arrays), ``'wavedec2'`` or
    ``'swt2'`` (tuples ``(cH, cV, cD)``), ``'wavedecn'`` or ``'swtn'`` (dicts).

    >>> import numpy as np
    >>> from sigmex.pywt import ravel_coeffs, unravel_coeffs
    >>> coeffs = [np.ones(2), np.full(2, 2.), np.full(4, 3.)]
    >>> unravel_coeffs(*ravel_coeffs(coeffs), output_format='wavedec')[2]
    array([3., 3., 3., 3.])
    """
    arr = np.asarray(arr)
    if len(coeff_slices) == 0:
        raise value_error("unravel_coeffs", "slices", "empty list of coefficient slices")
    if len(coeff_shapes) == 0:
        raise value_error("unravel_coeffs", "shapes", "empty list of coefficient shapes")
    if len(coeff_shapes) != len(coeff_slices):
        raise value_error("unravel_coeffs", "shapes",
                          "coeff_shapes and coeff_slices have unequal length")
    keys = _level_format("unravel_coeffs", output_format,
                         [("d", ("wavedec", "swt")), (("da", "ad", "dd"), ("wavedec2", "swt2")),
                          (None, ("wavedecn", "swtn"))])
    coeffs = [arr[coeff_slices[0]].reshape(coeff_shapes[0])]
    for where, shape in zip(coeff_slices[1:], coeff_shapes[1:]):
        if keys is None:
            coeffs.append({k: arr[v].reshape(shape[k]) for k, v in where.items()})
        elif isinstance(keys, str):
            coeffs.append(arr[where[keys]].reshape(shape[keys]))
        else:
            coeffs.append(tuple(arr[where[k]].reshape(shape[k]) for k in keys))
    return coeffs
