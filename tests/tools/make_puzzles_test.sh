#!/usr/bin/env bash
# make_puzzles_test PYTHON MAKER: the crossword maker (data/tools/make_puzzles.py) run on word lists
# it must refuse. Each case runs a copy of it in a folder of its own laid out as the tree is, with
# one of its lists made of the case's lines and the other as the tree has it; the maker must stop
# within a minute, say why, and write nothing.
set -euo pipefail
python=${1:?python} maker=${2:?maker}
lists=$(dirname "$maker")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

# refused CASE LIST MESSAGE: LIST made of the lines on the standard input; MESSAGE is what the
# maker must say (the start of it, where the level of the puzzle it gave up on may vary).
refused() {
  local name=$1 list=$2 message=$3 tree=$work/$1 status=0 bad=0
  mkdir -p "$tree/data/tools"
  cp "$maker" "$lists/general_words.txt" "$lists/gospel_words.txt" "$tree/data/tools/"
  cat >"$tree/data/tools/$list"
  timeout 60 "$python" "$tree/data/tools/make_puzzles.py" >"$tree/out" 2>&1 || status=$?
  if [ $status -eq 124 ]; then
    echo "FAIL: $name: the maker was still running after a minute"
    bad=1
  elif [ $status -eq 0 ]; then
    echo "FAIL: $name: the maker made the puzzles"
    bad=1
  elif ! grep -qF -- "$message" "$tree/out"; then
    echo "FAIL: $name: the maker did not say \"$message\""
    bad=1
  fi
  if [ -e "$tree/activities" ] || [ -e "$tree/data/files" ]; then
    echo "FAIL: $name: the maker wrote puzzles"
    bad=1
  fi
  if [ $bad -ne 0 ]; then
    sed 's/^/  /' "$tree/out"
    fail=1
  fi
}

refused clue_sign general_words.txt "general_words.txt:2: clue 'PET THAT PURRS!' must be 3 to 36 plain characters" <<'LINES'
DOG | Pet that barks
CAT | Pet that purrs!
LINES
refused clue_length gospel_words.txt "gospel_words.txt:1: clue 'MOTHER OF ALL LIVING, AS GENESIS THREE SAYS' must be 3 to 36 plain characters" <<'LINES'
EVE | Mother of all living, as Genesis three says
LINES
refused word_letters general_words.txt "general_words.txt:1: word 'C4T' must be 2 to 10 letters" <<'LINES'
C4T | Pet that purrs
LINES
refused listed_twice gospel_words.txt "gospel_words.txt:3: EVE is listed twice" <<'LINES'
# The first woman, twice.
EVE | Mother of all living
EVE | First woman
LINES
refused too_few_words general_words.txt "no puzzle met the rules (level " <<'LINES'
CAT | Pet that purrs
DOG | Pet that barks
COW | Farm animal that gives milk
LINES
exit $fail
