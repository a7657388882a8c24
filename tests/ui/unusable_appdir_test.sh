#!/bin/bash
# The program on a program directory it cannot use: a clear message on standard
# error, in UTF-8, and status 1 - never an abort.
program="$1"
runtime=$(mktemp -d) && chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
err=$(XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
  "$program" --appdir /dev/null/sub 2>&1 >/dev/null)
status=$?
echo "$err"
[ "$status" -eq 1 ] || { echo "status $status, expected 1"; exit 1; }
echo "$err" | grep -q "/dev/null/sub/Anotacoes_Biblia" || { echo "no folder named"; exit 1; }
# Windows-1252 bytes would not be valid UTF-8.
echo "$err" | iconv -f UTF-8 -t UTF-8 >/dev/null || { echo "not UTF-8"; exit 1; }
