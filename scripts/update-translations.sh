#!/bin/bash
# Refreshes the translation sources (translations/<language>.ts) from the texts
# of the code. Run it after adding or changing texts, then translate what it
# marks unfinished. The build only compiles these files; it never rewrites them.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)
# KezQuarnet's own layers; the companions keep their texts apart.
folders=(bus files data widgets frame editors pages devicewindow mainwindow)
for entry in english:en spanish:es greek:el; do
  language=${entry%%:*}
  "$lupdate" -silent -no-obsolete -locations none -disable-heuristic sametext -disable-heuristic similartext -source-language en -target-language "${entry#*:}" \
    "${folders[@]}" -ts "translations/$language.ts"
done
