#!/bin/bash
# Builds and runs every test, headless, inside a fresh network namespace that
# has only loopback: a packet meant for anywhere else fails instead of leaving.
# Then the same tests run again from a second build (clang, address and
# undefined-behaviour sanitizers) in build-fuzz/ (or $KEZ_FUZZ_BUILD_DIR), where
# every parser of outside bytes is also fuzzed for a few seconds (fuzz/).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${KEZ_BUILD_DIR:-$top/build}
fuzzbuild=${KEZ_FUZZ_BUILD_DIR:-$top/build-fuzz}
"$top/scripts/build.sh"
cmake -S "$top" -B "$fuzzbuild" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DKEZ_FUZZ=ON >/dev/null
cmake --build "$fuzzbuild" --parallel "$(nproc)"

isolate=(unshare -n)
[ "$(id -u)" -eq 0 ] || isolate=(unshare -rn)
exec "${isolate[@]}" bash -c '
  set -uo pipefail
  ip link set lo up || exit 1
  export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$(mktemp -d)
  status=0
  # The page tests mostly wait on their simulated devices, not on the CPU:
  # twice as many as there are cores keep it busy.
  jobs=$(( $(nproc) * 2 ))
  (cd "$1" && ctest --output-on-failure --parallel "$jobs" --timeout 600) || status=1
  (cd "$2" && ctest --output-on-failure --parallel "$jobs" --timeout 600) || status=1
  exit $status
' bash "$build" "$fuzzbuild"
