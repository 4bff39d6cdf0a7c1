#!/bin/bash
# Builds and runs every test, headless, inside a fresh network namespace that
# has only loopback: a packet meant for anywhere else fails instead of leaving.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${KEZ_BUILD_DIR:-$top/build}
"$top/scripts/build.sh"

isolate=(unshare -n)
[ "$(id -u)" -eq 0 ] || isolate=(unshare -rn)
exec "${isolate[@]}" bash -c '
  set -euo pipefail
  ip link set lo up
  cd "$1"
  export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$(mktemp -d)
  ctest --output-on-failure --parallel "$(nproc)" --timeout 600
' bash "$build"
