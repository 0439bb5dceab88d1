#!/usr/bin/env bash
# layers_test BUILD SOURCE CHECK INCLUDES OBJECTS CASES: tries each case of CASES (see
# CMakeLists.txt). An include case builds its probe in BUILD and expects it to compile, or to fail
# on the include of its header alone; a climb case builds its probe and expects the includes check,
# INCLUDES, to stop the build on the file the case names; a call case places the called function
# in one layer and its caller in another and runs the calls check, CHECK, on the two, each layer
# seeing what OBJECTS gives it. Every layer OBJECTS names has a climb case, and the program's own
# layers must pass both checks as well.
set -euo pipefail
build=${1:?build folder} source=${2:?source folder} check=${3:?calls check} includes=${4:?includes check}
objects=${5:?layer objects} cases=${6:?cases}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
sees() { awk -F'\t' -v layer="$1" '$1 == layer { print $2; exit }' "$objects"; }
declare -A object climbed
# Says a case whose outcome is not the one expected, with what the build or the check printed.
expect() {
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1 $2, where it $3"
    sed 's/^/  /' "$work/out"
    fail=1
  fi
}
# probe TARGET REFUSAL: builds TARGET; says whether it builds, fails where the build says REFUSAL,
# or fails for another reason.
probe() {
  if cmake --build "$build" --target "$1" >"$work/out" 2>&1; then
    echo builds
  elif grep -q -- "$2" "$work/out"; then
    echo fails
  else
    echo "fails for another reason"
  fi
}

while IFS=$'\t' read -r kind name outcome target detail layer; do
  case $kind in
    object)
      cmake --build "$build" --target "$target" >"$work/out" 2>&1 || { cat "$work/out"; exit 1; }
      object[$name]=$detail
      ;;
    include)
      if [ ! -f "$source/$detail" ]; then
        echo "FAIL: $name: the tree has no $detail to include"
        fail=1
        continue
      fi
      expect "$name" "$(probe "$target" "$detail: No such file")" "$outcome"
      ;;
    climb)
      climbed[$layer]=1
      expect "$name" "$(probe "$target" "layer_includes: .*$detail:[0-9]*: ")" "$outcome"
      ;;
    call)
      caller=$target called=$detail
      for layer in "$caller" "$called"; do
        [ -n "$(sees "$layer")" ] || { echo "FAIL: $name: the program has no layer $layer"; fail=1; continue 2; }
      done
      printf '%s\t%s\t%s\n' "$called" "$(sees "$called")" "${object[called]}" \
                            "$caller" "$(sees "$caller")" "${object[caller]}" >"$work/list"
      if "$check" "$work/list" 2>"$work/out"; then
        got=passes
      elif grep -q "$caller uses probe::calledAcross()" "$work/out"; then
        got=fails
      else
        got="fails for another reason"
      fi
      expect "$name" "$got" "$outcome"
      ;;
  esac
done <"$cases"

for layer in $(cut -f1 "$objects" | sort -u); do
  [ -n "${climbed[$layer]:-}" ] || { echo "FAIL: the layer $layer has no climb case"; fail=1; }
done
if ! "$check" "$objects" 2>"$work/out"; then
  echo "FAIL: the program's layers call upward"
  cat "$work/out"
  fail=1
fi
mapfile -d '' sources < <(find "$source"/{platform,app,frame,activities,entry} -type f ! -name CMakeLists.txt -print0)
if ! "$includes" "${sources[@]}" 2>"$work/out"; then
  echo "FAIL: the program's files include by paths that climb out of their folders, or through macros"
  cat "$work/out"
  fail=1
fi
exit $fail
