"""Checks of the properties every row table must have."""
import itertools
from math import comb


def mask(b):
    m = 0
    for p in b:
        m |= 1 << p
    return m


def unueberdeckt(blocks, v, t):
    """Number of t-sets of 1..v that lie in no block."""
    covered = set()
    for b in blocks:
        for s in itertools.combinations(b, t):
            covered.add(s)
    return comb(v, t) - len(covered)


def lambdas(blocks, v, t):
    """The set of block counts over all t-sets (a t-design has exactly one value)."""
    cnt = {}
    for b in blocks:
        for s in itertools.combinations(b, t):
            cnt[s] = cnt.get(s, 0) + 1
    vals = set(cnt.values())
    if len(cnt) < comb(v, t):
        vals.add(0)
    return vals


def g_wert(blocks, v, m, untere=0):
    """Least, over all m-sets D, of the largest intersection of a row with D.
    Stops as soon as the bound untere is reached."""
    ms = [mask(b) for b in blocks]
    best = m
    for d in itertools.combinations(range(1, v + 1), m):
        dm = mask(d)
        mx = max(bin(dm & x).count('1') for x in ms)
        if mx < best:
            best = mx
            if best <= untere:
                break
    return best


def g_werte(blocks, v):
    res = {}
    lower = 0
    for m in range(3, 7):
        res[m] = g_wert(blocks, v, m, lower)
        lower = res[m]
    return res


def pro_position(blocks, v):
    c = [0] * (v + 1)
    for b in blocks:
        for p in b:
            c[p] += 1
    return c[1:]


def schoenheim(v, k, t):
    if t == 0:
        return 1
    inner = schoenheim(v - 1, k - 1, t - 1)
    return -(-v * inner // k)


def shift(b, n):
    return tuple(sorted(1 if p == n else p + 1 for p in b))


def zyklische_laeufe(starts, n):
    rows = []
    for s in starts:
        r = tuple(s)
        while True:
            rows.append(r)
            r = shift(r, n)
            if r == tuple(s):
                break
    return rows


def grundpruefung(rows, n, r):
    """Six distinct ascending positions in 1..n, no row twice, every position used, R rows."""
    assert len(rows) == r, (len(rows), r)
    for b in rows:
        assert len(b) == 6 and list(b) == sorted(set(b)) and 1 <= b[0] and b[-1] <= n, b
    assert len(set(rows)) == len(rows)
    assert set(p for b in rows for p in b) == set(range(1, n + 1))
