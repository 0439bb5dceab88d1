#!/usr/bin/env bash
# Runs libFuzzer executables (a Clang build with -DZELM_LIBFUZZER=ON) for a while each, two at a
# time and niced, since the machine is shared. New inputs go to <build>/fuzz-work/<name>/; a crash
# or hang is saved there as crash-*, timeout-* or oom-*, and the last lines of each log give the
# executions and coverage. Usage: fuzz/run_libfuzzer.sh <build folder> <seconds> <name>...
# The address sanitizer keeps a smaller quarantine of freed memory and fills only the start of new
# blocks: each input frees what it made long before 16 MB pass, and with the defaults most of the
# time went to touching fresh pages. On a busy machine the executions a second libFuzzer reports
# (a share of a core) say little of the target, so the executions per processor second are given
# too. FUZZ_NICE sets the niceness (10 unless given).
set -euo pipefail
build=$(cd "$1" && pwd); seconds=$2; shift 2
src=$(cd "$(dirname "$0")" && pwd)
run_one() {
  local name=$1 build=$2 seconds=$3 src=$4
  local work="$build/fuzz-work/$name"
  mkdir -p "$work/corpus"
  ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16:max_malloc_fill_size=256} \
  QT_QPA_PLATFORM=offscreen /usr/bin/time -o "$work/cpu" -f '%U %S' nice -n "${FUZZ_NICE:-10}" "$build/fuzz/fuzz_$name" "$work/corpus" "$src/corpus/$name" \
    -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$work/" -print_final_stats=1 >"$work/log" 2>&1 || true
  echo "$name: $(grep -E '^#[0-9]+' "$work/log" | tail -1)"
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
  echo "  executions: ${runs:-?}, a second: $(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/log")," \
       "a processor second: $(awk -v n="${runs:-0}" 'END { if ($1 + $2 > 0) printf "%d", n / ($1 + $2) }' "$work/cpu")"
  ls "$work" | grep -E '^(crash|timeout|oom|leak|slow-unit)-' | sed "s/^/  finding: /" || true
}
export -f run_one
printf '%s\n' "$@" | xargs -P 2 -I{} bash -c 'run_one "$@"' _ {} "$build" "$seconds" "$src"
