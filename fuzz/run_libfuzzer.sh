#!/usr/bin/env bash
# Runs libFuzzer executables (a Clang build with -DZELM_LIBFUZZER=ON) for a while each, two at a
# time and niced, since the machine is shared. New inputs go to <build>/fuzz-work/<name>/; a crash
# or hang is saved there as crash-*, timeout-* or oom-*, and the last lines of each log give the
# executions and coverage. Usage: fuzz/run_libfuzzer.sh <build folder> <seconds> <name>...
set -euo pipefail
build=$(cd "$1" && pwd); seconds=$2; shift 2
src=$(cd "$(dirname "$0")" && pwd)
run_one() {
  local name=$1 build=$2 seconds=$3 src=$4
  local work="$build/fuzz-work/$name"
  mkdir -p "$work/corpus"
  QT_QPA_PLATFORM=offscreen nice -n 10 "$build/fuzz/fuzz_$name" "$work/corpus" "$src/corpus/$name" \
    -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$work/" -print_final_stats=1 >"$work/log" 2>&1 || true
  echo "$name: $(grep -E '^#[0-9]+' "$work/log" | tail -1)"
  ls "$work" | grep -E '^(crash|timeout|oom|leak|slow-unit)-' | sed "s/^/  finding: /" || true
}
export -f run_one
printf '%s\n' "$@" | xargs -P 2 -I{} bash -c 'run_one "$@"' _ {} "$build" "$seconds" "$src"
