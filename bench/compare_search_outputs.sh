#!/usr/bin/env bash
# Runs a table of searches (words, phrases, several words, accents, markers,
# digits, every mode and scope) with two builds of lumeira-cli over the same
# program directory and every edition it holds, and compares their whole
# outputs: a faster scanner must find exactly what the old one found.
#
#   bench/compare_search_outputs.sh OLD_CLI NEW_CLI [APPDIR]
set -uo pipefail
old="$1"
new="$2"
appdir="${3:-build/appdir}"
queries=(
  love the The THE LORD lord shepherd God faith/hope/charity "the Lord is my shepherd"
  "in the beginning" ll aa ee th he "e " ", " ". " ": " Amen Lamentations "Psalm" 12 "3 " x1
  "of the/and" "God/love/the" señor SEÑOR Señor dios Jesús jesus JESUS amor él "ñ" "ó" ción
  "el señor" "dijo/jesús" Mateo Génesis "á" "Á" "nn" "ss" "sss" "eee" "lll" "rr"
)
modes=("" "--exact" "--whole" "--highlight" "--exact --whole --highlight")
scopes=(all ot nt)
differences=0
total=0
for edition in 1 2 3; do
  for query in "${queries[@]}"; do
    for mode in "${modes[@]}"; do
      for scope in "${scopes[@]}"; do
        # shellcheck disable=SC2086
        a=$(LUMEIRA_FIXED_SECOND=0 "$old" search "$query" --edition "$edition" --scope "$scope" $mode --appdir "$appdir" 2>&1 | md5sum)
        # shellcheck disable=SC2086
        b=$(LUMEIRA_FIXED_SECOND=0 "$new" search "$query" --edition "$edition" --scope "$scope" $mode --appdir "$appdir" 2>&1 | md5sum)
        total=$((total + 1))
        if [ "$a" != "$b" ]; then
          differences=$((differences + 1))
          echo "differs: edition $edition, \"$query\" $mode --scope $scope"
        fi
      done
    done
  done
done
echo "$total searches, $differences outputs differ"
[ "$differences" -eq 0 ]
