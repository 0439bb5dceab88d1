#!/usr/bin/env python3
"""Checks the shipped question files against the rules the quiz windows read them by.

Each record is one CR LF line of two quoted fields, the question and the answers
field "*a*b*c*d*" (the first answer is the right one).  Sections 1 to 3 end with a
record whose question is exactly END; section 4 runs to the end of the file.

Usage: check_questions.py [FILE ...]   (no arguments: every known file beside data/files)
Exit status 0 when every file passes, 1 otherwise.
"""
import os
import re
import sys

# Smallest capacity per section over every window that reads the file.
CAPACITY = {
    "BMTXT.Fil": (44, 65, 45, 49),
    "DCTXT.Fil": (34, 34, 34, 35),
    "NTSCTXT.Fil": (37, 45, 35, 35),
    "OTTXT.Fil": (34, 34, 34, 35),
    "DCTXT2.Fil": (137, 137, 137, 138),
    "NTSCTXT5.Fil": (60, 59, 59, 60),
    "OTTXT5.Fil": (37, 37, 37, 38),
    "HISTXT5.FIL": (44, 65, 45, 49),
    "DCTXT5.Fil": (51, 51, 54, 52),
}
MIN_PER_SECTION = 25
MAX_QUESTION = 200      # the question panels hold about four lines of bold text
MAX_ANSWER = 28         # an answer box holds "A - " and about 28 characters on a line
RECORD = re.compile(r'^"([^"]*)","([^"]*)"$')


def check_file(path):
    name = os.path.basename(path)
    errors = []
    with open(path, "rb") as f:
        raw = f.read()
    if not raw.endswith(b"\r\n"):
        errors.append("file does not end with CR LF")
    if re.search(rb"(?<!\r)\n", raw) or re.search(rb"\r(?!\n)", raw):
        errors.append("line ends other than CR LF")
    if any(b > 0x7E or (b < 0x20 and b not in (0x0D, 0x0A)) for b in raw):
        errors.append("bytes outside printable ASCII")
    text = raw.decode("cp1252", errors="replace")
    lines = text.split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()

    sections = [[]]
    seen_questions = {}
    for number, line in enumerate(lines, 1):
        where = "line %d" % number
        m = RECORD.match(line)
        if not m:
            errors.append("%s: not two quoted fields: %r" % (where, line))
            continue
        question, answers = m.group(1), m.group(2)
        if question == "END" and len(sections) < 4:
            sections.append([])
            continue
        if question.upper().strip() == "END":
            errors.append("%s: END-like question in the last section" % where)
        if not question.strip():
            errors.append("%s: empty question" % where)
            continue
        if question != question.strip() or "  " in question:
            errors.append("%s: stray blanks in question" % where)
        if question[0].isdigit():
            if question[0] not in "1234" or len(question) < 2 or question[1].isdigit() or question[1] == " ":
                errors.append("%s: question starts with a digit that is no display code" % where)
            body = question[1:]
        else:
            body = question
        if len(body) > MAX_QUESTION:
            errors.append("%s: question of %d characters" % (where, len(body)))
        key = body.lower().rstrip("?. ")
        if key in seen_questions:
            errors.append("%s: same question as line %d" % (where, seen_questions[key]))
        seen_questions[key] = number
        if answers.count("*") != 5 or not answers.startswith("*") or not answers.endswith("*"):
            errors.append("%s: answers field needs exactly five asterisks round four answers" % where)
            continue
        parts = answers[1:-1].split("*")
        if any(not p.strip() for p in parts):
            errors.append("%s: empty answer" % where)
            continue
        if any(p != p.strip() for p in parts):
            errors.append("%s: stray blanks round an answer" % where)
        if len({p.lower() for p in parts}) != 4:
            errors.append("%s: the same answer twice" % where)
        for p in parts:
            if len(p) > MAX_ANSWER:
                errors.append("%s: answer too long for its box: %r" % (where, p))
        for p in parts[1:]:
            if p.endswith(parts[0]):
                errors.append("%s: wrong answer %r ends with the right one" % (where, p))
        sections[-1].append(number)

    if len(sections) != 4:
        errors.append("%d sections instead of 4 (missing END records)" % len(sections))
    caps = CAPACITY.get(name)
    counts = [len(s) for s in sections]
    for i, n in enumerate(counts):
        if n < MIN_PER_SECTION:
            errors.append("section %d holds %d questions, fewer than %d" % (i + 1, n, MIN_PER_SECTION))
        if caps and i < len(caps) and n > caps[i]:
            errors.append("section %d holds %d questions, over its capacity %d" % (i + 1, n, caps[i]))
    if caps is None:
        errors.append("no capacity known for %s" % name)
    return counts, errors


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    files_dir = os.path.join(here, "..", "files")
    paths = argv[1:] or [os.path.join(files_dir, n) for n in CAPACITY
                         if os.path.exists(os.path.join(files_dir, n))]
    failed = False
    for path in paths:
        counts, errors = check_file(path)
        status = "ok" if not errors else "FAILED"
        print("%s: sections %s %s" % (os.path.basename(path), counts, status))
        for e in errors:
            print("  " + e)
        failed = failed or bool(errors)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
