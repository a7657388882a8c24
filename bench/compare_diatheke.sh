#!/usr/bin/env bash
# Times the same phrase searches with lumeira-cli and with SWORD's diatheke on
# the same King James module, whole process against whole process, and prints
# both times and their ratio.
#
#   bench/compare_diatheke.sh [APPDIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
appdir="${1:-build/appdir}"
runs="${2:-5}"
# The module biblia_ing.dat is imported from, as the one list names it.
module=$(awk '$1 == "biblia_ing.dat" {print $2}' src/importing/sword_modules.txt)
cli="$appdir/lumeira-cli"

command -v diatheke >/dev/null || { echo "diatheke is not installed (apt-get install diatheke): comparison skipped"; exit 0; }
[ -x "$cli" ] || { echo "$cli is missing: build first (scripts/build.sh)"; exit 1; }
[ -f "$appdir/biblia_ing.dat" ] || { echo "$appdir/biblia_ing.dat is missing"; exit 1; }

# Median wall time of a command over $runs runs, in milliseconds. The clock is
# bash's own, so no extra process is timed along with the command.
median_ms() {
  local times=()
  for ((i = 0; i < runs; i++)); do
    local start end
    start=${EPOCHREALTIME/./}
    "$@" >/dev/null 2>&1 || true
    end=${EPOCHREALTIME/./}
    times+=($((end - start)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {m=a[int((NR+1)/2)]; printf "%.2f", m/1000}'
}

printf '%-28s %12s %12s %10s %s\n' "query" "lumeira ms" "diatheke ms" "ratio" "verses (lumeira/diatheke)"
for query in "shepherd" "love" "the Lord is my shepherd" "faith"; do
  ours=$(median_ms "$cli" search "$query" --edition 2 --appdir "$appdir")
  theirs=$(median_ms diatheke -b "$module" -s phrase -k "$query")
  our_count=$("$cli" search "$query" --edition 2 --appdir "$appdir" | tail -n 1 | awk '{print $4}')
  their_count=$(diatheke -b "$module" -s phrase -k "$query" | grep -o '[0-9]* matches total' | awk '{print $1}')
  ratio=$(awk -v a="$ours" -v b="$theirs" 'BEGIN {printf "%.0f", (a > 0 ? b / a : 0)}')
  printf '%-28s %12s %12s %9sx %s/%s\n' "$query" "$ours" "$theirs" "$ratio" "$our_count" "$their_count"
done
