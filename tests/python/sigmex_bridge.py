"""Calls modules and functions of a sigmex build from Python through the own host (ctypes).

Only for calls that succeed: an error exit inside a module is a C++ exception, which cannot
cross ctypes. Arrays go in and come out as float64 numpy arrays (column-major, like the host).
"""
import ctypes
import os

import numpy as np

_P = ctypes.c_void_p


class Sigmex:
    def __init__(self, build_dir):
        self.modules = os.path.join(build_dir, "modules")
        self.host = ctypes.CDLL(os.path.join(build_dir, "libsigmex_host.so"), mode=ctypes.RTLD_GLOBAL)
        h = self.host
        h.mxCreateDoubleMatrix_700.restype = _P
        h.mxCreateDoubleMatrix_700.argtypes = [ctypes.c_size_t, ctypes.c_size_t, ctypes.c_int]
        h.mxCreateString.restype = _P
        h.mxCreateString.argtypes = [ctypes.c_char_p]
        h.mxGetPr.restype = ctypes.POINTER(ctypes.c_double)
        h.mxGetPr.argtypes = [_P]
        for f in (h.mxGetM, h.mxGetN):
            f.restype = ctypes.c_size_t
            f.argtypes = [_P]
        h.mxDestroyArray.argtypes = [_P]
        h.mxDestroyArray.restype = None
        self._loaded = {}

    def _array(self, value):
        if isinstance(value, str):
            return self.host.mxCreateString(value.encode())
        a = np.asarray(value, dtype=float)
        if a.ndim == 0:
            a = a.reshape(1, 1)
        elif a.ndim == 1:
            a = a.reshape(1, -1)
        m, n = a.shape
        p = self.host.mxCreateDoubleMatrix_700(m, n, 0)
        if m * n:
            columns = np.asfortranarray(a)  # kept alive until the copy is done
            ctypes.memmove(self.host.mxGetPr(p), columns.ctypes.data, 8 * m * n)
        return p

    def _value(self, p):
        m, n = self.host.mxGetM(p), self.host.mxGetN(p)
        out = np.zeros((m, n))
        if m * n:
            ctypes.memmove(out.ctypes.data, self.host.mxGetPr(p), 8 * m * n)
            out = out.reshape((n, m)).T.copy()
        return out

    def call(self, name, *args, nargout=1):
        """Results as 2-D arrays (one, or a tuple for nargout > 1)."""
        if name not in self._loaded:
            lib = ctypes.CDLL(os.path.join(self.modules, name + ".so"))
            lib.mexFunction.argtypes = [ctypes.c_int, ctypes.POINTER(_P), ctypes.c_int, ctypes.POINTER(_P)]
            lib.mexFunction.restype = None
            self._loaded[name] = lib
        inputs = [self._array(a) for a in args]
        prhs = (_P * max(len(inputs), 1))(*inputs)
        plhs = (_P * max(nargout, 1))()
        self._loaded[name].mexFunction(nargout, plhs, len(inputs), prhs)
        outputs = [self._value(plhs[k]) for k in range(max(nargout, 1))]
        for p in list(inputs) + [plhs[k] for k in range(max(nargout, 1))]:
            self.host.mxDestroyArray(p)
        return outputs[0] if nargout <= 1 else tuple(outputs)
