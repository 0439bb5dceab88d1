#!/usr/bin/env python3
"""Builds the crossword puzzles from the word and clue lists beside this script.

    python3 data/tools/make_puzzles.py

Writes activities/crossword/builtin_puzzles.cpp (the forty puzzles on any subject, from
general_words.txt) and data/files/Cwpge1.Fil ... Cwpgh20.Fil (the forty gospel puzzles, from
gospel_words.txt). Both outputs are committed; run this again only after changing the lists.
A list it cannot use, or a puzzle no attempt could make, stops it with a message and nothing
written.

A puzzle is grown word by word: each new word crosses a letter already on the grid and touches
no other letter side by side, so every run of two or more letters, across or down, is one of the
placed words. Many attempts are made with a fixed seed per puzzle and the fullest grid is kept.
Words used by earlier puzzles are tried later, so the lists are spread over all forty.
"""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
BUILTIN = os.path.join(ROOT, "activities", "crossword", "builtin_puzzles.cpp")
GENERAL, GOSPEL = "general_words.txt", "gospel_words.txt"
ROWS = 8
COLUMNS = {0: 13, 1: 18}
# Two-letter words fill gaps; a few to a puzzle at most.
SHORT_WORDS = {0: 4, 1: 5}
CLUE_SIGNS = set("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 %&'(),-./:=_")


class Refused(Exception):
    """A list the maker cannot use, or a puzzle it could not make. Raised in a worker process too,
    where the pool hands it back; main() stops with its message."""


def read_words(name):
    words = []
    seen = set()
    with open(os.path.join(HERE, name), encoding="ascii") as f:
        for n, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            word, clue = (part.strip() for part in line.split("|"))
            word = word.upper()
            clue = clue.upper()
            if not word.isalpha() or not 2 <= len(word) <= 10:
                raise Refused(f"{name}:{n}: word {word!r} must be 2 to 10 letters")
            if not 3 <= len(clue) <= 36 or set(clue) - CLUE_SIGNS:
                raise Refused(f"{name}:{n}: clue {clue!r} must be 3 to 36 plain characters")
            if word in seen:
                raise Refused(f"{name}:{n}: {word} is listed twice")
            seen.add(word)
            words.append((word, clue))
    return words


class Grid:
    def __init__(self, columns):
        self.columns = columns
        self.cells = {}
        self.across = set()
        self.down = set()
        self.words = []  # (word, clue, row, column, direction)

    def letter(self, r, c):
        return self.cells.get((r, c))

    def inside(self, r, c):
        return 0 <= r < ROWS and 0 <= c < self.columns

    def fits(self, word, r, c, d):
        dr, dc = (0, 1) if d == "A" else (1, 0)
        covered = self.across if d == "A" else self.down
        end_r, end_c = r + dr * (len(word) - 1), c + dc * (len(word) - 1)
        if not (self.inside(r, c) and self.inside(end_r, end_c)):
            return -1
        if self.letter(r - dr, c - dc) or self.letter(end_r + dr, end_c + dc):
            return -1
        crossings = 0
        for i, ch in enumerate(word):
            rr, cc = r + dr * i, c + dc * i
            have = self.letter(rr, cc)
            if have:
                if have != ch or (rr, cc) in covered:
                    return -1
                crossings += 1
            else:
                if self.letter(rr + dc, cc + dr) or self.letter(rr - dc, cc - dr):
                    return -1
        if crossings == len(word):
            return -1
        return crossings

    def place(self, word, clue, r, c, d):
        dr, dc = (0, 1) if d == "A" else (1, 0)
        covered = self.across if d == "A" else self.down
        for i, ch in enumerate(word):
            self.cells[(r + dr * i, c + dc * i)] = ch
            covered.add((r + dr * i, c + dc * i))
        self.words.append((word, clue, r, c, d))

    def placements(self, word):
        out = []
        for (r, c), ch in list(self.cells.items()):
            for i, wch in enumerate(word):
                if wch != ch:
                    continue
                for d in ("A", "D"):
                    sr, sc = (r, c - i) if d == "A" else (r - i, c)
                    n = self.fits(word, sr, sc, d)
                    if n > 0:
                        out.append((n, sr, sc, d))
        return out


def grow(pool, columns, rng, lean, allowed=None):
    grid = Grid(columns)
    order = pool[:]
    first_choices = [w for w in order[:12] if len(w[0]) >= 5] or order[:1]
    word, clue = rng.choice(first_choices)
    d = "A" if len(word) <= columns else "D"
    grid.place(word, clue, rng.randrange(ROWS) if d == "A" else 0,
               rng.randrange(columns - len(word) + 1), d)
    rest = [w for w in order if w[0] != word]
    for _ in range(3):
        left = []
        for word, clue in rest:
            spots = grid.placements(word)
            if allowed:
                spots = [s for s in spots if allowed(word, s[3])]
            if not spots:
                left.append((word, clue))
                continue
            spots.sort(key=lambda s: -(s[0] * 10 + (lean if s[3] == "D" else -lean) + rng.random()))
            n, r, c, d = spots[0]
            grid.place(word, clue, r, c, d)
        rest = left
    return grid


def numbered(grid):
    """The puzzle as the program holds it: pattern, Down and Across entries."""
    columns = grid.columns
    starts = {}
    for word, clue, r, c, d in grid.words:
        starts.setdefault(r * columns + c, []).append((d, word, clue))
    pattern = []
    numbers = {}
    for i in range(ROWS * columns):
        r, c = divmod(i, columns)
        if i in starts:
            numbers[i] = len(numbers) + 1
            pattern.append("1")
        elif (r, c) in grid.cells:
            pattern.append(" ")
        else:
            pattern.append("*")
    down, across = [], []
    for i in sorted(starts):
        for d, word, clue in sorted(starts[i]):
            (across if d == "A" else down).append((numbers[i], word, clue, i))
    return "".join(pattern), down, across


def counts_ok(down, across, rule):
    return rule(len(down), len(across))


def both_start_down_first(down, across):
    """A cell where both words start and the Down entry stands earlier in its list."""
    down_at = {e[0]: k for k, e in enumerate(down)}
    for k, e in enumerate(across):
        if e[0] in down_at and down_at[e[0]] < k:
            return True
    return False


def build(pool, level, seed, usage, rule, want=None, lean=0.0, attempts=80, allowed=None, short_limit=None):
    if short_limit is None:
        short_limit = SHORT_WORDS[level]
    rng = random.Random(seed)
    columns = COLUMNS[level]
    best = None
    for _ in range(attempts):
        order = [w for w in pool if len(w[0]) <= columns]
        rng.shuffle(order)
        order.sort(key=lambda w: (usage.get(w[0], 0), len(w[0]) + rng.random() * 4))
        seeds = [w for w in order if len(w[0]) >= (8 if allowed else 6)][:3]
        order = seeds + [w for w in order if w not in seeds]
        grid = grow(order, columns, rng, lean, allowed)
        pattern, down, across = numbered(grid)
        short = sum(1 for w in grid.words if len(w[0]) == 2)
        if short > short_limit or not counts_ok(down, across, rule):
            continue
        if want and not want(down, across):
            continue
        score = (len(down) + len(across) - 0.8 * short
                 - 0.3 * sum(usage.get(w[0], 0) for w in grid.words) + rng.random())
        if best is None or score > best[0]:
            best = (score, pattern, down, across, grid)
    if best is None:
        if short_limit > SHORT_WORDS[level] + 2:
            raise Refused(f"no puzzle met the rules (level {level + 1}, seed {seed})")
        # A thinner word list: allow a shorter puzzle with a few more two-letter words.
        return build(pool, level, seed, usage, lambda d, a: rule(d, a) or (d >= 6 and a >= 7 and d + a >= 14),
                     want, lean, attempts, allowed, short_limit + 1)
    for w in best[4].words:
        usage[w[0]] = usage.get(w[0], 0) + 1
    return best[1], best[2], best[3]


def builtin_number(n):
    return f"  {n}" if n < 10 else str(n)


def cpp_text(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_builtin(puzzles, path):
    out = []
    out.append("// The forty crossword puzzles on any subject, twenty per level. Made by make_puzzles.py from")
    out.append("// general_words.txt; edit the list and run the maker again rather than this file.")
    out.append('#include "activities/crossword/builtin_puzzles.h"')
    out.append("")
    out.append("namespace crossword {")
    out.append("")
    out.append("namespace {")
    out.append("")
    for (level, number), (pattern, down, across) in sorted(puzzles.items()):
        name = f"L{level + 1}P{number}"
        out.append(f"const BuiltinEntry {name}Down[] = {{")
        for n, word, clue, start in down:
            out.append(f"    {{{cpp_text(builtin_number(n))}, {cpp_text(word)}, {cpp_text(clue)}, {cpp_text(str(start))}}},")
        out.append("};")
        out.append(f"const BuiltinEntry {name}Across[] = {{")
        for n, word, clue, start in across:
            out.append(f"    {{{cpp_text(builtin_number(n))}, {cpp_text(word)}, {cpp_text(clue)}, {cpp_text(str(start))}}},")
        out.append("};")
        chunks = [pattern[i:i + COLUMNS[level]] for i in range(0, len(pattern), COLUMNS[level])]
        out.append(f"const char {name}Pattern[] =")
        for chunk in chunks:
            out.append(f"    {cpp_text(chunk)}")
        out.append("    ;")
        out.append("")
    out.append("} // namespace")
    out.append("")
    out.append("const BuiltinPuzzle BuiltinPuzzles[2][20] = {")
    for level in (0, 1):
        out.append("    {")
        for number in range(1, 21):
            name = f"L{level + 1}P{number}"
            out.append(f"        {{{name}Pattern, {name}Down, int(std::size({name}Down)), {name}Across, int(std::size({name}Across))}},")
        out.append("    },")
    out.append("};")
    out.append("")
    out.append("} // namespace crossword")
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(out) + "\n")


def quoted(s):
    return '"' + s + '"'


def write_file(path, level, number, pattern, down, across):
    lines = [",".join([quoted(pattern), quoted("Gospel Related"), quoted(f"Level {level + 1}"), quoted(str(number))])]
    for n, word, clue, start in down:
        lines.append(",".join([quoted(builtin_number(n)), quoted(word), quoted(clue), quoted(str(start))]))
    lines.append(",".join([quoted("END"), quoted(""), quoted(""), quoted("")]))
    for n, word, clue, start in across:
        lines.append(",".join([quoted(builtin_number(n)), quoted(word), quoted(clue), quoted(str(start))]))
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))


def usual(level):
    # Roomy puzzles, well inside the lists' capacity.
    if level == 0:
        return lambda d, a: 7 <= d <= 16 and 8 <= a <= 14 and 16 <= d + a
    return lambda d, a: 7 <= d <= 20 and 8 <= a <= 15 and 18 <= d + a


def many_downs(job):
    """Level 2 puzzle 16: more Down entries than an Across list could ever hold. Such grids are
    rare, so several workers look for one, each from its own seed."""
    _, k, words = job
    rng = random.Random(16000 + k)
    allowed = lambda word, d: d == "D" or len(word) >= 5
    best = None
    for _ in range(2500):
        order = words[:]
        rng.shuffle(order)
        order.sort(key=lambda w: len(w[0]) + rng.random() * 4)
        seeds = [w for w in order if len(w[0]) >= 8][:3]
        order = seeds + [w for w in order if w not in seeds]
        grid = grow(order, COLUMNS[1], rng, 5.0, allowed)
        pattern, down, across = numbered(grid)
        if 7 <= len(across) <= 15 and (best is None or len(down) > len(best[1])):
            best = (pattern, down, across)
            if len(down) >= 22:
                break
    return "special", k, best


def make_set(job):
    if job[0] == "special":
        return many_downs(job)
    kind, level, words = job
    usage = {}
    made = {}
    for number in range(1, 21):
        if kind == "builtin" and level == 1 and number == 16:
            continue
        seed = (1000 if kind == "builtin" else 5000) + level * 100 + number
        rule, want, attempts = usual(level), None, 150
        if kind == "builtin" and level == 0 and number == 3:
            # A cell where both words start, its Down entry earlier in its list.
            want, attempts = both_start_down_first, 1500
        made[number] = build(words, level, seed, usage, rule, want, 0.0, attempts)
    return kind, level, made


def make_all():
    from multiprocessing import Pool
    general, gospel = read_words(GENERAL), read_words(GOSPEL)
    jobs = ([("builtin", 0, general), ("builtin", 1, general), ("files", 0, gospel), ("files", 1, gospel)]
            + [("special", k, general) for k in range(4)])
    # The sets come back as each is made, so that the first one refused stops the others at once;
    # sorted again, they are taken in the order of the jobs.
    with Pool(8) as pool:
        results = sorted(pool.imap_unordered(make_set, jobs), key=lambda r: (r[0], r[1]))
    special = [r[2] for r in results if r[0] == "special" and r[2]]
    if not special:
        raise Refused("no puzzle met the rules (level 2, puzzle 16)")
    special.sort(key=lambda b: -len(b[1]))
    return results, special[0]


def main():
    try:
        results, special = make_all()
    except Refused as refused:
        sys.exit(str(refused))
    builtin = {(1, 16): special}
    for kind, level, made in results:
        if kind == "special":
            continue
        for number, (pattern, down, across) in made.items():
            if kind == "builtin":
                builtin[(level, number)] = (pattern, down, across)
            else:
                stem = "Cwpge" if level == 0 else "Cwpgh"
                write_file(os.path.join(ROOT, "data", "files", f"{stem}{number}.Fil"), level, number,
                           pattern, down, across)
    for (level, number), (pattern, down, across) in sorted(builtin.items()):
        print(f"built-in level {level + 1} puzzle {number}: {len(down)} down, {len(across)} across")
    write_builtin(builtin, BUILTIN)


if __name__ == "__main__":
    main()
