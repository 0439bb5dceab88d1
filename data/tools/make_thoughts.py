#!/usr/bin/env python3
"""Builds Thought1.Fil and Thought2.Fil from the plain-text lists beside this script.

Each thought is wrapped into lines of at most 27 characters (the width the display font is fitted
to) joined by "*", the files' line-break mark; each humorous thought keeps its rest of the story
in a field of its own, wrapped the same way, since the lower panel that shows it is no wider than
the display area and never wraps a line itself. Records are quoted, one to a line, CR LF.

A "*" in a list breaks the line there, where the even wrapping would part a phrase ("You hang
around;*I will go on ahead."); each piece between two stars is wrapped on its own.
"""
import os
import sys
import textwrap

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'files')
DISPLAY_WIDTH = 27


def wrap(text, width):
    if '"' in text:
        sys.exit('a thought cannot hold a quotation mark: %r' % text)
    pieces = [piece.strip() for piece in text.split('*')]
    if not all(pieces):
        sys.exit('a star must stand between words: %r' % text)
    return '*'.join(wrap_piece(piece, width) for piece in pieces)


def wrap_piece(text, width):
    lines = textwrap.wrap(text, width=width, break_long_words=False, break_on_hyphens=False)
    # As even as the lines allow: the narrowest width that needs no more lines.
    for narrower in range(width - 1, 8, -1):
        trial = textwrap.wrap(text, width=narrower, break_long_words=False, break_on_hyphens=False)
        if len(trial) > len(lines) or any(len(line) > narrower for line in trial):
            break
        lines = trial
    for line in lines:
        if len(line) > width:
            sys.exit('too long for a line: %r' % line)
    return '*'.join(lines)


def field(text):
    text.encode('cp1252')
    return '"' + text + '"'


def read(name):
    with open(os.path.join(HERE, name), encoding='utf-8') as f:
        return [line.strip() for line in f if line.strip()]


def main():
    general = read('thoughts_general.txt')
    humorous = [line.split('|') for line in read('thoughts_humorous.txt')]
    if len(general) > 215 or len(humorous) > 100:
        sys.exit('more thoughts than the viewer holds')
    with open(os.path.join(OUT, 'Thought1.Fil'), 'wb') as f:
        for text in general:
            f.write((field(wrap(text, DISPLAY_WIDTH)) + '\r\n').encode('cp1252'))
    with open(os.path.join(OUT, 'Thought2.Fil'), 'wb') as f:
        for text, rest in humorous:
            f.write((field(wrap(text, DISPLAY_WIDTH)) + ',' + field(wrap(rest, DISPLAY_WIDTH)) + '\r\n').encode('cp1252'))


if __name__ == '__main__':
    main()
