#!/usr/bin/env bash
# Runs the fuzz targets of a build configured with -DTVN_FUZZ=ON, all at the same time, each
# in one process for the given number of seconds, from the seeds tvn_fuzz_seeds writes:
#
#   tests/fuzz/run-fuzzers.sh <build folder> [seconds] [target...]
#
# Targets are named without their "fuzz_" prefix (project_open, scene_reader, clipboard_paste,
# system_data, sim_loaders, driver_cycle); all of them by default, 300 seconds by default.
# A target stops at its first finding; with TVN_FUZZ_KEEP_GOING=1 it runs in a child process
# that is started again after each finding, so that one run collects them all.
# Under <build folder>/fuzz: seeds/<target> (rewritten on every run), corpus/<target> (what
# the fuzzer found worth keeping, kept between runs), findings/<target> (inputs that crashed,
# leaked, ran out of memory or time) and logs/<target>.log.
set -euo pipefail

if [ $# -lt 1 ]; then
    sed -n '2,12p' "$0" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
seconds=${2:-300}
shift $(( $# >= 2 ? 2 : 1 ))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(project_open scene_reader clipboard_paste system_data sim_loaders driver_cycle)
fi

work=$build/fuzz
rm -rf "$work/seeds"
# The seed writer compiles a project through the real main window; fontconfig keeps the font
# caches that window loads for the life of the process, which the leak checker would report.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 QT_QPA_PLATFORM=offscreen \
    "$build/tests/fuzz/tvn_fuzz_seeds" "$work/seeds"

# The sanitizers' settings are built into the targets.
export QT_QPA_PLATFORM=offscreen SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS=print_stacktrace=1

options=()
if [ "${TVN_FUZZ_KEEP_GOING:-0}" = 1 ]; then
    options=(-fork=1 -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1)
fi

pids=()
for t in "${targets[@]}"; do
    mkdir -p "$work/corpus/$t" "$work/findings/$t" "$work/logs"
    "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=2048 \
        -timeout=30 -print_final_stats=1 "${options[@]}" -artifact_prefix="$work/findings/$t/" \
        "$work/corpus/$t" "$work/seeds/$t" >"$work/logs/$t.log" 2>&1 &
    pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
    wait "${pids[$i]}" || status=1
done

for t in "${targets[@]}"; do
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/logs/$t.log" | tail -1)
    if [ -z "$runs" ]; then # a run in a child process reports its total on its status lines
        runs=$(sed -n 's/^#\([0-9][0-9]*\):.*/\1/p' "$work/logs/$t.log" | tail -1)
    fi
    found=$(find "$work/findings/$t" -type f | wc -l)
    echo "$t: ${runs:-?} runs, $found finding(s) in $work/findings/$t"
done
exit $status
