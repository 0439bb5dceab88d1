#!/usr/bin/env bash
# run_folder_test PROGRAM-FOLDER [BUILD WITH-X LEAVE-EVERY-WINDOW]
# The folder the program runs in: what a new install brings in, and what of the user's it leaves.
# Given a build, its install is moved to another path and started there, to its main window.
set -euo pipefail
script=${1:?scripts/program-folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
built=$work/bin runs=$work/run
mkdir -p "$built/lib"
printf 'program 1' > "$built/ZelmActivities"
printf 'library 1' > "$built/lib/libzelm_program.so"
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
expect "a first call copies the library" "$runs/lib/libzelm_program.so" "library 1"
expect "a first call copies the data" "$runs/Tln10.Fil" "questions 1"

# The program has run: it wrote a hall of fame and made its settings file.
printf 'fame of the family' > "$runs/Preshof.Fil"
: > "$runs/GColor1.Fil"
# A new build.
printf 'program 2' > "$built/ZelmActivities"
printf 'library 2' > "$built/lib/libzelm_program.so"
printf 'fame 2' > "$built/Preshof.Fil"
printf 'map 1' > "$built/Map1.Fil"
"$script" "$built" "$runs"
expect "the new program replaces the old" "$runs/ZelmActivities" "program 2"
expect "the new library replaces the old" "$runs/lib/libzelm_program.so" "library 2"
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

[ $# -ge 4 ] || exit $fail
build=$2 withx=$3 leave=$4
# The real build installed, the install moved, and the folder ./run would make of it moved in turn:
# each has the program's data beside it and loads the library of its own lib/.
cmake --install "$build" --prefix "$work/installed" >"$work/install.log" || { cat "$work/install.log"; exit 1; }
if [ ! -d "$work/installed" ]; then
  echo "FAIL: the install made no folder"
  exit 1
fi
mv "$work/installed" "$work/moved"
"$script" "$work/moved" "$work/run-real"
mv "$work/run-real" "$work/run-moved"
for folder in "$work/moved" "$work/run-moved"; do
  for file in "$build"/bin/*; do
    [ -f "$folder/$(basename "$file")" ] || { echo "FAIL: $folder lacks $(basename "$file")"; fail=1; }
  done
  library=$(ldd "$folder/ZelmActivities" | awk '$1 == "libzelm_program.so" { print $3 }' || true)
  if [ "$(realpath -m "$library")" != "$(realpath "$folder")/lib/libzelm_program.so" ]; then
    echo "FAIL: the program in $folder loads its library from '$library'"
    fail=1
  fi
done
"$withx" "$leave" "$work/moved" none "Sound Information" || { echo "FAIL: the moved install did not start"; fail=1; }
exit $fail
