#!/usr/bin/env bash
# lumeira-cli end to end on a small program directory: UTF-8 in and out,
# Windows-1252 files, messages and exit codes.
#   cli_test.sh PATH_TO_LUMEIRA_CLI RESOURCES_DIR
set -uo pipefail
cli="$1"
resources="$2"
dir=$(mktemp -d)
# The search's elapsed time counts from the clock's seconds: held still, every
# line of the output is known.
export LUMEIRA_FIXED_SECOND=7
trap 'rm -rf "$dir"' EXIT
failures=0
passes=0

# A file in the layout: UTF-8 here, Windows-1252 with CR LF on disk.
layout() { iconv -f UTF-8 -t WINDOWS-1252 | sed 's/$/\r/'; }

layout >"$dir/biblia_ing.dat" <<'TEXT'
>Psalms 1 
1 Blessed is the man that walketh not in the counsel of the ungodly.
2 But his delight is in the law of the LORD.
>Psalms 2 
1 Why do the heathen rage?
+
>John 3 
16 For God so loved the world, that he gave his only begotten Son.
17 For God sent not his Son into the world to condemn the world.
>
TEXT
layout >"$dir/biblia_es.dat" <<'TEXT'
>Salmos 1 
1 Bienaventurado el varón que no anduvo en consejo de malos; El Señor es mi pastor.
>
TEXT

cp "$resources/lang/Portugues.txt" "$dir/"

check() {  # name, expected, actual
  if [ "$2" == "$3" ]; then
    passes=$((passes + 1))
  else
    failures=$((failures + 1))
    printf 'FAIL %s\n--- expected\n%s\n--- actual\n%s\n' "$1" "$2" "$3"
  fi
}

out=$("$cli" ref "jo 3.16" --edition 2 --appdir "$dir")
check "ref shows heading and verse" $'John - jo 3.16\n\n16 For God so loved the world, that he gave his only begotten Son.' "$out"

out=$("$cli" ref "Psalms 1" --edition 2 --appdir "$dir")
check "whole chapter" $'Psalms - Psalms 1\n\nPsalms 1 \n1 Blessed is the man that walketh not in the counsel of the ungodly.\n2 But his delight is in the law of the LORD.' "$out"

# Ranges across chapters and lists of passages, each part under its heading;
# "C.V,D" keeps its meaning (from verse V of C to the end of chapter D).
while IFS='|' read -r reference code expected; do
  out=$("$cli" ref "$reference" --edition 2 --appdir "$dir" 2>&1); status=$?
  check "ref $reference" "$code $(printf '%b' "$expected")" "$status $out"
done <<'CASES'
sl 1-2|0|Psalms - sl 1-2\n\nPsalms 1 \n1 Blessed is the man that walketh not in the counsel of the ungodly.\n2 But his delight is in the law of the LORD.\n\nPsalms 2 \n1 Why do the heathen rage?
sl 1.2-2.1|0|Psalms - sl 1.2-2.1\n\n2 But his delight is in the law of the LORD.\n\nPsalms 2 \n1 Why do the heathen rage?
sl 1.2; 2.1; jo 3.17|0|Psalms - sl 1.2\n\n2 But his delight is in the law of the LORD.\n\nPsalms - sl 2.1\n\n1 Why do the heathen rage?\n\nJohn - jo 3.17\n\n17 For God sent not his Son into the world to condemn the world.
sl 1.1,2|0|Psalms - sl 1.1,2\n\n1 Blessed is the man that walketh not in the counsel of the ungodly.\n2 But his delight is in the law of the LORD.\n\nPsalms 2 \n1 Why do the heathen rage?
jo 3.16,17|1|Não foi possível localizar John - jo 3.16,17. Erro = Capitulo 17
sl 1.2; 9|0|Não encontrado; Not found Psalms - sl 9. Erro = Capitulo 9\nClick em Bíblia e veja como são escritos o nome dos livros.\nPsalms - sl 1.2\n\n2 But his delight is in the law of the LORD.
CASES

err=$("$cli" ref "xyz 1" --edition 2 --appdir "$dir" 2>&1 >/dev/null); code=$?
check "unknown book exits 1" 1 "$code"
check "unknown book message" "Não encontrado; Not found." "$(printf '%s\n' "$err" | head -n 1)"

out=$("$cli" search "world" --whole --edition 2 --appdir "$dir")
check "search results" $'Busca : world - Tempo 1 segundos\nVelho e Novo Testamento 3 ocorr.. em 2 Vers..\n Palavra Inteira \n\n1-John 3.16\n16 For God so loved the world, that he gave his only begotten Son.\n\n2-John 3.17 [2]\n17 For God sent not his Son into the world to condemn the world.\n 3 Ocorr.. em 2 Vers..' "$out"

out=$("$cli" search "the world/Son" --scope=nt --exact --edition=2 --appdir="$dir" | head -n 3)
check "header of a several-word exact search" $'Busca : the world/Son - Tempo 1 segundos\nNovo Testamento 2 ocorr.. em 2 Vers..\n  Exata' "$out"

out=$("$cli" search "the world/Son/God" --scope nt --highlight --edition 2 --appdir "$dir" | tail -n 4)
check "several words, highlighted" $'\n2-John 3.17\n17 For GOD sent not his SON into THE WORLD to condemn THE WORLD.\n 2 Ocorr.. em 2 Vers..' "$out"

err=$("$cli" search "heathen" --scope nt --edition 2 --appdir "$dir" 2>&1 >/dev/null); code=$?
check "not found exits 1" "1 Não encontrado; Not found." "$code $err"

out=$("$cli" search "SEÑOR" --edition 3 --appdir "$dir" | sed -n '4,5p')
check "UTF-8 query, folded, UTF-8 output" $'1-Salmos 1.1\n1 Bienaventurado el varón que no anduvo en consejo de malos; El Señor es mi pastor.' "$out"

# Editions side by side: one line per verse, the verse number and then each
# edition's text, tab-separated; a verse or chapter an edition lacks is an
# empty field, never a shifted row.
out=$("$cli" ref "sl 1" --edition 2,3 --appdir "$dir")
check "two editions side by side" $'\tPsalms 1\tSalmos 1\n1\tBlessed is the man that walketh not in the counsel of the ungodly.\tBienaventurado el varón que no anduvo en consejo de malos; El Señor es mi pastor.\n2\tBut his delight is in the law of the LORD.\t' "$out"
out=$("$cli" ref "sl 1.1" --edition=3,2 --appdir "$dir")
check "one verse, editions in the order given" $'\tSalmos 1\tPsalms 1\n1\tBienaventurado el varón que no anduvo en consejo de malos; El Señor es mi pastor.\tBlessed is the man that walketh not in the counsel of the ungodly.' "$out"
# The reference is looked up in the first edition; the others follow it.
out=$("$cli" ref "sl 1.2" --edition 2,3 --appdir "$dir")
check "a verse one edition lacks" $'\tPsalms 1\tSalmos 1\n2\tBut his delight is in the law of the LORD.\t' "$out"
out=$("$cli" ref "jo 3.16-17" --edition 2,3 --appdir "$dir")
check "a chapter one edition lacks" $'\tJohn 3\t\n16\tFor God so loved the world, that he gave his only begotten Son.\t\n17\tFor God sent not his Son into the world to condemn the world.\t' "$out"
for args in "--edition 2,2" "--edition 2,4" "--edition 2," ; do
  # shellcheck disable=SC2086
  "$cli" ref "sl 1" $args --appdir "$dir" >/dev/null 2>&1; code=$?
  check "side by side, bad $args exits 2" 2 "$code"
done
"$cli" search "love" --edition 2,3 --appdir "$dir" >/dev/null 2>&1; code=$?
check "search takes one edition" 2 "$code"

printf '3\r\n' >"$dir/langb.txt"
out=$("$cli" ref "sl 1.1" --appdir "$dir" | tail -n 1)
check "stored edition" "1 Bienaventurado el varón que no anduvo en consejo de malos; El Señor es mi pastor." "$out"

# Without a stored choice (a fresh install): the first edition at hand, here
# the King James; with a stored choice whose text is missing, the same.
rm "$dir/langb.txt"
out=$("$cli" ref "sl 1.1" --appdir "$dir" | tail -n 1)
check "no stored edition: the first at hand" "1 Blessed is the man that walketh not in the counsel of the ungodly." "$out"
printf '1\r\n' >"$dir/langb.txt"
out=$("$cli" ref "sl 1.1" --appdir "$dir" | tail -n 1)
check "stored edition 1 missing: the first at hand" "1 Blessed is the man that walketh not in the counsel of the ungodly." "$out"
rm "$dir/langb.txt"
err=$("$cli" ref "sl 1" --edition 1 --appdir "$dir" 2>&1 >/dev/null); code=$?
check "missing edition 1 exits 1" 1 "$code"
case "$err" in
  *"$dir/biblia_c.dat"*"lumeira-import --appdir $dir --edition 1 SOURCE"*) passes=$((passes + 1)) ;;
  *) failures=$((failures + 1)); printf 'FAIL missing edition message\n%s\n' "$err" ;;
esac

# Nothing to search: the window stays silent, the command line says why.
while IFS='|' read -r query reason; do
  err=$("$cli" search "$query" --edition 2 --appdir "$dir" 2>&1 >/dev/null); code=$?
  check "nothing searched for '$query'" "1 lumeira-cli: nothing searched: $reason" "$code $err"
done <<'CASES'
|the text needs 2 or more characters (a run of spaces counts as one).
   |the text needs 2 or more characters (a run of spaces counts as one).
a|the text needs 2 or more characters (a run of spaces counts as one).
love/love|the same word is given twice.
love/a|every word needs 2 or more characters.
CASES

# Output that cannot be written is a failure, not a success.
for command in search ref; do
  argument=world
  [ "$command" = ref ] && argument="jo 3.16"
  err=$("$cli" "$command" "$argument" --edition 2 --appdir "$dir" 2>&1 >/dev/full); code=$?
  check "$command to a full disk" "1 lumeira-cli: cannot write the output: No space left on device" "$code $err"
done

# Every file the command reads, damaged: it answers, or ends with exit 1 and a
# message (naming the data file it lacks, or the reference it cannot find in
# what is left of a cut file), never a crash, and changes no file.
damage() {  # file kind: replaces the file by its damaged form
  local file=$1 good part LC_ALL=C
  good=$(cat "$file"; printf x)  # keeps the last line end
  good=${good%x}
  rm -rf "$file"
  case "$2" in
    missing) ;;
    empty) : >"$file" ;;
    folder) mkdir -p "$file/inside" ;;
    cut)  # half the file, ending inside a line
      part=${good:0:$(((${#good} + 1) / 2))}
      part=${part%$'\n'}
      printf '%s' "${part%$'\r'}" >"$file" ;;
    junk) awk 'BEGIN { for (i = 0; i < 4096; i++) printf "%c", (i * 131 + 7) % 256 }' >"$file" ;;
    utf8) printf '%s' "$good" | iconv -f WINDOWS-1252 -t UTF-8 >"$file" ;;
    long) { head -c 1048576 /dev/zero | tr '\0' '7'; printf '%s' "$good"; } >"$file" ;;
    numbers) printf '%s' "$good" | tr '0-9' 'OPQOPQOPQO' >"$file" ;;
  esac
}
snapshot() { find "$dir" -path "$dir/copy" -prune -o -print0 | sort -z | xargs -0 -I{} sh -c 'if [ -d "{}" ]; then echo "{} /"; else md5sum "{}"; fi'; }
printf '2\r\n' >"$dir/langb.txt"
mkdir "$dir/copy"
for file in biblia_ing.dat langb.txt Portugues.txt; do
  cp "$dir/$file" "$dir/copy/$file"
  for kind in missing empty folder cut junk utf8 long numbers; do
    damage "$dir/$file" "$kind"
    before=$(snapshot)
    err=$("$cli" ref "jo 3.16" --appdir "$dir" 2>&1 >/dev/null); code=$?
    case "$code:$err" in
      0:) passes=$((passes + 1)) ;;
      1:?*) passes=$((passes + 1)) ;;
      *) failures=$((failures + 1)); printf 'FAIL %s %s: exit %s\n%s\n' "$file" "$kind" "$code" "$err" ;;
    esac
    check "$file $kind changes no file" "$before" "$(snapshot)"
    rm -rf "${dir:?}/$file"
    cp "$dir/copy/$file" "$dir/$file"
  done
done
rm -rf "$dir/copy" "$dir/langb.txt"

"$cli" bogus >/dev/null 2>&1; code=$?
check "usage exits 2" 2 "$code"

for args in "--edition 2 --edition 3" "--edition=2 --edition 2" "--scope" "--exact=1" "--verbose"; do
  # shellcheck disable=SC2086
  err=$("$cli" ref "jo 3.16" $args --appdir "$dir" 2>&1 >/dev/null); code=$?
  check "bad command line $args exits 2" 2 "$code"
  case "$err" in
    lumeira-cli:*usage:*) passes=$((passes + 1)) ;;
    *) failures=$((failures + 1)); printf 'FAIL bad command line %s says why\n%s\n' "$args" "$err" ;;
  esac
done

out=$("$cli" --help); code=$?
check "help exits 0" 0 "$code"
check "help names the commands" "usage: lumeira-cli ref REF [--edition 1|2|3] [--appdir DIR]" "$(printf '%s\n' "$out" | head -n 1)"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
