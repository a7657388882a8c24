#!/usr/bin/env bash
# lumeira-cli commentary on a small program directory: the entries of a
# passage as text, the module chosen by name or as the window left it, and the
# exit codes when there is nothing to show or the command line is wrong.
#   commentary_test.sh PATH_TO_LUMEIRA_CLI
set -uo pipefail
cli="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
passes=0

crlf() { sed 's/$/\r/'; }

crlf >"$dir/biblia_ing.dat" <<'TEXT'
>Psalms 23 
1 The LORD is my shepherd; I shall not want.
2 He maketh me to lie down in green pastures.
3 He restoreth my soul.
+
>John 3 
16 For God so loved the world, that he gave his only begotten Son.
17 For God sent not his Son into the world to condemn the world.
>
TEXT
mkdir -p "$dir/Comentarios"
# UTF-8 with CR LF, as lumeira-import writes it.
crlf >"$dir/Comentarios/mhcc.dat" <<'TEXT'
LUMEIRA COMMENTARY 1
MHCC	Matthew Henry's Concise Commentary
@19 23 0 0
# The Lord's care — a psalm of David
@19 23 1 3
He is my shepherd; see [[43 3:16-17|John 3:16, 17]].
Green pastures: rest.
@43 3 16 16
The love of God.
TEXT
crlf >"$dir/Comentarios/tdavid.dat" <<'TEXT'
LUMEIRA COMMENTARY 1
TDavid	Treasury of David
@19 23 1 1
Jehovah-rohi.
TEXT

check() {  # name, expected, actual
  if [ "$2" == "$3" ]; then
    passes=$((passes + 1))
  else
    failures=$((failures + 1))
    printf 'FAIL %s\n--- expected\n%s\n--- actual\n%s\n' "$1" "$2" "$3"
  fi
}

out=$("$cli" commentary "Psalms 23" --module MHCC --edition 2 --appdir "$dir"); code=$?
check "a chapter: introduction, heading and references by their labels" \
  $'0 Psalms 23\nThe Lord\'s care — a psalm of David\n\nPsalms 23.1-3\nHe is my shepherd; see John 3:16, 17.\nGreen pastures: rest.' \
  "$code $out"

out=$("$cli" commentary "sl 23.2" --module mhcc --edition 2 --appdir "$dir"); code=$?
check "a verse inside a section, the module's name in any case" \
  $'0 Psalms 23.1-3\nHe is my shepherd; see John 3:16, 17.\nGreen pastures: rest.' "$code $out"

# Without --module: the window's choice, else the first installed by name.
out=$("$cli" commentary "sl 23.1" --edition 2 --appdir "$dir"); code=$?
check "the first installed" $'0 Psalms 23.1-3\nHe is my shepherd; see John 3:16, 17.\nGreen pastures: rest.' "$code $out"
printf '1\r\nTDavid\r\n' >"$dir/comentario.txt"
out=$("$cli" commentary "sl 23.1" --edition 2 --appdir "$dir"); code=$?
check "the window's choice" $'0 Psalms 23.1\nJehovah-rohi.' "$code $out"

err=$("$cli" commentary "jo 3.17" --edition 2 --appdir "$dir" 2>&1 >/dev/null); code=$?
check "nothing on the passage" "1 lumeira-cli: TDavid says nothing on jo 3.17." "$code $err"
err=$("$cli" commentary "sl 23" --module Barnes --edition 2 --appdir "$dir" 2>&1 >/dev/null); code=$?
check "a module not installed" "1 lumeira-cli: no commentary \"Barnes\" is installed; there are: MHCC TDavid" "$code $err"

printf 'LUMEIRA COMMENTARY 1\r\nTDavid\tTreasury\r\n@19 23 1\r\nx\r\n' >"$dir/Comentarios/tdavid.dat"
err=$(LANG=en_US.UTF-8 "$cli" commentary "sl 23" --edition 2 --appdir "$dir" 2>&1 >/dev/null); code=$?
case "$code $err" in
  "1 "*"$dir/Comentarios/tdavid.dat"*"line 3"*lumeira-import*) passes=$((passes + 1)) ;;
  *) failures=$((failures + 1)); printf 'FAIL a damaged commentary is named\n%s %s\n' "$code" "$err" ;;
esac

rm -r "$dir/Comentarios"
err=$("$cli" commentary "sl 23" --edition 2 --appdir "$dir" 2>&1 >/dev/null); code=$?
case "$code $err" in
  "1 lumeira-cli: no commentary is installed; lumeira-import"*) passes=$((passes + 1)) ;;
  *) failures=$((failures + 1)); printf 'FAIL none installed\n%s %s\n' "$code" "$err" ;;
esac

for args in "commentary" "search love --module MHCC" "commentary sl --module"; do
  # shellcheck disable=SC2086
  "$cli" $args --appdir "$dir" >/dev/null 2>&1; code=$?
  check "bad command line: $args" 2 "$code"
done

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
