#!/bin/sh
# Runs one fuzz target for a fixed time: run.sh <target> <seconds> <work dir>
# <seeds dir> <fixtures dir> [libFuzzer options...]. New inputs go to the work
# dir; a crash leaves its input there as crash-* and fails the run.
set -eu
target=$1 seconds=$2 work=$3 seeds=$4 fixtures=$5
shift 5
mkdir -p "$work/corpus"
set -- "$@" "$work/corpus" "$seeds"
[ -d "$fixtures" ] && set -- "$@" "$fixtures"
exec "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/" "$@"
