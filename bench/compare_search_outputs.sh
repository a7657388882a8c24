#!/usr/bin/env bash
# Runs a table of searches (words, phrases, several words, accents, markers,
# digits, every mode and scope) with two builds of lumeira-cli over the same
# program directory and every edition it holds, and compares their whole
# outputs: a faster scanner must find exactly what the old one found.
#
#   bench/compare_search_outputs.sh OLD_CLI NEW_CLI [APPDIR]
#
# For edition 1, import one into a copy of the program directory first, e.g.
#   cp -r build/appdir /tmp/app && /tmp/app/lumeira-import --appdir /tmp/app --edition 1 spaRV1909eb
set -uo pipefail
old="$1"
new="$2"
appdir="${3:-build/appdir}"
queries=(
  love the The THE LORD lord shepherd God faith/hope/charity "the Lord is my shepherd"
  "in the beginning" ll aa ee th he "e " ", " ". " ": " Amen Lamentations "Psalm" 12 "3 " x1
  "of the/and" "God/love/the" señor SEÑOR Señor dios Jesús jesus JESUS amor él "ñ" "ó" ción
  "el señor" "dijo/jesús" Mateo Génesis "á" "Á" "nn" "ss" "sss" "eee" "lll" "rr"
  Senhor Deus "deus/amor" "ão" "ç" "ÇÃO" "+" ">" ">Gen" "1:1" "ab" "aab" "e." "lol"
)
modes=("" "--exact" "--whole" "--highlight" "--exact --whole --highlight" "--whole --highlight")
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
