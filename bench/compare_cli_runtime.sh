#!/usr/bin/env bash
# What lumeira-cli pays for the shared C and C++ runtimes: links a second,
# wholly static lumeira-cli from the objects of build/, then times both on the
# same lookup and search, runs interleaved so that a busy machine slows both
# alike, and prints the medians.
#
#   bench/compare_cli_runtime.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-100}"
appdir=build/appdir
shared="$appdir/lumeira-cli"
static=$(mktemp)
trap 'rm -f "$static"' EXIT
[ -x "$shared" ] || { echo "$shared is missing: build first (scripts/build.sh)"; exit 1; }
(cd build/tools && sed -e 's/^\([^ ]*\) /\1 -static /' \
  -e "s| -o [^ ]*lumeira-cli | -o $static |" CMakeFiles/lumeira-cli.dir/link.txt | bash)

median() { sort -n | awk '{a[NR]=$1} END {printf "%.2f", a[int((NR+1)/2)]/1000}'; }

for args in "ref|jo 3.16" "search|love"; do
  command=${args%%|*}
  text=${args#*|}
  a=() b=()
  for ((i = 0; i < runs; i++)); do
    s=${EPOCHREALTIME/./}; "$static" "$command" "$text" --edition 2 --appdir "$appdir" >/dev/null
    e=${EPOCHREALTIME/./}; a+=($((e - s)))
    s=${EPOCHREALTIME/./}; "$shared" "$command" "$text" --edition 2 --appdir "$appdir" >/dev/null
    e=${EPOCHREALTIME/./}; b+=($((e - s)))
  done
  printf '%-22s static %8s ms   shared runtimes %8s ms (median of %d)\n' \
    "$command \"$text\"" "$(printf '%s\n' "${a[@]}" | median)" "$(printf '%s\n' "${b[@]}" | median)" "$runs"
done
