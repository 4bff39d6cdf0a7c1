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

# How many test programs run at once: twice the cores (the page tests
# mostly wait on their simulated devices), but no more than the memory left
# holds, so a machine with less memory per core fails by a test, never by the
# kernel's out-of-memory killer. A conformance program peaks near 100 MB in
# the normal build and 650 MB under the sanitizers; each gets room beyond that.
available_mb=$(( $(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo) / 1024 ))
jobs_for() {
  local by_memory=$(( available_mb / $1 )) by_cores=$(( $(nproc) * 2 ))
  local jobs=$(( by_memory < by_cores ? by_memory : by_cores ))
  echo $(( jobs < 1 ? 1 : jobs ))
}
normal_jobs=$(jobs_for 250)
sanitizer_jobs=$(jobs_for 1000)
echo "Test programs at once: $normal_jobs, then $sanitizer_jobs under the sanitizers ($(nproc) cores, ${available_mb} MB free)"

isolate=(unshare -n)
[ "$(id -u)" -eq 0 ] || isolate=(unshare -rn)
exec "${isolate[@]}" bash -c '
  set -uo pipefail
  ip link set lo up || exit 1
  export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$(mktemp -d)
  status=0
  (cd "$1" && ctest --output-on-failure --parallel "$3" --timeout 600) || status=1
  (cd "$2" && ctest --output-on-failure --parallel "$4" --timeout 600) || status=1
  exit $status
' bash "$build" "$fuzzbuild" "$normal_jobs" "$sanitizer_jobs"
