#!/bin/bash
# Builds and starts KezQuarnet. The bus stays on this machine unless you say
# otherwise: KEZ_BUS_TARGET defaults to 127.0.0.1; set it to an empty value
# (KEZ_BUS_TARGET= scripts/start.sh) to broadcast on a real installation's network.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${KEZ_BUILD_DIR:-$top/build}
# A configured build is only brought up to date (the build itself configures
# again when a CMake file changed); a first start sets everything up.
if [ -f "$build/build.ninja" ]; then
  cmake --build "$build" --parallel "$(nproc)" --target KezQuarnet
else
  "$top/scripts/build.sh"
fi
export KEZ_BUS_TARGET=${KEZ_BUS_TARGET-127.0.0.1}
exec "$build/bin/KezQuarnet"
