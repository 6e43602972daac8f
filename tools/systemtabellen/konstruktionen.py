"""Classical designs used by the row tables: Golay code, S(5,6,12), S(3,6,22),
the Nordstrom-Robinson code, the inversive plane of order 5, Paley design,
the 4-cycles of K5, the projective plane of order 4, the inversive plane of
order 4."""
import itertools


def orbit(base, gens):
    """Orbit of a block (tuple of points) under a group given by generator functions."""
    start = frozenset(base)
    seen = {start}
    stack = [start]
    while stack:
        b = stack.pop()
        for g in gens:
            c = frozenset(g(p) for p in b)
            if c not in seen:
                seen.add(c)
                stack.append(c)
    return seen


def relabel(blocks, mapping):
    return sorted(tuple(sorted(mapping[p] for p in b)) for b in blocks)


# --- S(5,6,12): PSL(2,11) orbit of {inf,1,3,4,5,9} on GF(11) + {inf} ---
INF = 'inf'


def s5612():
    def t(p):
        return INF if p == INF else (p + 1) % 11

    def m(p):  # multiply by the square 3
        return INF if p == INF else (3 * p) % 11

    def inv(p):  # z -> -1/z
        if p == INF:
            return 0
        if p == 0:
            return INF
        return (-pow(p, -1, 11)) % 11

    blocks = orbit([INF, 1, 3, 4, 5, 9], [t, m, inv])
    assert len(blocks) == 132
    lab = {i: i + 1 for i in range(11)}
    lab[INF] = 12
    return relabel(blocks, lab)


# --- extended binary Golay code from the cyclic [23,12,7] code ---
def golay_words():
    g = [1, 0, 1, 0, 1, 1, 1, 0, 0, 0, 1, 1]  # 1 + x^2 + x^4 + x^5 + x^6 + x^10 + x^11
    gens = []
    for s in range(12):
        w = 0
        for i, c in enumerate(g):
            if c:
                w |= 1 << (i + s)
        gens.append(w)
    words = []
    for mask in range(1 << 12):
        w = 0
        for i in range(12):
            if mask >> i & 1:
                w ^= gens[i]
        if bin(w).count('1') % 2:
            w |= 1 << 23
        words.append(w)
    dist = {}
    for w in words:
        dist[bin(w).count('1')] = dist.get(bin(w).count('1'), 0) + 1
    assert dist == {0: 1, 8: 759, 12: 2576, 16: 759, 24: 1}, dist
    return words


def s3622():
    """Octads through coordinates 22 and 23, those two removed: S(3,6,22) on 1..22."""
    res = []
    for w in golay_words():
        if bin(w).count('1') == 8 and w >> 22 & 1 and w >> 23 & 1:
            res.append(tuple(i + 1 for i in range(22) if w >> i & 1))
    assert len(res) == 77
    return sorted(res)


def nordstrom_robinson_weight6():
    """Golay words that are 0 on an octad O or hold exactly two of its coordinates,
    one of them a fixed one; with O removed they form the Nordstrom-Robinson code."""
    words = golay_words()
    octad = next(w for w in words if bin(w).count('1') == 8)
    opos = [i for i in range(24) if octad >> i & 1]
    rest = [i for i in range(24) if not octad >> i & 1]
    first = opos[0]
    code = []
    for w in words:
        on = [i for i in opos if w >> i & 1]
        if not on or (len(on) == 2 and first in on):
            code.append(w)
    assert len(code) == 256
    res = []
    for w in code:
        pts = tuple(j + 1 for j, i in enumerate(rest) if w >> i & 1)
        if len(pts) == 6:
            res.append(pts)
    assert len(res) == 112
    return sorted(res)


# --- inversive plane of order 5: S(3,6,26) ---
def s3626():
    # GF(25) = GF(5)[w], w^2 = 2; element (a, b) = a + b w
    def mul(x, y):
        a, b = x
        c, d = y
        return ((a * c + 2 * b * d) % 5, (a * d + b * c) % 5)

    def add(x, y):
        return ((x[0] + y[0]) % 5, (x[1] + y[1]) % 5)

    elems = [(a, b) for a in range(5) for b in range(5)]

    def inv(x):
        for y in elems:
            if mul(x, y) == (1, 0):
                return y
        raise ValueError

    # a primitive element
    def order(x):
        y, n = x, 1
        while y != (1, 0):
            y, n = mul(y, x), n + 1
        return n

    prim = next(x for x in elems if x != (0, 0) and order(x) == 24)
    gens = [
        lambda p: INF if p == INF else add(p, (1, 0)),
        lambda p: INF if p == INF else add(p, (0, 1)),
        lambda p: INF if p == INF else mul(p, prim),
        lambda p: (0, 0) if p == INF else (INF if p == (0, 0) else inv(p)),
    ]
    base = [(a, 0) for a in range(5)] + [INF]
    blocks = orbit(base, gens)
    assert len(blocks) == 130
    lab = {e: i + 1 for i, e in enumerate(elems)}
    lab[INF] = 26
    return relabel(blocks, lab)


def paley_3_12_6_2():
    qr = {1, 3, 4, 5, 9}
    res = []
    for i in range(11):
        d = {(x + i) % 11 for x in qr}
        b = tuple(sorted([x + 1 for x in d] + [12]))
        res.append(b)
        res.append(tuple(sorted(x + 1 for x in range(11) if x not in d)))
    return sorted(res)


def k5_vierkreise_komplemente():
    """Points: the 10 edges of K5; rows: the edges outside each of its 15 4-cycles."""
    edges = list(itertools.combinations(range(5), 2))
    idx = {e: i + 1 for i, e in enumerate(edges)}
    cycles = set()
    for verts in itertools.combinations(range(5), 4):
        a = verts[0]
        for perm in itertools.permutations(verts[1:]):
            cyc = (a,) + perm
            es = frozenset(idx[tuple(sorted((cyc[i], cyc[(i + 1) % 4])))] for i in range(4))
            cycles.add(es)
    assert len(cycles) == 15
    return sorted(tuple(sorted(set(range(1, 11)) - c)) for c in cycles)


def ableitung(blocks, punkt):
    """Blocks through punkt, with punkt removed; points above punkt move down by one."""
    res = []
    for b in blocks:
        if punkt in b:
            res.append(tuple(p if p < punkt else p - 1 for p in b if p != punkt))
    return sorted(res)


def komplemente(blocks, v):
    return sorted(tuple(p for p in range(1, v + 1) if p not in b) for b in blocks)


def projektive_ebene_4():
    """S(2,5,21) from the planar difference set {0,1,4,14,16} mod 21, points 1..21."""
    d = [0, 1, 4, 14, 16]
    return sorted(tuple(sorted((x + i) % 21 + 1 for x in d)) for i in range(21))


# --- GF(16) = GF(2)[x] / (x^4 + x + 1), elements as 4-bit numbers ---
def gf16_mal(a, b):
    r = 0
    while b:
        if b & 1:
            r ^= a
        b >>= 1
        a <<= 1
        if a & 16:
            a ^= 0b10011
    return r


def gf16_ordnung(x):
    y, n = x, 1
    while y != 1:
        y, n = gf16_mal(y, x), n + 1
    return n


GF16_PRIMITIV = next(x for x in range(2, 16) if gf16_ordnung(x) == 15)


def inversive_ebene_4():
    """S(3,5,17): the circles of the inversive plane of order 4, the PGL(2,16)
    orbit of GF(4) plus infinity. Element e of GF(16) is point e + 1, infinity 17."""
    inverse = {a: next(b for b in range(1, 16) if gf16_mal(a, b) == 1) for a in range(1, 16)}
    gens = [lambda p, t=t: INF if p == INF else p ^ t for t in (1, 2, 4, 8)]
    gens.append(lambda p: INF if p == INF else gf16_mal(p, GF16_PRIMITIV))
    gens.append(lambda p: 0 if p == INF else (INF if p == 0 else inverse[p]))
    w = next(x for x in range(2, 16) if gf16_ordnung(x) == 3)
    blocks = orbit([0, 1, w, gf16_mal(w, w), INF], gens)
    assert len(blocks) == 68
    lab = {e: e + 1 for e in range(16)}
    lab[INF] = 17
    return relabel(blocks, lab)


def gf16_multiplikation(v):
    """The permutation of 1..v that multiplies the points 1..16 (element e as
    point e + 1) by a primitive element of GF(16); 0 (point 1) and every point
    above 16 stay fixed. As a list indexed by point."""
    return [0] + [gf16_mal(GF16_PRIMITIV, p - 1) + 1 if p <= 16 else p for p in range(1, v + 1)]
