"""Discrete wavelets by name or filter bank, with PyWavelets' attributes; the taps come from
sigmex's filter catalogue, placed and signed as PyWavelets stores them."""
import re

import numpy as np

from .. import _sigmex
from ._errors import type_error, value_error

_FAMILIES = ["haar", "db", "sym", "coif", "bior", "rbio", "dmey", "gaus", "mexh", "morl",
             "cgau", "shan", "fbsp", "cmor"]
_FAMILY_NAMES = ["Haar", "Daubechies", "Symlets", "Coiflets", "Biorthogonal",
                 "Reverse biorthogonal", "Discrete Meyer (FIR Approximation)", "Gaussian",
                 "Mexican hat wavelet", "Morlet wavelet", "Complex Gaussian wavelets",
                 "Shannon wavelets", "Frequency B-Spline wavelets", "Complex Morlet wavelets"]
# The discrete families sigmex's catalogue holds (dmey as its tabulated FIR approximation, the
# very taps PyWavelets tabulates), and the continuous ones (ContinuousWavelet).
_DISCRETE = ("haar", "db", "sym", "coif", "bior", "rbio", "dmey")
_CONTINUOUS = ("gaus", "mexh", "morl", "cgau", "shan", "fbsp", "cmor")
_PROVIDED = _DISCRETE + _CONTINUOUS
_SYMMETRY = {"haar": "asymmetric", "db": "asymmetric", "sym": "near symmetric",
             "coif": "near symmetric", "bior": "symmetric", "rbio": "symmetric",
             "dmey": "symmetric"}


def _names(kind):
    from ._cwt import CONTINUOUS_NAMES
    names = {"discrete": list(_sigmex.catalogue_names()), "continuous": list(CONTINUOUS_NAMES)}
    chosen = names[kind] if kind in names else names["discrete"] + names["continuous"]
    return sorted(chosen, key=lambda n: (n[:2], len(n), n))


def wavelist(family=None, kind="all"):
    """The names of the built-in wavelets, in PyWavelets' order: by the first two letters,
    then by length, then by name.

    ``family`` (a short name of PyWavelets' families) keeps the names of that family (then
    ``kind`` is not read); ``kind`` is ``'all'``, ``'discrete'`` or ``'continuous'``. The
    list is PyWavelets'. An unknown family or kind raises ``ValueError``.

    >>> from sigmex.pywt import wavelist
    >>> wavelist('coif')[:3]
    ['coif1', 'coif2', 'coif3']
    >>> len(wavelist(kind='discrete')), len(wavelist(kind='continuous')), wavelist('sym')[-1]
    (106, 21, 'sym20')
    >>> wavelist('dmey')
    ['dmey']
    """
    if kind not in ("all", "continuous", "discrete"):
        raise value_error("wavelist", "kind", "Unrecognized value for `kind`: %s" % (kind,))
    if family is not None:
        if family not in _FAMILIES:
            raise value_error("wavelist", "family", "Invalid short family name '%s'." % (family,))
        return [n for n in _names("all") if n.startswith(family)]
    return _names(kind)


def families(short=True):
    """The wavelet families, PyWavelets' in its order: short names (``'db'``) or, with
    ``short=False``, full names (``'Daubechies'``).

    >>> from sigmex.pywt import families
    >>> families()[:7]
    ['haar', 'db', 'sym', 'coif', 'bior', 'rbio', 'dmey']
    >>> families(short=False)[6]
    'Discrete Meyer (FIR Approximation)'
    """
    names = _FAMILIES if short else _FAMILY_NAMES
    return [names[i] for i, f in enumerate(_FAMILIES) if f in _PROVIDED]


def _placed(taps, length, centre):
    """An odd-length, centred catalogue filter as PyWavelets lays it in ``length`` slots:
    its nonzero support centred on ``centre`` (odd support) or on (length - 1) / 2."""
    nonzero = np.flatnonzero(taps)
    support = taps[nonzero[0]:nonzero[-1] + 1]
    start = ((length - support.size) // 2 if support.size % 2 == 0
             else centre - (support.size - 1) // 2)
    out = np.zeros(length)
    out[start:start + support.size] = support
    return out


def _builtin_bank(name, family):
    """(dec_lo, dec_hi, rec_lo, rec_hi) as float64 arrays, built from the catalogue."""
    found = _sigmex.catalogue_filter("bior" + name[4:] if family == "rbio" else name)
    if len(found) == 1:
        rec_lo = np.asarray(found[0], dtype=np.float64)
        dec_lo = rec_lo[::-1].copy()
    else:
        analysis, synthesis = (np.asarray(f, dtype=np.float64) for f in found)
        widest = max(np.count_nonzero(analysis), np.count_nonzero(synthesis))
        length = widest + widest % 2
        dec_lo = _placed(analysis, length, length // 2)
        rec_lo = _placed(synthesis, length, length // 2 - 1)
        if family == "rbio":
            dec_lo, rec_lo = rec_lo[::-1].copy(), dec_lo[::-1].copy()
    signs = np.where(np.arange(dec_lo.size) % 2 == 0, 1.0, -1.0)
    return dec_lo, -signs * rec_lo, rec_lo, signs * dec_lo


def _family_of(name):
    """The short family of a lower-cased built-in name, or an error for any other name."""
    match = re.fullmatch(r"([a-z]+)[0-9.]*", name)
    family = match.group(1) if match else None
    if family in _DISCRETE and name in _sigmex.catalogue_names():
        return family
    if _is_continuous(name):
        raise value_error("Wavelet", "continuous",
                          "The `Wavelet` class is for discrete wavelets, %s is a continuous "
                          "wavelet.  Use pywt.ContinuousWavelet instead" % name)
    raise value_error("Wavelet", "unknownName",
                      "Unknown wavelet name '%s', check wavelist() for the list of available "
                      "builtin wavelets." % name)


def _is_continuous(name):
    from ._cwt import _family_of as continuous_family
    return continuous_family(name) is not None


def _custom_bank(filter_bank):
    """The four filters of a user's filter bank as float64 arrays, with PyWavelets' checks;
    an odd length is padded with one zero at the end."""
    if hasattr(filter_bank, "filter_bank"):
        filter_bank = filter_bank.filter_bank
    elif hasattr(filter_bank, "get_filters_coeffs"):
        filter_bank = filter_bank.get_filters_coeffs()
    try:
        count = len(filter_bank)
    except TypeError:
        raise type_error("Wavelet", "filterBankClass", "object of type '%s' has no len()"
                         % type(filter_bank).__name__) from None
    if count != 4:
        raise value_error("Wavelet", "filterCount", "Expected list of 4 filters coefficients, "
                          "got %d filters." % count)
    filters = []
    for f in filter_bank:
        try:
            a = np.array(f, dtype=np.float64)
        except (TypeError, ValueError) as e:
            raise value_error("Wavelet", "filterValues", str(e)) from None
        if a.ndim != 1:
            raise value_error("Wavelet", "filterShape", "All filters in filter bank must be 1D.")
        filters.append(a)
    if filters[0].size == 0 or any(f.size != filters[0].size for f in filters):
        raise value_error("Wavelet", "filterLength",
                          "All filters in filter bank must have length greater than 0.")
    if filters[0].size % 2:
        filters = [np.append(f, 0.0) for f in filters]
    return filters


class Wavelet:
    """A discrete wavelet: a built-in one by name (``'db4'``, ``'sym8'``, ``'bior2.2'``, any
    name of ``wavelist()``, in any case), or a custom one from ``filter_bank``, four filters
    ``(dec_lo, dec_hi, rec_lo, rec_hi)`` of one length or an object with a ``filter_bank``
    attribute (such as another ``Wavelet``).

    The attributes are PyWavelets': the filters as lists of floats, ``filter_bank`` and
    ``inverse_filter_bank``, ``dec_len`` and ``rec_len``, ``name``, ``family_name``,
    ``short_family_name``, ``number`` (also ``family_number``), ``orthogonal`` and
    ``biorthogonal`` (settable), ``symmetry``, ``vanishing_moments_psi`` and
    ``vanishing_moments_phi``, and ``wavefun``. The taps are those of sigmex's filter
    catalogue (each the double nearest to its exact value; for ``'dmey'``, the discrete Meyer
    wavelet, PyWavelets' own 62 tabulated taps of an FIR approximation, which reconstructs
    to about 3e-3, not to rounding). Wavelets compare equal when
    their names, filters and properties are, and pickle whole.

    Neither a name nor a filter bank raises ``TypeError``; an unknown name, a continuous
    wavelet's name, or a filter bank that is not four 1-D filters of one length
    ``ValueError``.

    >>> import pickle
    >>> from sigmex.pywt import Wavelet
    >>> w = Wavelet('db2')
    >>> w.rec_lo
    [0.48296291314453416, 0.8365163037378079, 0.2241438680420134, -0.12940952255126037]
    >>> w.family_name, w.dec_len, w.orthogonal, w.vanishing_moments_psi
    ('Daubechies', 4, True, 2)
    >>> custom = Wavelet('mine', filter_bank=w.filter_bank)
    >>> custom.dec_lo == w.dec_lo, custom.orthogonal, custom == w
    (True, False, False)
    >>> pickle.loads(pickle.dumps(w)) == w
    True
    """

    def __init__(self, name="", filter_bank=None):
        if filter_bank is None:
            if isinstance(name, str) and not name:
                raise type_error("Wavelet", "noWavelet",
                                 "Wavelet name or filter bank must be specified.")
            if not isinstance(name, str):
                raise type_error("Wavelet", "nameClass", "Wavelet name must be a string, not "
                                 "'%s'." % type(name).__name__)
            self._name = name.lower()
            family = _family_of(self._name)
            bank = _builtin_bank(self._name, family)
            self._init_family(family)
        else:
            self._name = name
            bank = _custom_bank(filter_bank)
            self._family = self._family_name = ""
            self._number = None
            self.orthogonal = self.biorthogonal = False
            self._symmetry = "unknown"
            self._vm_psi = self._vm_phi = 0
        self._filters = tuple(tuple(float(v) for v in f) for f in bank)
        self._arrays = {}

    def _init_family(self, family):
        self._family = family
        self._family_name = _FAMILY_NAMES[_FAMILIES.index(family)]
        self._symmetry = _SYMMETRY[family]
        orders = [int(n) for n in re.findall(r"[0-9]+", self._name)]
        if family in ("bior", "rbio"):
            self.orthogonal, self.biorthogonal = False, True
            self._number = 10 * orders[0] + orders[1]
            self._vm_psi, self._vm_phi = orders
        elif family == "dmey":
            # An approximation of a wavelet with no vanishing moments in finite length; orthogonal
            # and biorthogonal as PyWavelets calls it, though only to about 2e-3.
            self.orthogonal = self.biorthogonal = True
            self._number = 0
            self._vm_psi = self._vm_phi = None
        else:
            self.orthogonal = self.biorthogonal = True
            order = orders[0] if orders else 1
            self._number = 0 if family == "haar" else order
            if family == "coif":
                self._vm_psi, self._vm_phi = 2 * order, 2 * order - 1
            else:
                self._vm_psi, self._vm_phi = order, 0

    @property
    def name(self):
        """The wavelet's name: a built-in one in lower case, a custom one as given."""
        return self._name

    dec_lo = property(lambda self: list(self._filters[0]), doc="Analysis low-pass filter.")
    dec_hi = property(lambda self: list(self._filters[1]), doc="Analysis high-pass filter.")
    rec_lo = property(lambda self: list(self._filters[2]), doc="Synthesis low-pass filter.")
    rec_hi = property(lambda self: list(self._filters[3]), doc="Synthesis high-pass filter.")
    dec_len = property(lambda self: len(self._filters[0]), doc="Analysis filter length.")
    rec_len = property(lambda self: len(self._filters[2]), doc="Synthesis filter length.")
    family_name = property(lambda self: self._family_name, doc="'Daubechies', ...; custom: ''.")
    short_family_name = property(lambda self: self._family, doc="'db', ...; custom: ''.")
    number = property(lambda self: self._number,
                      doc="The order within the family (10N+M for biorN.M); custom: None.")
    family_number = number
    symmetry = property(lambda self: self._symmetry,
                        doc="'asymmetric', 'near symmetric', 'symmetric' or 'unknown'.")
    vanishing_moments_psi = property(lambda self: self._vm_psi,
                                     doc="Vanishing moments of the wavelet function.")
    vanishing_moments_phi = property(lambda self: self._vm_phi,
                                     doc="Vanishing moments of the scaling function.")

    @property
    def orthogonal(self):
        """Whether the filter bank is orthogonal (settable)."""
        return self._orthogonal

    @orthogonal.setter
    def orthogonal(self, value):
        self._orthogonal = bool(value)

    @property
    def biorthogonal(self):
        """Whether the filter bank is biorthogonal (settable)."""
        return self._biorthogonal

    @biorthogonal.setter
    def biorthogonal(self, value):
        self._biorthogonal = bool(value)

    @property
    def filter_bank(self):
        """``(dec_lo, dec_hi, rec_lo, rec_hi)``, four lists."""
        return tuple(list(f) for f in self._filters)

    @property
    def inverse_filter_bank(self):
        """``(rec_lo[::-1], rec_hi[::-1], dec_lo[::-1], dec_hi[::-1])``."""
        return tuple(list(self._filters[i][::-1]) for i in (2, 3, 0, 1))

    def get_filters_coeffs(self):
        """The same as ``filter_bank`` (PyWavelets' older name)."""
        return self.filter_bank

    def get_reverse_filters_coeffs(self):
        """The same as ``inverse_filter_bank`` (PyWavelets' older name)."""
        return self.inverse_filter_bank

    def _bank(self, dtype=np.float64):
        """The four filters as read-only arrays of ``dtype`` (float64 or float32, the float64
        taps rounded once, as PyWavelets keeps them), for the transforms.

        >>> import numpy as np
        >>> from sigmex.pywt import Wavelet
        >>> dec_lo, dec_hi, rec_lo, rec_hi = Wavelet('haar')._bank(np.float32)
        >>> dec_hi
        array([-0.70710677,  0.70710677], dtype=float32)
        """
        dtype = np.dtype(dtype)
        if dtype not in self._arrays:
            arrays = tuple(np.array(f, dtype=np.float64).astype(dtype) for f in self._filters)
            for a in arrays:
                a.flags.writeable = False
            self._arrays[dtype] = arrays
        return self._arrays[dtype]

    def wavefun(self, level=8):
        """The scaling and wavelet functions approximated by ``level`` steps of the cascade
        algorithm, on a grid of step ``2**-level``: ``[phi, psi, x]`` for an orthogonal
        wavelet, ``[phi_d, psi_d, phi_r, psi_r, x]`` (analysis and synthesis functions)
        otherwise, float64 arrays as PyWavelets returns them.

        >>> from sigmex.pywt import Wavelet
        >>> phi, psi, x = Wavelet('db2').wavefun(level=5)
        >>> phi.shape, float(x[-1])
        ((97,), 3.0)
        >>> len(Wavelet('bior2.2').wavefun(level=3))
        5
        """
        from ._wavefun import wavefun
        return wavefun(self, level)

    def __len__(self):
        return self.dec_len

    def _key(self):
        return (self._name, self._filters, self._family, self._orthogonal,
                self._biorthogonal, self._symmetry, self._vm_psi, self._vm_phi, self._number)

    def __eq__(self, other):
        if not isinstance(other, Wavelet):
            return NotImplemented
        return self._key() == other._key()

    def __hash__(self):
        return hash((self._name, self._filters))

    def __reduce__(self):
        state = {"orthogonal": self._orthogonal, "biorthogonal": self._biorthogonal}
        if self._family:
            return type(self), (self._name,), state
        return type(self), (self._name, self.filter_bank), state

    def __setstate__(self, state):
        self.orthogonal, self.biorthogonal = state["orthogonal"], state["biorthogonal"]

    def __repr__(self):
        return "sigmex.pywt.Wavelet(name=%r, filter_bank=%r)" % (self._name, self.filter_bank)

    def __str__(self):
        lines = ["Wavelet %s" % self._name,
                 "  Family name:    %s" % self._family_name,
                 "  Short name:     %s" % self._family,
                 "  Filters length: %d" % self.dec_len,
                 "  Orthogonal:     %s" % self._orthogonal,
                 "  Biorthogonal:   %s" % self._biorthogonal,
                 "  Symmetry:       %s" % self._symmetry,
                 "  DWT:            True",
                 "  CWT:            False"]
        return "\n".join(line.rstrip() for line in lines)


def _as_wavelet(wavelet):
    """``wavelet`` as a :class:`Wavelet`, for the transforms: a ``Wavelet`` as it is, a name
    through ``Wavelet(name)`` (PyWavelets' ``ValueError`` for unknown names), an object with
    a ``filter_bank`` attribute (such as PyWavelets' own ``Wavelet``) as a custom wavelet of
    its name and filters. A continuous wavelet or its name raises PyWavelets' ``ValueError``
    for the discrete transforms, anything else ``TypeError``.

    >>> from sigmex.pywt import Wavelet
    >>> from sigmex.pywt._wavelet import _as_wavelet
    >>> _as_wavelet('DB2') == Wavelet('db2')
    True
    >>> w = Wavelet('sym4')
    >>> _as_wavelet(w) is w
    True
    """
    from ._cwt import ContinuousWavelet
    if isinstance(wavelet, Wavelet):
        return wavelet
    if isinstance(wavelet, ContinuousWavelet) or (isinstance(wavelet, str)
                                                  and _is_continuous(wavelet.lower())):
        raise value_error("Wavelet", "continuous",
                          "A ContinuousWavelet object was provided, but only discrete Wavelet "
                          "objects are supported by this function.  A list of all supported "
                          "discrete wavelets can be obtained by running:\n"
                          "print(pywt.wavelist(kind='discrete'))")
    if isinstance(wavelet, str):
        return Wavelet(wavelet)
    if hasattr(wavelet, "filter_bank"):
        name = getattr(wavelet, "name", "")
        return Wavelet(name if isinstance(name, str) else "", filter_bank=wavelet)
    raise type_error("Wavelet", "waveletClass", "A wavelet must be a name or a Wavelet, not "
                     "'%s'." % type(wavelet).__name__)
