#!/usr/bin/env bash
# The folder the program runs in: what a new build brings in, and what of the user's it leaves.
set -euo pipefail
script=${1:?scripts/program-folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
built=$work/bin runs=$work/run
mkdir -p "$built"
printf 'program 1' > "$built/ZelmActivities"
printf 'questions 1' > "$built/Tln10.Fil"
printf 'fame 1' > "$built/Preshof.Fil"
fail=0
expect() { # what, file, contents
  if [ "$(cat "$2" 2>/dev/null)" != "$3" ]; then
    echo "FAIL: $1: $2 holds '$(cat "$2" 2>/dev/null)', not '$3'"
    fail=1
  fi
}

"$script" "$built" "$runs"
expect "a first call copies the program" "$runs/ZelmActivities" "program 1"
expect "a first call copies the data" "$runs/Tln10.Fil" "questions 1"

# The program has run: it wrote a hall of fame and made its settings file.
printf 'fame of the family' > "$runs/Preshof.Fil"
: > "$runs/GColor1.Fil"
# A new build.
printf 'program 2' > "$built/ZelmActivities"
printf 'fame 2' > "$built/Preshof.Fil"
printf 'map 1' > "$built/Map1.Fil"
"$script" "$built" "$runs"
expect "the new program replaces the old" "$runs/ZelmActivities" "program 2"
expect "the user's hall of fame stays" "$runs/Preshof.Fil" "fame of the family"
expect "a file the build has newly is copied" "$runs/Map1.Fil" "map 1"
[ -f "$runs/GColor1.Fil" ] && [ ! -s "$runs/GColor1.Fil" ] || { echo "FAIL: the settings file went"; fail=1; }
[ ! -e "$built/GColor1.Fil" ] || { echo "FAIL: the build's folder took a settings file"; fail=1; }
[ -x "$runs/ZelmActivities" ] || [ ! -x "$built/ZelmActivities" ] || { echo "FAIL: the program lost its mode"; fail=1; }
leftovers=$(find "$runs" -name '.*.new' | wc -l)
[ "$leftovers" -eq 0 ] || { echo "FAIL: $leftovers half-copied files left"; fail=1; }

# A name taken by something that is not a file (a link the user made) is left alone too.
ln -s /nonexistent "$runs/Thought1.Fil"
printf 'thoughts' > "$built/Thought1.Fil"
"$script" "$built" "$runs"
[ -L "$runs/Thought1.Fil" ] || { echo "FAIL: the user's link was replaced"; fail=1; }
exit $fail
