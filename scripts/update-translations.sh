#!/bin/bash
# Refreshes the translation sources (translations/<language>.ts) from the texts
# of the code. Run it after adding or changing texts, then translate what it
# marks unfinished. The build only compiles these files; it never rewrites them.
# With --check it changes nothing and fails when a file is not up to date.
set -euo pipefail
cd "$(dirname "$0")/.."

# Qt 5's own lupdate (qttools5-dev-tools), not whichever one PATH finds first.
lupdate=/usr/lib/qt5/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)

# With --finished it changes nothing and fails when a Spanish or Greek text
# is still untranslated.
if [ "${1:-}" = "--finished" ]; then
  lrelease=$(dirname "$lupdate")/lrelease
  [ -x "$lrelease" ] || lrelease=$(command -v lrelease)
  status=0
  for language in spanish greek; do
    report=$("$lrelease" "translations/$language.ts" -qm /dev/null)
    if ! grep -q ' 0 unfinished' <<<"$report" || grep -q 'untranslated' <<<"$report"; then
      echo "translations/$language.ts has texts still to translate:"
      echo "$report"
      status=1
    fi
  done
  exit $status
fi

target=translations
if [ "${1:-}" = "--check" ]; then
  target=$(mktemp -d)
  trap 'rm -rf "$target"' EXIT
  cp translations/*.ts "$target/"
fi

# KezQuarnet's own layers; the companions keep their texts apart.
folders=(bus files data widgets frame editors pages devicewindow appeditor mainwindow)
for entry in english:en spanish:es greek:el; do
  language=${entry%%:*}
  "$lupdate" -silent -no-obsolete -locations none -disable-heuristic sametext -disable-heuristic similartext \
    -source-language en -target-language "${entry#*:}" "${folders[@]}" -ts "$target/$language.ts" 2>/dev/null
done

if [ "$target" != translations ]; then
  status=0
  for file in translations/*.ts; do
    if ! cmp -s "$file" "$target/$(basename "$file")"; then
      echo "$file is not up to date with the code: run scripts/update-translations.sh"
      status=1
    fi
  done
  exit $status
fi
