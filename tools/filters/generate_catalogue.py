#!/usr/bin/python3
"""Computes every catalogue filter at high precision and writes core/catalogue/filter_table.cpp.

    generate_catalogue.py                 writes the table
    generate_catalogue.py --check         exits 1 when the checked-in table differs
    generate_catalogue.py --refresh-coiflets
                                          solves the Coiflet equations again from their seeds
                                          and rewrites coiflets_cache.txt

Each tap is computed with mpmath at DIGITS significant digits and written as the double
nearest to it (round to nearest, ties to even), with 17 significant digits.

Orthonormal filters h (sum sqrt(2), sum of squares 1) are written in the orientation that
CircSplit takes: h[k] multiplies x[2i + k] in the coarse channel.
- dbN: Daubechies' extremal-phase filters by spectral factorisation. With
  y = (2 - z - 1/z)/4, |H|^2 = ((1+z)(1+1/z)/4)^N P(y), P(y) = sum_{k<N} C(N-1+k, k) y^k;
  every root of P gives a pair z, 1/z of roots of h(z) = sum h[k] z^k, and dbN keeps the
  root outside the unit circle of each pair.
- symN: the same roots with another choice per pair (a conjugate pair of y roots counts as
  one choice), as recorded in SYMLET_CHOICES: the least asymmetric choice of the symN tables
  that MATLAB and PyWavelets share.
- coifN (6N taps): the solution of the Coiflet equations (double-shift orthonormality,
  2N vanishing wavelet moments, 2N - 1 vanishing scaling moments about the tap 2N) that
  lies next to the seed in coiflets_seeds.txt, found by Newton's method; the solutions are
  cached in coiflets_cache.txt and checked against the equations on every run.
Biorthogonal pairs biorNr.Nd are written as (f1, f2) for DualSplit/DualJoin: f1 the
analysis low-pass, f2 the synthesis low-pass, each symmetric and of odd length (an
even-length filter gets one zero in front so that DualSplit's centring matches the usual
periodized transform). Both sum to sqrt(2).
- Nr = 1, 2, 3: f2 = sqrt(2) ((1+z)/2)^Nr, f1 = sqrt(2) ((1+z)/2)^Nd P_K(y), K = (Nr+Nd)/2.
- 4.4 (CDF 9/7), 5.5, 6.8: the roots of P_K split between the two filters, as in
  BIOR_SPLITS.
One filter is tabulated, not computed: dmey, the discrete Meyer wavelet, has no closed form of
finite length, only published FIR approximations of it. The catalogue holds the 62-tap one
that PyWavelets tabulates (DMEY_TAPS), tap for tap; its taps sum to sqrt(2) to rounding, but
its autocorrelation misses that of an orthonormal filter by up to 2.3e-3, so its transforms
reconstruct to about 3e-3, not to rounding.
"""
import argparse
import hashlib
import os
import sys

import mpmath
from mpmath import mp, mpf, mpc

DIGITS = 80
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TABLE = os.path.join(ROOT, "core", "catalogue", "filter_table.cpp")
COIF_SEEDS = os.path.join(HERE, "coiflets_seeds.txt")
COIF_CACHE = os.path.join(HERE, "coiflets_cache.txt")

DB_ORDERS = range(1, 39)
SYM_ORDERS = range(2, 21)
COIF_ORDERS = range(1, 18)
BIOR_NAMES = ["1.1", "1.3", "1.5", "2.2", "2.4", "2.6", "2.8", "3.1", "3.3", "3.5", "3.7", "3.9",
              "4.4", "5.5", "6.8"]

# symN: bit g of the mask set means that root group g (groups in the order of
# root_groups()) keeps its root inside the unit circle instead of outside. The masks were
# found once by trying every choice against the shared symN tables (the chosen one differs
# from them by at most 1.5e-11, their own rounding).
SYMLET_CHOICES = {2: 0, 3: 0, 4: 2, 5: 1, 6: 5, 7: 1, 8: 10, 9: 6, 10: 21, 11: 6, 12: 21, 13: 28,
                  14: 44, 15: 28, 16: 89, 17: 142, 18: 333, 19: 116, 20: 357}

# Non-spline pairs: for each y root of P_K (in the order of root_groups(), a conjugate pair
# as one), whether it goes to f2 (the synthesis filter); the rest go to f1.
# (zeros at z = -1 of f1, of f2, the groups that go to f2)
BIOR_SPLITS = {"4.4": (4, 4, {0}), "5.5": (4, 6, {0}), "6.8": (8, 6, {1})}

# dmey: the tabulated FIR approximation of the discrete Meyer scaling filter, not computed.
# These are PyWavelets 1.1's taps (pywt.Wavelet('dmey').dec_lo, each written to 17
# significant digits, so the very doubles it holds), in its analysis order: one zero, then 61
# taps symmetric about the middle one. The catalogue stores them reversed, in the orientation
# CircSplit takes (PyWavelets' rec_lo).
DMEY_TAPS = """
    0.0 -1.0099999569414229e-12 8.519459636796214e-09 -1.111944952595278e-08
    -1.0798819539621958e-08 6.0669757413511352e-08 -1.0866516536735883e-07
    8.2006806503864813e-08 1.1783004497663934e-07 -5.5063405652522782e-07
    1.1307947017916706e-06 -1.4895492164971559e-06 7.367572885903746e-07
    3.2054419133447798e-06 -1.6312699734552807e-05 6.5543059305751491e-05
    -0.00060115023435160925 -0.002704672124643725 0.0022025341009110021 0.006045814097323304
    -0.0063877183184971563 -0.011061496392513451 0.015270015130934803 0.017423434103729693
    -0.032130793990211758 -0.024348745906078023 0.063739024322801596 0.030655091960824263
    -0.13284520043622938 -0.035087555656258346 0.44459300275757724 0.74458559231880628
    0.44459300275757724 -0.035087555656258346 -0.13284520043622938 0.030655091960824263
    0.063739024322801596 -0.024348745906078023 -0.032130793990211758 0.017423434103729693
    0.015270015130934803 -0.011061496392513451 -0.0063877183184971563 0.006045814097323304
    0.0022025341009110021 -0.002704672124643725 -0.00060115023435160925
    6.5543059305751491e-05 -1.6312699734552807e-05 3.2054419133447798e-06
    7.367572885903746e-07 -1.4895492164971559e-06 1.1307947017916706e-06
    -5.5063405652522782e-07 1.1783004497663934e-07 8.2006806503864813e-08
    -1.0866516536735883e-07 6.0669757413511352e-08 -1.0798819539621958e-08
    -1.111944952595278e-08 8.519459636796214e-09 -1.0099999569414229e-12
""".split()


def nearest_double(x):
    return mpmath.libmp.to_float(mpf(x)._mpf_, rnd=mpmath.libmp.round_nearest)


def poly_mul(a, b):
    out = [0] * (len(a) + len(b) - 1)
    for i, x in enumerate(a):
        for j, y in enumerate(b):
            out[i + j] += x * y
    return out


def daubechies_p(n):
    """Coefficients of P(y) = sum_{k<n} C(n-1+k, k) y^k, lowest first."""
    return [mpmath.binomial(n - 1 + k, k) for k in range(n)]


def poly_roots(coeffs):
    """All roots of the polynomial (coefficients lowest first) at working precision:
    estimates in double precision (or, where those are too coarse, from mpmath's
    polyroots at 40 digits), each polished by Newton's method, then checked."""
    import numpy
    if len(coeffs) == 1:
        return []
    try:
        return polished_roots(coeffs, numpy.roots([float(c) for c in reversed(coeffs)]))
    except RuntimeError:
        with mp.workdps(40):
            estimates = mpmath.polyroots(list(reversed(coeffs)), maxsteps=200, extraprec=200)
        return polished_roots(coeffs, [complex(r) for r in estimates])


def polished_roots(coeffs, estimates):
    degree = len(coeffs) - 1
    roots = []
    for r0 in estimates:
        r = mpc(complex(r0))
        for _ in range(200):
            p, dp = mpc(0), mpc(0)
            for c in reversed(coeffs):
                dp = dp * r + p
                p = p * r + c
            step = p / dp
            r -= step
            if abs(step) <= abs(r) * mpf(10) ** (-mp.dps + 5):
                break
        else:
            raise RuntimeError("root polishing did not converge")
        if abs(r.imag) <= abs(r) * mpf(10) ** (-mp.dps + 10):
            r = mpc(r.real, 0)
        roots.append(r)
    # Distinct, and their sum agrees with the coefficients (so none was found twice).
    for i in range(degree):
        for j in range(i):
            if abs(roots[i] - roots[j]) < mpf(10) ** -20:
                raise RuntimeError("two estimates converged to the same root")
    if abs(sum(roots) + coeffs[-2] / coeffs[-1]) > mpf(10) ** (-mp.dps // 2) * (1 + abs(sum(roots))):
        raise RuntimeError("roots do not match the polynomial")
    return roots


def root_groups(y_roots):
    """Real y roots (ascending), then conjugate pairs by their member with positive imaginary
    part (ascending real part): one group per choice of factor."""
    real = sorted([r.real for r in y_roots if r.imag == 0])
    upper = sorted([r for r in y_roots if r.imag > 0], key=lambda r: (r.real, r.imag))
    return [[mpc(r, 0)] for r in real] + [[r, r.conjugate()] for r in upper]


def z_root(y, outside):
    """The root z of y = (2 - z - 1/z)/4 outside (or inside) the unit circle."""
    b = 1 - 2 * y
    s = mpmath.sqrt(b * b - 1)
    z = b + s
    if (abs(z) > 1) != outside:
        z = b - s
    return z


def from_factors(zeros_at_minus_one, z_roots):
    """Real taps of (1+z)^m prod (z - z_k), scaled to sum sqrt(2)."""
    poly = [mpc(1)]
    for _ in range(zeros_at_minus_one):
        poly = poly_mul(poly, [mpc(1), mpc(1)])
    for z in z_roots:
        poly = poly_mul(poly, [-z, mpc(1)])
    scale = mpmath.sqrt(2) / sum(poly)
    return [(c * scale).real for c in poly]


def orthonormal_from_choice(n, inside_mask):
    groups = root_groups(poly_roots(daubechies_p(n)))
    zs = []
    for g, group in enumerate(groups):
        outside = not (inside_mask >> g) & 1
        zs += [z_root(y, outside) for y in group]
    return from_factors(n, zs)


def daubechies(n):
    return orthonormal_from_choice(n, 0)


def symlet(n):
    return orthonormal_from_choice(n, SYMLET_CHOICES[n])


# Coiflets -----------------------------------------------------------------------------------

def orthonormal_rows(rows):
    """Rows spanning the same space, orthonormal (Gram-Schmidt, applied twice)."""
    out = []
    for row in rows:
        v = list(row)
        for _ in range(2):
            for q in out:
                d = mpmath.fsum(a * b for a, b in zip(v, q))
                v = [a - d * b for a, b in zip(v, q)]
        norm = mpmath.sqrt(mpmath.fsum(a * a for a in v))
        out.append([a / norm for a in v])
    return out


def coiflet_moment_rows(n):
    """The linear Coiflet equations as orthonormal rows: the wavelet's moments (alternating
    signs) of degree 0..2N-1 and the scaling filter's of degree 1..2N-1 about the tap 2N. The
    monomial rows are nearly dependent for large N; orthonormal rows of the same span keep
    Newton's method and the residual check well conditioned."""
    L, c, s = 6 * n, 2 * n, mpf(3 * n)
    with mp.workdps(mp.dps + 3 * L):
        rows = [[(-1) ** k * ((k - c) / s) ** p for k in range(L)] for p in range(2 * n)]
        rows += [[((k - c) / s) ** p for k in range(L)] for p in range(1, 2 * n)]
        rows = orthonormal_rows(rows)
    return [[+x for x in row] for row in rows]


def coiflet_equations(h, n, moments=None):
    """Residuals of the Coiflet equations for coifN (len(h) = 6N)."""
    L = len(h)
    eqs = [sum(h) - mpmath.sqrt(2)]
    for m in range(L // 2):
        eqs.append(sum(h[k] * h[k + 2 * m] for k in range(L - 2 * m)) - (1 if m == 0 else 0))
    for row in moments or coiflet_moment_rows(n):
        eqs.append(mpmath.fsum(r * x for r, x in zip(row, h)))
    return eqs


def coiflet_jacobian(h, n, moments):
    L = len(h)
    rows = [[mpf(1)] * L]
    for m in range(L // 2):
        row = [mpf(0)] * L
        for k in range(L - 2 * m):
            row[k] += h[k + 2 * m]
            row[k + 2 * m] += h[k]
        rows.append(row)
    return rows + moments


def coiflet_solve(n, seed):
    """Newton's method on the (consistent, overdetermined) Coiflet equations from the seed,
    the residuals at full precision. The first steps solve the least-squares problem in double
    precision, as long as that still gains digits; the rest at full precision (the Jacobian
    is badly conditioned, so double-precision steps stall near 1e-24)."""
    import numpy
    h = [mpf(x) for x in seed]
    moments = coiflet_moment_rows(n)
    previous, full = None, False
    for _ in range(40):
        F = coiflet_equations(h, n, moments)
        size = max(abs(f) for f in F)
        if size < mpf(10) ** (-DIGITS - 5):
            return h
        rows = coiflet_jacobian(h, n, moments)
        full = full or (previous is not None and size > previous / 1000)
        if not full:
            Jd = numpy.array([[float(x) for x in row] for row in rows])
            step = [mpf(x) for x in numpy.linalg.lstsq(Jd, numpy.array([float(f) for f in F]), rcond=None)[0]]
        else:
            step = mpmath.qr_solve(mpmath.matrix(rows), mpmath.matrix(F))[0]
        previous = size
        h = [h[k] - step[k] for k in range(len(h))]
    raise RuntimeError("coif%d: Newton did not converge" % n)


def read_numbers(path):
    table = {}
    with open(path) as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            name, *values = line.split()
            table[name] = values
    return table


def coiflet(n, cache):
    h = [mpf(x) for x in cache["coif%d" % n]]
    if len(h) != 6 * n:
        raise RuntimeError("coif%d: the cache holds %d taps" % (n, len(h)))
    residual = max(abs(e) for e in coiflet_equations(h, n))
    if residual > mpf(10) ** (-DIGITS + 10):
        raise RuntimeError("coif%d: the cached taps miss the equations by %s" % (n, mpmath.nstr(residual, 3)))
    return h


def refresh_coiflets():
    seeds = read_numbers(COIF_SEEDS)
    with open(COIF_CACHE, "w") as f:
        f.write("# coifN taps at %d digits, solved by generate_catalogue.py --refresh-coiflets\n" % DIGITS)
        f.write("# from the seeds in coiflets_seeds.txt. One filter per line.\n")
        for n in COIF_ORDERS:
            with mp.workdps(DIGITS + 30):
                h = coiflet_solve(n, seeds["coif%d" % n])
            f.write("coif%d %s\n" % (n, " ".join(mpmath.nstr(x, DIGITS + 5, strip_zeros=False) for x in h)))
            print("coif%d solved" % n, file=sys.stderr)


# Biorthogonal pairs ---------------------------------------------------------------------------

def binomial_power(m):
    """((1+z)/2)^m, lowest first."""
    return [mpmath.binomial(m, k) / mpf(2) ** m for k in range(m + 1)]


def y_poly(coeffs_in_y):
    """A polynomial in y = (2 - z - 1/z)/4 as a polynomial in z, times z^degree."""
    d = len(coeffs_in_y) - 1
    out = [mpf(0)] * (2 * d + 1)
    y = [mpf(-1) / 4, mpf(1) / 2, mpf(-1) / 4]  # z * y
    power = [mpf(1)]
    for k, c in enumerate(coeffs_in_y):
        # c * (z y)^k * z^(d-k)
        for i, p in enumerate(power):
            out[i + d - k] += c * p
        power = poly_mul(power, y)
    return out


def scaled(poly):
    s = mpmath.sqrt(2) / sum(poly)
    return [mpmath.re(c * s) for c in poly]


def centred(f):
    return f if len(f) % 2 == 1 else [mpf(0)] + f


def biorthogonal(name):
    nr, nd = (int(x) for x in name.split("."))
    if nr <= 3:
        k = (nr + nd) // 2
        f2 = scaled(binomial_power(nr))
        f1 = scaled(poly_mul(binomial_power(nd), y_poly(daubechies_p(k))))
        return centred(f1), centred(f2)
    m1, m2, to_f2 = BIOR_SPLITS[name]
    k = (m1 + m2) // 2
    groups = root_groups(poly_roots(daubechies_p(k)))
    f1 = [mpc(x) for x in binomial_power(m1)]
    f2 = [mpc(x) for x in binomial_power(m2)]
    for g, group in enumerate(groups):
        for y in group:
            factor = [-mpf(1) / 4, mpf(1) / 2 - y, -mpf(1) / 4]  # z (y(z) - y)
            if g in to_f2:
                f2 = poly_mul(f2, factor)
            else:
                f1 = poly_mul(f1, factor)
    return centred(scaled(f1)), centred(scaled(f2))


# Tabulated filters ----------------------------------------------------------------------------

def tabulated(taps, length):
    """Tabulated taps (decimal texts) as the doubles they name, reversed into the catalogue's
    orientation. Each text must be its double as the table writes it (17 significant
    digits), so the table holds the tabulated doubles themselves."""
    values = [float(t) for t in taps]
    if len(values) != length or any(repr_double(v) != t for v, t in zip(values, taps)):
        raise RuntimeError("the tabulated taps are not %d doubles written to 17 digits" % length)
    return [mpf(v) for v in reversed(values)]


# The table ------------------------------------------------------------------------------------

def catalogue():
    """[(name, first, second or None)] at working precision."""
    entries = []
    with mp.workdps(DIGITS + 20):
        haar = [1 / mpmath.sqrt(2)] * 2
        entries.append(("haar", haar, None))
        for n in DB_ORDERS:
            entries.append(("db%d" % n, haar if n == 1 else daubechies(n), None))
        for n in SYM_ORDERS:
            entries.append(("sym%d" % n, symlet(n), None))
        cache = read_numbers(COIF_CACHE)
        for n in COIF_ORDERS:
            entries.append(("coif%d" % n, coiflet(n, cache), None))
        for name in BIOR_NAMES:
            f1, f2 = biorthogonal(name)
            entries.append(("bior" + name, f1, f2))
        entries.append(("dmey", tabulated(DMEY_TAPS, 62), None))
    return entries


def c_name(name):
    return name.replace(".", "_")


def doubles(values):
    return [repr_double(nearest_double(v)) for v in values]


def repr_double(x):
    text = "%.17g" % x
    return text if any(ch in text for ch in ".en") else text + ".0"


def table_source(entries):
    lines = ["// Generated by tools/filters/generate_catalogue.py from values computed at %d digits:" % DIGITS,
             "// each tap is the double nearest to the exact value; dmey's taps are tabulated (an",
             "// FIR approximation of the discrete Meyer filter), not computed. Do not edit; run the",
             "// script.",
             '#include "filter_table.h"', "", "namespace sigmex::catalogue_data {", "namespace {"]
    for name, first, second in entries:
        for suffix, taps in (("", first), ("_f2", second)):
            if taps is None:
                continue
            lines.append("const double %s%s[] = {" % (c_name(name), suffix))
            values = doubles(taps)
            for i in range(0, len(values), 3):
                lines.append("    " + ", ".join(values[i:i + 3]) + ",")
            lines.append("};")
    lines += ["}  // namespace", "", "const table_entry table[] = {"]
    for name, first, second in entries:
        if second is None:
            lines.append('    {"%s", %s, %d, nullptr, 0},' % (name, c_name(name), len(first)))
        else:
            lines.append('    {"%s", %s, %d, %s_f2, %d},' % (name, c_name(name), len(first), c_name(name), len(second)))
    lines += ["};", "const int table_size = %d;" % len(entries), "", "}  // namespace sigmex::catalogue_data", ""]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare with the checked-in table")
    parser.add_argument("--refresh-coiflets", action="store_true", help="solve the Coiflet equations again")
    parser.add_argument("--output", default=TABLE)
    args = parser.parse_args()
    mp.dps = DIGITS
    if args.refresh_coiflets:
        refresh_coiflets()
    source = table_source(catalogue())
    if args.check:
        with open(args.output) as f:
            current = f.read()
        if current != source:
            print("filter table differs from the generator's output; run %s" % os.path.relpath(__file__, ROOT))
            return 1
        print("filter table matches the generator (sha256 %s)" % hashlib.sha256(source.encode()).hexdigest()[:16])
        return 0
    with open(args.output, "w") as f:
        f.write(source)
    return 0


if __name__ == "__main__":
    sys.exit(main())
