#!/bin/bash
# Runs one test of the sanitizer build. The leak checker stops every thread at
# exit by tracing them; under a loaded machine that tracing now and then fails
# before any leak is looked for ("LeakSanitizer has encountered a fatal error").
# That says nothing of the test, so it runs once more; a leak found, or any
# other failure, still fails it.
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for attempt in 1 2; do
  "$@" 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
  [ "$status" -eq 0 ] && exit 0
  grep -q "LeakSanitizer has encountered a fatal error" "$log" || exit "$status"
  grep -q "ERROR: LeakSanitizer: detected memory leaks" "$log" && exit "$status"
  [ "$attempt" -eq 1 ] && echo "-- the leak checker could not stop the threads; running the test once more"
done
exit "$status"
