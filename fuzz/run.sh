#!/bin/sh
# Runs one fuzz target for a fixed time: run.sh <target> <seconds> <work dir>
# <seeds dir> <fixtures dir> [libFuzzer options...]. New inputs go to the work
# dir; a crash leaves its input there as crash-* and fails the run. With
# KEZ_FUZZ_FRESH=1 (the test command's short runs) the work dir's corpus is
# emptied first, so each short run costs the same however often it ran.
set -eu
target=$1 seconds=$2 work=$3 seeds=$4 fixtures=$5
shift 5
[ "${KEZ_FUZZ_FRESH:-0}" = 1 ] && rm -rf "$work/corpus"
mkdir -p "$work/corpus"
set -- "$@" "$work/corpus" "$seeds"
[ -d "$fixtures" ] && set -- "$@" "$fixtures"
exec "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/" "$@"
