#!/usr/bin/env python3
"""Builds data/files/DiscTXT.Fil from the six discussion sources beside this script.

Each source discussions/discussionN.txt lists the scriptures of discussion N in order, one
per line:

    Reference | passage | wrong reference | wrong reference | wrong reference

A line "# principle K: TITLE" opens principle K (1 up); blank lines and other lines starting
with "#" are ignored.  Each principle must hold exactly the slots from its first slot to the
slot before the next principle's first; the last one runs on to the end of the discussion,
which stays within the capacity the quiz window holds.

Written: one CR LF record per scripture, "passage","*Reference*wrong*wrong*wrong*", an END
record closing discussions 1 to 5.

Usage: make_discussions.py [--check]   (--check: report problems, write nothing)
Exit status 0 when every source passes, 1 otherwise.
"""
import os
import re
import sys

# First slot of each principle, and the number of scriptures a discussion may hold.
PRINCIPLE_STARTS = {
    1: (1, 6, 14, 20, 27, 35),
    2: (1, 6, 18, 26, 37, 47, 58),
    3: (1, 6, 17, 24, 33, 38),
    4: (1, 6, 12, 23, 31, 35, 43),
    5: (1, 14, 20, 28),
    6: (1, 9, 14, 24, 32, 40),
}
CAPACITY = {1: 44, 2: 65, 3: 45, 4: 48, 5: 37, 6: 45}
MAX_PASSAGE = 200   # the question panel holds about four lines of bold text
MAX_ANSWER = 28     # an answer box holds "A - " and about 28 characters on a line
REFERENCE = re.compile(
    r"^(?:[1-4] )?[A-Z][A-Za-z]+(?: [A-Z][A-Za-z]+)*(?: of [A-Z][A-Za-z]+)? \d+:\d+(?:-\d+)?(?:, ?\d+)*$"
    r"|^D&C \d+:\d+(?:-\d+)?(?:, ?\d+)*$"
    r"|^JS-H 1:\d+(?:-\d+)?$"
    r"|^(?:A of F|Articles of Faith) 1:\d+$")
PRINCIPLE = re.compile(r"^#\s*principle\s+(\d+)\s*:")

HERE = os.path.dirname(os.path.abspath(__file__))


def read_source(number):
    """The records of one discussion, by principle, and the problems found."""
    path = os.path.join(HERE, "discussions", "discussion%d.txt" % number)
    errors = []
    principles = {}
    current = None
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except OSError as e:
        return None, ["discussion %d: %s" % (number, e)]
    seen = {}
    for index, line in enumerate(lines, 1):
        where = "discussion%d.txt line %d" % (number, index)
        stripped = line.strip()
        if not stripped:
            continue
        m = PRINCIPLE.match(stripped)
        if m:
            current = int(m.group(1))
            principles.setdefault(current, [])
            continue
        if stripped.startswith("#"):
            continue
        if current is None:
            errors.append("%s: a scripture before the first principle" % where)
            continue
        parts = [p.strip() for p in stripped.split("|")]
        if len(parts) != 5:
            errors.append("%s: %d fields instead of 5" % (where, len(parts)))
            continue
        reference, passage, *wrong = parts
        answers = [reference] + wrong
        for text in [passage] + answers:
            if '"' in text or "*" in text:
                errors.append("%s: a quotation mark or asterisk in %r" % (where, text))
            try:
                text.encode("ascii")
            except UnicodeEncodeError:
                errors.append("%s: a character outside plain ASCII in %r" % (where, text))
        if not passage:
            errors.append("%s: empty passage" % where)
        if len(passage) > MAX_PASSAGE:
            errors.append("%s: passage of %d characters (at most %d)" % (where, len(passage), MAX_PASSAGE))
        if "  " in passage:
            errors.append("%s: double blank in the passage" % where)
        for a in answers:
            if not REFERENCE.match(a):
                errors.append("%s: %r does not read as a scripture reference" % (where, a))
            if len(a) > MAX_ANSWER:
                errors.append("%s: reference %r too long for its box" % (where, a))
        if len({a.lower() for a in answers}) != 4:
            errors.append("%s: the same reference twice among the answers" % where)
        for a in wrong:
            if a.endswith(reference) or reference.endswith(a):
                errors.append("%s: wrong answer %r and the right one end alike" % (where, a))
        key = passage.lower()
        if key in seen:
            errors.append("%s: the same passage as line %d" % (where, seen[key]))
        seen[key] = index
        principles[current].append((passage, answers))
    starts = PRINCIPLE_STARTS[number]
    if sorted(principles) != list(range(1, len(starts) + 1)):
        errors.append("discussion %d: principles %s instead of 1 to %d" % (number, sorted(principles), len(starts)))
        return None, errors
    records = []
    for k in range(1, len(starts) + 1):
        got = len(principles[k])
        if k < len(starts):
            want = starts[k] - starts[k - 1]
            if got != want:
                errors.append("discussion %d principle %d: %d scriptures, its slots %d-%d need %d"
                              % (number, k, got, starts[k - 1], starts[k] - 1, want))
        elif got < 1:
            errors.append("discussion %d principle %d: no scripture" % (number, k))
        records.extend(principles[k])
    if len(records) > CAPACITY[number]:
        errors.append("discussion %d: %d scriptures, more than the %d it may hold"
                      % (number, len(records), CAPACITY[number]))
    return records, errors


def main(argv):
    check_only = "--check" in argv[1:]
    out = []
    failed = False
    for number in range(1, 7):
        records, errors = read_source(number)
        count = len(records) if records else 0
        print("discussion %d: %d scriptures %s" % (number, count, "ok" if not errors else "FAILED"))
        for e in errors:
            print("  " + e)
        failed = failed or bool(errors)
        for passage, answers in records or []:
            out.append('"%s","*%s*"' % (passage, "*".join(answers)))
        if number < 6:
            out.append('"END","*****"')
    if failed or check_only:
        return 1 if failed else 0
    path = os.path.join(HERE, "..", "files", "DiscTXT.Fil")
    with open(path, "wb") as f:
        f.write(("\r\n".join(out) + "\r\n").encode("ascii"))
    print("written %s" % os.path.normpath(path))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
