#!/usr/bin/env python3
"""Builds the 49 system row tables (38 guarantee systems, 11 VEW systems),
checks every property they must have and writes them as constant tables into
src/core/systems/SystemTabellenDaten.cpp.

Tables from search are kept in tools/systemtabellen/suche/ so that a run
without --suchen takes seconds; --suchen NAME redoes the search of one table
(NAME as in the file names there, for example g3_19)."""
import argparse
import os
import random
import subprocess
import sys
import tempfile

import eigenschaften as E
import konstruktionen as K

HIER = os.path.dirname(os.path.abspath(__file__))
WURZEL = os.path.abspath(os.path.join(HIER, '..', '..'))
SUCHE = os.path.join(HIER, 'suche')
AUSGABE = os.path.join(WURZEL, 'src', 'core', 'systems', 'SystemTabellenDaten.cpp')

# family t -> N -> (R, order, least)
GARANTIE = {
    3: {7: (4, 'asc', True), 8: (4, 'asc', True), 9: (7, 'stored', False), 10: (10, 'cyclic', False),
        11: (11, 'cyclic', True), 12: (15, 'asc', False), 13: (21, 'stored', False), 14: (25, 'stored', False),
        15: (31, 'stored', False), 16: (38, 'asc', False), 17: (44, 'stored', False), 18: (48, 'stored', False),
        19: (60, 'asc', False), 20: (71, 'stored', False), 21: (77, 'stored', False), 22: (77, 'asc', True),
        23: (104, 'stored', True), 24: (116, 'stored', False)},
    4: {7: (5, 'asc', True), 8: (7, 'asc', True), 9: (12, 'stored', False), 10: (20, 'stored', False),
        11: (32, 'stored', False), 12: (41, 'stored', False), 13: (66, 'stored', False), 14: (80, 'stored', False),
        15: (117, 'stored', False), 16: (152, 'cyclic', False), 17: (188, 'asc', False), 18: (236, 'asc', False)},
    5: {7: (6, 'asc', True), 8: (12, 'stored', True), 9: (30, 'stored', False), 10: (50, 'stored', False),
        11: (100, 'stored', False), 12: (132, 'stored', True), 13: (245, 'stored', True), 14: (371, 'stored', False)},
}
ZYKLISCH = {
    (3, 10): [(1, 2, 3, 4, 5, 7)],
    (3, 11): [(2, 3, 4, 6, 7, 9)],
    (4, 16): [(2, 3, 5, 6, 7, 9), (2, 3, 4, 5, 10, 12), (2, 4, 7, 9, 10, 12), (2, 6, 7, 8, 11, 12),
              (2, 4, 5, 10, 11, 12), (2, 4, 6, 8, 9, 13), (2, 3, 5, 8, 11, 13), (2, 5, 8, 9, 12, 14),
              (2, 3, 6, 10, 11, 14), (2, 4, 6, 10, 12, 14), (2, 5, 6, 10, 13, 14)],
}
MIT_LEERZEICHEN_AM_ENDE = {(3, 7), (3, 8), (3, 12), (4, 17), (4, 18), (5, 7)}
# first row keeps its leading blank in these (runs that start with a two-position shift)
ERSTE_MIT_LEERZEICHEN = {(3, 11), (4, 16)}
# (caption, N, R, g3..g6, per position (lo, hi), order)
VEW = [
    ("VEW  12 (9/12)", 9, 12, (3, 4, 4, 5), (8, 8), 'asc'),
    ("VEW  15 (10/15)", 10, 15, (3, 3, 4, 4), (9, 9), 'asc'),
    ("VEW  22 (12/22)", 12, 22, (3, 3, 4, 4), (11, 11), 'asc'),
    ("VEW  30 (10/30)", 10, 30, (3, 4, 4, 5), (18, 18), 'asc'),
    ("VEW  66 (11/66)", 11, 66, (3, 4, 4, 5), (36, 36), 'stored'),
    ("VEW  77 (22/77)", 22, 77, (3, 3, 3, 3), (21, 21), 'asc'),
    ("VEW 112 (16/112)", 16, 112, (3, 3, 4, 4), (42, 42), 'stored'),
    ("VEW 130 (26/130)", 26, 130, (3, 3, 3, 3), (30, 30), 'stored'),
    ("VEW 132 (12/132)", 12, 132, (3, 4, 5, 5), (66, 66), 'asc'),
    ("VEW 101 (11/101)", 11, 101, (3, 4, 5, 5), (51, 56), 'asc'),
    ("VEW  50 (10/50)", 10, 50, (3, 4, 5, 5), (30, 30), 'asc'),
]
FEST = {
    ('g', 3, 7): [(1, 2, 3, 4, 5, 6), (1, 2, 3, 4, 5, 7), (1, 2, 3, 4, 6, 7), (1, 2, 3, 5, 6, 7)],
    ('g', 4, 7): [(1, 2, 3, 4, 5, 6), (1, 2, 3, 4, 5, 7), (1, 2, 3, 4, 6, 7), (1, 2, 3, 5, 6, 7), (1, 2, 4, 5, 6, 7)],
    ('g', 5, 7): [(1, 2, 3, 4, 5, 6), (1, 2, 3, 4, 5, 7), (1, 2, 3, 4, 6, 7), (1, 2, 3, 5, 6, 7), (1, 2, 4, 5, 6, 7),
                  (1, 3, 4, 5, 6, 7)],
    ('v', 0): [(1, 2, 3, 4, 5, 6), (1, 2, 3, 4, 7, 8), (1, 2, 3, 6, 7, 9), (1, 2, 4, 5, 8, 9), (1, 2, 5, 6, 7, 8),
               (1, 3, 4, 6, 8, 9), (1, 3, 5, 7, 8, 9), (1, 4, 5, 6, 7, 9), (2, 3, 4, 5, 7, 9), (2, 3, 5, 6, 8, 9),
               (2, 4, 6, 7, 8, 9), (3, 4, 5, 6, 7, 8)],
}
# pinned first and last rows of stored or ascending tables
ERSTE_LETZTE = {
    ('g', 3, 24): ((1, 2, 3, 4, 5, 6), (13, 14, 19, 20, 23, 24)),
    ('g', 4, 18): ((1, 2, 3, 4, 11, 15), (9, 11, 14, 15, 16, 18)),
    ('g', 5, 14): ((2, 3, 4, 5, 6, 11), (3, 4, 10, 12, 13, 14)),
    ('v', 7): ((1, 2, 3, 4, 5, 6), (15, 16, 17, 20, 22, 26)),
    ('v', 8): ((1, 2, 3, 4, 5, 6), (7, 8, 9, 10, 11, 12)),
}
# shared rows between tables of equal N and R
GEMEINSAM = [(('v', 5), ('g', 3, 22), 9), (('v', 8), ('g', 5, 12), 12), (('v', 10), ('g', 5, 10), 9),
             (('v', 0), ('g', 4, 9), 3)]

ARGS = None
_binaries = {}


def programm(name):
    if name not in _binaries:
        out = os.path.join(tempfile.gettempdir(), 'systemtabellen_' + name)
        subprocess.run(['g++', '-O2', '-std=c++20', '-o', out, os.path.join(HIER, name + '.cpp')], check=True)
        _binaries[name] = out
    return _binaries[name]


def lade(name):
    p = os.path.join(SUCHE, name + '.txt')
    if not os.path.exists(p) or (ARGS and name in ARGS.suchen):
        return None
    with open(p) as f:
        return [tuple(int(x) for x in line.split()) for line in f if line.strip()]


def speichere(name, blocks):
    os.makedirs(SUCHE, exist_ok=True)
    with open(os.path.join(SUCHE, name + '.txt'), 'w') as f:
        for b in blocks:
            f.write(' '.join(map(str, b)) + '\n')


def fmt_bound(b):
    return ' '.join(map(str, b)) if b else '0'


def ueberdeckung(name, v, k, t, b, fest=(), unten=None, oben=None, grad=None, sekunden=600, versuche=20,
                 verfahren='annealing'):
    """A covering C(v,k,t) with exactly b blocks by simulated annealing or, with
    verfahren='tabu', by the weighted tabu search (cached)."""
    got = lade(name)
    if got is not None:
        return got
    frueher = lade(name + '.bester')
    if frueher is not None and name not in ARGS.suchen and not ARGS.sekunden:
        print(f"  {name}: no covering stored; the best attempt leaves {E.unueberdeckt(frueher, v, t)} "
              f"{t}-sets uncovered (--suchen {name} searches again)", file=sys.stderr)
        return frueher
    best = None
    sekunden = ARGS.sekunden or sekunden
    versuche = ARGS.versuche or versuche
    for seed in range(1, versuche + 1):
        inp = f"{v} {k} {t} {b} {seed} {sekunden}\n{len(fest)}\n"
        inp += ''.join(' '.join(map(str, x)) + '\n' for x in fest)
        if verfahren == 'tabu':
            assert unten is None and oben is None and grad is None
            # an earlier best attempt is a far better start than random rows
            start = os.path.join(SUCHE, name + '.bester.txt')
            umgebung = dict(os.environ, START=start) if os.path.exists(start) else None
            out = subprocess.run([programm('gewicht_tabu')], input=inp, capture_output=True, text=True,
                                 env=umgebung).stdout
        else:
            inp += fmt_bound(unten) + '\n' + fmt_bound(oben) + '\n'
            inp += (f"{grad[0]} {grad[1]}" if grad else "0") + '\n'
            out = subprocess.run([programm('ueberdeckung_sa')], input=inp, capture_output=True, text=True).stdout
        lines = out.strip().split('\n')
        print(f"  search {name} seed {seed}: {lines[0]}", file=sys.stderr)
        blocks = sorted(tuple(int(x) for x in l.split()) for l in lines[1:])
        if lines[0] == 'OK':
            speichere(name, blocks)
            return blocks
        uncovered = int(lines[0].split('=')[1])
        if best is None or uncovered < best[0]:
            best = (uncovered, blocks)
    # nothing found: keep the best attempt of all runs so that the table exists; the checks report it
    frueher = lade(name + '.bester')
    if frueher is not None and len(frueher) == b and E.unueberdeckt(frueher, v, t) <= best[0]:
        best = (E.unueberdeckt(frueher, v, t), frueher)
    print(f"  {name}: no covering found, best leaves {best[0]} {t}-sets uncovered", file=sys.stderr)
    speichere(name + '.bester', best[1])
    return best[1]


def bahnen_suche(name, v, k, t, bahnen, bedarf, fest, sekunden=600, versuche=20):
    """Choose orbits of blocks (lists of blocks) so that every t-set is covered (cached)."""
    got = lade(name)
    if got is not None:
        return got
    sekunden = ARGS.sekunden or sekunden
    versuche = ARGS.versuche or versuche
    for seed in range(1, versuche + 1):
        lines = [f"{v} {k} {t} {seed} {sekunden}", str(len(bahnen))]
        for i, o in enumerate(bahnen):
            lines.append(f"{1 if i in fest else 0} {len(o)} " + ' '.join(' '.join(map(str, b)) for b in o))
        lines.append(str(len(bedarf)))
        lines += [f"{s} {n}" for s, n in bedarf.items()]
        out = subprocess.run([programm('bahnen_tabu')], input='\n'.join(lines) + '\n', capture_output=True,
                             text=True).stdout.strip().split('\n')
        print(f"  orbit search {name} seed {seed}: {out[0]}", file=sys.stderr)
        if out[0] == 'OK':
            blocks = sorted(b for i in map(int, out[1].split()) for b in bahnen[i])
            speichere(name, blocks)
            return blocks
    # nothing found: the table keeps the fixed orbits and fills up with shifted copies so that it exists
    print(f"  {name}: no orbit covering found", file=sys.stderr)
    blocks = [b for i in sorted(fest) for b in bahnen[i]]
    for s, n in sorted(bedarf.items()):
        have = sum(1 for i in fest if len(bahnen[i]) == s)
        for o in bahnen:
            if have >= n:
                break
            if len(o) == s and o[0] not in blocks:
                blocks += o
                have += 1
    return sorted(blocks)


def zyklische_bahnen(n, k):
    """Orbits of the k-sets of 1..n under the shift i -> i + 1 (n -> 1)."""
    return bahnen_unter(n, k, [n])


def bahnen_unter(v, k, zyklen):
    """Orbits of the k-sets of 1..v under the cyclic group generated by a permutation
    made of the given cycle lengths on 1, 2, ... (the remaining points stay fixed)."""
    perm = list(range(v + 1))
    p = 1
    for laenge in zyklen:
        zyklus = list(range(p, p + laenge))
        for i, x in enumerate(zyklus):
            perm[x] = zyklus[(i + 1) % laenge]
        p += laenge
    return bahnen_der_permutation(v, k, perm)


def bahnen_der_permutation(v, k, perm):
    """Orbits of the k-sets of 1..v under the cyclic group generated by perm
    (a list indexed by point)."""
    import itertools
    seen = set()
    res = []
    for s in itertools.combinations(range(1, v + 1), k):
        if s in seen:
            continue
        orb = []
        r = s
        while r not in orb:
            orb.append(r)
            r = tuple(sorted(perm[x] for x in r))
        seen.update(orb)
        res.append(orb)
    return res


def gruppen_ueberdeckung(name, v, t, b, zyklen, bedarf):
    """A covering C(v,6,t) with b blocks that a cyclic group of the given cycle
    type keeps: bedarf gives how many block orbits of each size it is made of."""
    bahnen = bahnen_unter(v, 6, zyklen)
    groessen = {len(o) for o in bahnen}
    bedarf = dict(bedarf)
    for s in groessen:
        bedarf.setdefault(s, 0)
    assert sum(s * n for s, n in bedarf.items()) == b
    return bahnen_suche(name, v, 6, t, bahnen, bedarf, set())


def paare_durch_quadrupel_22():
    """A covering C(22,4,2) with 39 blocks, the least possible. Every pair lies in
    exactly one block except {21, 22}, which lies in four: without 21 and 22 the
    blocks through them leave a perfect matching of 1..8 and two orthogonal
    parallel classes of triples on 9..20, and the rest of the pairs of 1..20 is
    split exactly into 27 quadruples by a depth-first search (cached)."""
    import itertools
    got = lade('c22_4_2')
    if got is not None:
        return got
    paare = [(0, 1), (2, 3), (4, 5), (6, 7)]
    klasse_a = [(8, 9, 10), (11, 12, 13), (14, 15, 16), (17, 18, 19)]
    klasse_b = [(8, 11, 14), (9, 12, 17), (10, 15, 18), (13, 16, 19)]
    belegt = set(paare)
    for d in klasse_a + klasse_b:
        belegt.update(itertools.combinations(d, 2))
    eingabe = f"20 {len(belegt)}\n" + ''.join(f"{a} {b}\n" for a, b in sorted(belegt))
    for seed in range(1, 50):
        out = subprocess.run([programm('exakte_zerlegung'), str(seed), '2000000'], input=eingabe,
                             capture_output=True, text=True).stdout.strip().split('\n')
        print(f"  exact split c22_4_2 seed {seed}: {out[0]}", file=sys.stderr)
        if out[0] == 'OK':
            quadrupel = [tuple(int(x) for x in l.split()) for l in out[1:]]
            bloecke = ([p + (20, 21) for p in paare] + [d + (20,) for d in klasse_a] + [d + (21,) for d in klasse_b]
                       + quadrupel)
            bloecke = sorted(tuple(sorted(x + 1 for x in b)) for b in bloecke)
            speichere('c22_4_2', bloecke)
            return bloecke
    raise SystemExit("no exact split of the pairs into quadruples found for C(22,4,2)")


def auf_erste_letzte(rows, v, erste, letzte, aufsteigend, versuche=20000):
    """Relabels a table so that the pinned first and last rows are rows of it; for
    an ascending table they must also be its least and its greatest row."""
    rnd = random.Random(7)
    gemeinsam = len(set(erste) & set(letzte))
    paare = [(a, z) for a in rows for z in rows if len(set(a) & set(z)) == gemeinsam and a != z]
    for _ in range(versuche):
        a, z = rnd.choice(paare)
        m = {}
        for quelle, ziel in ((sorted(set(a) - set(z)), sorted(set(erste) - set(letzte))),
                             (sorted(set(a) & set(z)), sorted(set(erste) & set(letzte))),
                             (sorted(set(z) - set(a)), sorted(set(letzte) - set(erste)))):
            ziel = list(ziel)
            rnd.shuffle(ziel)
            m.update(zip(quelle, ziel))
        rest_alt = [p for p in range(1, v + 1) if p not in m]
        rest_neu = [q for q in range(1, v + 1) if q not in m.values()]
        rnd.shuffle(rest_neu)
        m.update(zip(rest_alt, rest_neu))
        if aufsteigend:
            m = _ausserhalb_verringern(rows, m, a, z, erste, letzte, rnd)
        neu = K.relabel(rows, m)
        if erste in neu and letzte in neu and (not aufsteigend or (neu[0] == erste and neu[-1] == letzte)):
            return neu
    raise SystemExit("no relabelling gives the pinned first and last rows")


def _ausserhalb_verringern(rows, m, a, z, erste, letzte, rnd, schritte=3000):
    """Hill climbing for an ascending table: swaps labels within the classes that
    keep a and z on the pinned rows, so that fewer rows fall below the first or
    above the last pinned row."""
    klassen = [sorted(set(a) - set(z)), sorted(set(a) & set(z)), sorted(set(z) - set(a))]
    klassen.append([p for p in m if p not in set(a) | set(z)])
    klassen = [k for k in klassen if len(k) > 1]

    def ausserhalb(mm):
        return sum(1 for r in rows if not (erste <= tuple(sorted(mm[p] for p in r)) <= letzte))

    m = dict(m)
    jetzt = ausserhalb(m)
    for _ in range(schritte):
        if jetzt == 0 or not klassen:
            break
        k = rnd.choice(klassen)
        p, q = rnd.sample(k, 2)
        m[p], m[q] = m[q], m[p]
        neu = ausserhalb(m)
        if neu <= jetzt:
            jetzt = neu
        else:
            m[p], m[q] = m[q], m[p]
    return m


def ueberlappung_permutation(name, quelle, ziel, v, anzahl, bedingung=None):
    """A relabelling of quelle that shares exactly anzahl rows with ziel (cached as the result)."""
    got = lade(name)
    if got is not None:
        return got
    rnd = random.Random(1)
    zs = set(ziel)
    best = None
    perm = list(range(1, v + 1))

    def abstand(p):
        cand = K.relabel(quelle, {i + 1: p[i] for i in range(v)})
        return abs(len(zs & set(cand)) - anzahl), cand

    cur, cand = abstand(perm)
    for _ in range(100000):
        if cur == 0 and (bedingung is None or bedingung(cand)):
            best = cand
            break
        i, j = rnd.sample(range(v), 2)
        perm[i], perm[j] = perm[j], perm[i]
        d, c = abstand(perm)
        if d <= cur or rnd.random() < 0.05:
            cur, cand = d, c
        else:
            perm[i], perm[j] = perm[j], perm[i]
    if best is None:
        raise SystemExit(f"no relabelling with {anzahl} shared rows for {name}")
    speichere(name, best)
    return best


def vervollstaendigen(rows, n):
    """Rows of a design without point n (a derived system): add to each block
    through n a point of its own in place of n."""
    res = []
    for b in rows:
        if n in b:
            rest = [p for p in b if p != n]
            extra = next(p for p in range(1, n) if p not in rest)
            res.append(tuple(sorted(rest + [extra])))
        else:
            res.append(b)
    return res


def baue_vew():
    vew = {}
    vew[0] = list(FEST[('v', 0)])
    vew[1] = K.k5_vierkreise_komplemente()
    vew[2] = K.paley_3_12_6_2()
    s12 = K.s5612()
    s11 = K.ableitung(s12, 12)          # S(4,5,11)
    s10 = K.ableitung(s11, 11)          # S(3,4,10)
    vew[3] = K.komplemente(s10, 10)
    vew[4] = K.komplemente(s11, 11)
    vew[5] = K.s3622()
    vew[6] = K.nordstrom_robinson_weight6()
    # inversive plane, relabelled so that two disjoint circles become the pinned first and last rows
    s26 = K.s3626()
    erste, letzte = ERSTE_LETZTE[('v', 7)]
    a = s26[0]
    b = next(x for x in s26 if not set(x) & set(a))
    m = {}
    for p, q in zip(a, erste):
        m[p] = q
    for p, q in zip(b, letzte):
        m[p] = q
    rest_alt = [p for p in range(1, 27) if p not in m]
    rest_neu = [q for q in range(1, 27) if q not in m.values()]
    m.update(zip(rest_alt, rest_neu))
    r7 = K.relabel(s26, m)
    r7.remove(erste)
    r7.remove(letzte)
    vew[7] = [erste] + r7 + [letzte]
    # S(5,6,12) with the block {1..6} (its complement {7..12} is a block as well)
    blk = s12[0]
    m = {p: i + 1 for i, p in enumerate(blk)}
    m.update({p: 7 + i for i, p in enumerate(p for p in range(1, 13) if p not in blk)})
    vew[8] = K.relabel(s12, m)
    vew[10] = ueberdeckung('vew10', 10, 6, 5, 50, grad=(30, 30))
    c1054 = ueberdeckung('c10_5_4', 10, 5, 4, 51, grad=(25, 26))
    vew[9] = sorted(vew[10] + [tuple(sorted(b + (11,))) for b in c1054])
    return vew


def baue_garantie(vew):
    g = {3: {}, 4: {}, 5: {}}
    for t in (3, 4, 5):
        g[t][7] = list(FEST[('g', t, 7)])
    for (t, n), starts in ZYKLISCH.items():
        g[t][n] = E.zyklische_laeufe(starts, n)
    # 3 aus 3
    g[3][8] = K.komplemente([(1, 2), (3, 4), (5, 6), (7, 8)], 8)
    for n in (9, 12, 13, 14, 15, 16, 17, 18):
        g[3][n] = ueberdeckung(f'g3_{n}', n, 6, 3, GARANTIE[3][n][0])
    for n in (19, 20):
        g[3][n] = ueberdeckung(f'g3_{n}', n, 6, 3, GARANTIE[3][n][0], verfahren='tabu')
    g[3][22] = ueberlappung_permutation('g3_22', vew[5], vew[5], 22, 9)
    g[3][21] = vervollstaendigen(g[3][22], 22)
    # C(23,6,3): S(3,6,22) and, through point 23, the projective plane of order 4
    # on 1..21 plus the blocks {22, 23} + a cover of 1..21 by six 4-sets
    viersaetze = [(1, 2, 3, 4), (5, 6, 7, 8), (9, 10, 11, 12), (13, 14, 15, 16), (17, 18, 19, 20), (1, 2, 3, 21)]
    g[3][23] = (list(vew[5]) + [tuple(sorted(b + (23,))) for b in K.projektive_ebene_4()]
                + [tuple(sorted(b + (22, 23))) for b in viersaetze])
    # C(24,6,3): S(3,6,22) and the points 23 and 24 together with each block of a
    # covering C(22,4,2) of 39 quadruples: 77 + 39 = 116
    erste, letzte = ERSTE_LETZTE[('g', 3, 24)]
    g[3][24] = auf_erste_letzte(list(vew[5]) + [tuple(sorted(b + (23, 24))) for b in paare_durch_quadrupel_22()],
                                24, erste, letzte, aufsteigend=False)
    # 4 aus 4
    g[4][8] = ueberdeckung('g4_8', 8, 6, 4, 7)
    g[4][9] = ueberlappung_permutation('g4_9', vew[0], vew[0], 9, 3)
    for n in (10, 11, 12, 13):
        g[4][n] = ueberdeckung(f'g4_{n}', n, 6, 4, GARANTIE[4][n][0])
    # C(17,6,4): the circles of the inversive plane of order 4 cover every triple
    # of 1..16 once, so 17 with each circle avoiding it, and each circle through 17
    # with one more point, cover every 4-set through 17 (68 rows); the 4-sets of
    # 1..16 come from eight orbits of 15 under the multiplicative group of GF(16)
    # (tabu search over those orbits): 68 + 120 = 188
    zufall = random.Random(1)
    durch_17 = []
    for c in K.inversive_ebene_4():
        if 17 in c:
            dazu = zufall.choice([p for p in range(1, 17) if p not in c])
            durch_17.append(tuple(sorted(c + (dazu,))))
        else:
            durch_17.append(tuple(sorted(c + (17,))))
    bahnen = [o for o in bahnen_der_permutation(17, 6, K.gf16_multiplikation(17)) if all(17 not in b for b in o)]
    bahnen.append(durch_17)
    g[4][17] = bahnen_suche('g4_17', 17, 6, 4, bahnen, {15: 8, 68: 1}, {len(bahnen) - 1})
    g[4][15] = ueberdeckung('g4_15', 15, 6, 4, 117, verfahren='tabu')
    # two 5-cycles and four fixed points: 16 orbits of five blocks
    g[4][14] = gruppen_ueberdeckung('g4_14', 14, 4, 80, [5, 5], {5: 16})
    # C(18,6,4): point 18 with each circle of the inversive plane of order 4 on
    # 1..17 covers every 4-set through 18 (68 rows); the 4-sets of 1..17 come from
    # eleven orbits of 15 and one of 3 under the multiplicative group of GF(16)
    # (tabu search over those orbits): 68 + 165 + 3 = 236
    bahnen = [o for o in bahnen_der_permutation(18, 6, K.gf16_multiplikation(18)) if all(18 not in b for b in o)]
    bahnen.append([tuple(sorted(c + (18,))) for c in K.inversive_ebene_4()])
    erste, letzte = ERSTE_LETZTE[('g', 4, 18)]
    g[4][18] = auf_erste_letzte(bahnen_suche('g4_18', 18, 6, 4, bahnen, {15: 11, 3: 1, 68: 1}, {len(bahnen) - 1}),
                                18, erste, letzte, aufsteigend=True)
    # 5 aus 5
    g[5][8] = ueberdeckung('g5_8', 8, 6, 5, 12)
    g[5][9] = ueberdeckung('g5_9', 9, 6, 5, 30)
    g[5][10] = ueberlappung_permutation('g5_10', vew[10], vew[10], 10, 9)
    g[5][11] = ueberdeckung('g5_11', 11, 6, 5, 100)
    g[5][12] = ueberlappung_permutation('g5_12', vew[8], vew[8], 12, 12)
    # C(13,6,5) = S(5,6,12) + 13 with S(4,5,11) + {12,13} with S(3,4,10) + {11,12,13} with C(10,3,2)
    s12 = K.s5612()
    s11 = K.ableitung(s12, 12)
    s10 = K.ableitung(s11, 11)
    c1032 = ueberdeckung('c10_3_2', 10, 3, 2, 17)
    g[5][13] = (list(s12) + [tuple(sorted(b + (13,))) for b in s11] + [tuple(sorted(b + (12, 13))) for b in s10]
                + [tuple(sorted(b + (11, 12, 13))) for b in c1032])
    # 5 aus 5, N = 14: invariant under the shift, 25 orbits of 14 rows and 3 of 7
    erste, letzte = ERSTE_LETZTE[('g', 5, 14)]
    bahnen = zyklische_bahnen(14, 6)
    fest = {i for i, o in enumerate(bahnen) if erste in o or letzte in o}
    g[5][14] = bahnen_suche('g5_14', 14, 6, 5, bahnen, {14: 25, 7: 3}, fest)
    return g


def ordnen(rows, order, erste_letzte=None):
    rows = sorted(rows)
    if order == 'cyclic':
        raise AssertionError
    if erste_letzte and order == 'stored':
        e, l = erste_letzte
        rows.remove(e)
        rows.remove(l)
        rows = [e] + rows + [l]
    return rows


def zeilentext(b, erste, ohne_fuehrendes, mit_ende):
    s = ' '.join(f"{p:2d}" for p in b)
    if erste and ohne_fuehrendes:
        s = s.lstrip(' ')
    if mit_ende:
        s += ' '
    return s


def pruefe_alles(g, vew):
    fehler = []

    def check(ok, text):
        if not ok:
            fehler.append(text)

    for t, tabs in GARANTIE.items():
        for n, (r, order, least) in tabs.items():
            rows = g[t][n]
            E.grundpruefung(rows, n, r)
            check(E.unueberdeckt(rows, n, t) == 0, f"{t} aus {t} N={n}: not a covering")
            if least:
                check(E.schoenheim(n, 6, t) == r, f"{t} aus {t} N={n}: R is not the Schoenheim bound")
            if order == 'asc':
                check(rows == sorted(rows), f"{t} aus {t} N={n}: not ascending")
            if order == 'cyclic':
                check(rows == E.zyklische_laeufe(ZYKLISCH[(t, n)], n), f"{t} aus {t} N={n}: not cyclic")
            el = ERSTE_LETZTE.get(('g', t, n))
            if el:
                check(rows[0] == el[0] and rows[-1] == el[1], f"{t} aus {t} N={n}: first/last row")
    check(E.lambdas(g[3][11], 11, 2) == {3}, "3 aus 3 N=11: no 2-(11,6,3) design")
    check(E.lambdas(g[3][22], 22, 3) == {1}, "3 aus 3 N=22: no S(3,6,22)")
    check(E.lambdas(g[4][9], 9, 2) == {5}, "4 aus 4 N=9: no 2-(9,6,5) design")
    check(E.lambdas(K.komplemente(g[4][9], 9), 9, 2) == {1}, "4 aus 4 N=9: complements no affine plane")
    check(E.lambdas(g[5][12], 12, 5) == {1}, "5 aus 5 N=12: no S(5,6,12)")
    rs = set(g[5][14])
    check(all(E.shift(b, 14) in rs for b in rs), "5 aus 5 N=14: not shift invariant")
    for i, (cap, n, r, gw, (lo, hi), order) in enumerate(VEW):
        rows = vew[i]
        E.grundpruefung(rows, n, r)
        gv = E.g_werte(rows, n)
        check(tuple(gv[m] for m in range(3, 7)) == gw, f"VEW {i}: g values {gv}")
        pp = E.pro_position(rows, n)
        check(min(pp) == lo and max(pp) == hi, f"VEW {i}: per position {min(pp)}..{max(pp)}")
        if order == 'asc':
            check(rows == sorted(rows), f"VEW {i}: not ascending")
        el = ERSTE_LETZTE.get(('v', i))
        if el:
            check(rows[0] == el[0] and rows[-1] == el[1], f"VEW {i}: first/last row")
    check(vew[0] == FEST[('v', 0)], "VEW 0 rows")
    check(E.lambdas(vew[0], 9, 2) == {5} and E.lambdas(K.komplemente(vew[0], 9), 9, 2) == {1}, "VEW 0 design")
    check(E.lambdas(vew[1], 10, 2) == {5} and E.lambdas(K.komplemente(vew[1], 10), 10, 2) == {2}, "VEW 1 design")
    check(E.lambdas(vew[2], 12, 3) == {2}, "VEW 2 design")
    check(E.lambdas(vew[3], 10, 3) == {5} and E.lambdas(K.komplemente(vew[3], 10), 10, 3) == {1}, "VEW 3 design")
    check(E.lambdas(vew[4], 11, 4) == {3} and E.lambdas(K.komplemente(vew[4], 11), 11, 4) == {1}, "VEW 4 design")
    check(E.lambdas(vew[5], 22, 3) == {1}, "VEW 5 design")
    check(E.lambdas(vew[6], 16, 3) == {4}, "VEW 6 design")
    check(E.lambdas(vew[7], 26, 3) == {1}, "VEW 7 design")
    check(E.lambdas(vew[8], 12, 5) == {1}, "VEW 8 design")
    check(E.unueberdeckt(vew[9], 11, 5) == 0 and E.unueberdeckt(vew[10], 10, 5) == 0, "VEW 9/10 cover")
    for a, b, anz in GEMEINSAM:
        ra = vew[a[1]]
        rb = g[b[1]][b[2]]
        check(len(set(ra) & set(rb)) == anz, f"{a} and {b} share {len(set(ra) & set(rb))} rows")
    return fehler


def schreibe(g, vew):
    out = []
    out.append('// Generated by tools/systemtabellen/erzeugen.py - do not edit by hand.')
    out.append('// The row tables of the guarantee systems (blank-separated row texts) and of')
    out.append('// the VEW systems (comma-separated row texts).')
    out.append('#include "core/systems/SystemTabellen.h"')
    out.append('')
    out.append('namespace {')
    out.append('')
    for t in (3, 4, 5):
        for n in sorted(g[t]):
            rows = g[t][n]
            out.append(f'const char* const g{t}_{n}[] = {{')
            for i, b in enumerate(rows):
                txt = zeilentext(b, i == 0, (t, n) not in ERSTE_MIT_LEERZEICHEN, (t, n) in MIT_LEERZEICHEN_AM_ENDE)
                out.append(f'    "{txt}",')
            out.append('};')
    for i in range(11):
        out.append(f'const char* const vew{i}[] = {{')
        rows = vew[i]
        for k in range(0, len(rows), 4):
            out.append('    ' + ' '.join(f'"{",".join(map(str, b))}",' for b in rows[k:k + 4]))
        out.append('};')
    out.append('')
    out.append('}  // namespace')
    out.append('')
    out.append('const SystemTabelle GarantiesystemTabellen[38] = {')
    for t in (3, 4, 5):
        for n in sorted(g[t]):
            out.append(f'    {{{t}, {n}, {len(g[t][n])}, g{t}_{n}, nullptr}},')
    out.append('};')
    out.append('')
    out.append('const SystemTabelle VEWTabellen[11] = {')
    for i, (cap, n, r, *_rest) in enumerate(VEW):
        out.append(f'    {{0, {n}, {r}, vew{i}, "{cap}"}},')
    out.append('};')
    os.makedirs(os.path.dirname(AUSGABE), exist_ok=True)
    with open(AUSGABE, 'w') as f:
        f.write('\n'.join(out) + '\n')


def main():
    global ARGS
    ap = argparse.ArgumentParser()
    ap.add_argument('--suchen', nargs='*', default=[], help='redo the search of these tables')
    ap.add_argument('--sekunden', type=float, default=0, help='time per search attempt')
    ap.add_argument('--versuche', type=int, default=0, help='attempts (seeds) per search')
    ARGS = ap.parse_args()
    vew = baue_vew()
    g = baue_garantie(vew)
    for t in g:
        for n in g[t]:
            g[t][n] = g[t][n] if GARANTIE[t][n][1] == 'cyclic' else ordnen(
                g[t][n], GARANTIE[t][n][1], ERSTE_LETZTE.get(('g', t, n)))
    for i in vew:
        vew[i] = ordnen(vew[i], VEW[i][5], ERSTE_LETZTE.get(('v', i))) if i != 0 else vew[i]
    fehler = pruefe_alles(g, vew)
    for f in fehler:
        print('PROPERTY NOT MET:', f)
    schreibe(g, vew)
    print(f"written {AUSGABE}; {len(fehler)} properties not met")


if __name__ == '__main__':
    main()
