#!/usr/bin/env bash
# The installed program: `cmake --install` into a temporary prefix, then the
# installed programs run with a temporary HOME and no --appdir. They must find
# their data from their own folder, write only into the reader's folders and
# leave everything under the prefix as it was.
#   install_test.sh BUILD_DIR LIBDIR
set -uo pipefail
build="$1"
libdir="$2"
work=$(mktemp -d)
window_pid=""
cleanup() {
  [ -n "$window_pid" ] && kill "$window_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { failures=$((failures + 1)); printf 'FAIL %s\n' "$*"; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
  cat "$work/install.log"; echo "FAIL cmake --install"; exit 1; }

# The layout.
for file in bin/lumeira bin/lumeira-cli bin/lumeira-import \
    "$libdir/lumeira/liblumeira_web_engine.so" \
    share/lumeira/Portugues.txt share/lumeira/English.txt share/lumeira/Spanish.txt \
    share/lumeira/aguarde.htm share/lumeira/sol.htm share/lumeira/ajuda_p.html \
    share/lumeira/lumeira.css share/lumeira/mirrors.txt share/lumeira/flags/interface_pt.jpg \
    share/lumeira/biblia_ing.dat share/lumeira/biblia_es.dat share/lumeira/dic.dat \
    share/lumeira/biblia_ing_strong.dat share/lumeira/strong_hebrew.dat \
    share/lumeira/strong_greek.dat share/lumeira/Comentarios/mhcc.dat \
    share/applications/lumeira.desktop share/metainfo/io.github.lumeira.Lumeira.metainfo.xml \
    share/icons/hicolor/scalable/apps/lumeira.svg share/icons/hicolor/48x48/apps/lumeira.png \
    share/man/man1/lumeira.1.gz share/man/man1/lumeira-cli.1.gz share/man/man1/lumeira-import.1.gz \
    share/doc/lumeira/copyright; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ -e "$prefix/share/lumeira/biblia_c.dat" ] && fail "edition 1 must not be installed"
# Nothing of the build's portable folder comes along: no data beside the programs.
[ -z "$(find "$prefix/bin" -type f ! -name 'lumeira*')" ] || fail "stray files in bin/"
# The programs need no library path: nothing private is linked.
for program in "$prefix"/bin/*; do
  if readelf -d "$program" | grep -E 'RPATH|RUNPATH' >/dev/null; then fail "$program carries a library path"; fi
done

snapshot() { (cd "$prefix" && find . -printf '%p %s %T@ %m\n' | sort); }
snapshot >"$work/before"

# A reader with nothing yet, and no portable folder anywhere.
export HOME="$work/home"
mkdir -p "$HOME"
unset LUMEIRA_APPDIR XDG_DATA_HOME XDG_CONFIG_HOME
userdata="$HOME/.local/share/lumeira"
config="$HOME/.config/lumeira"

# lumeira-cli from the installed data.
out=$("$prefix/bin/lumeira-cli" ref "jo 3.16" --edition 2 2>&1)
case "$out" in
  *"For God so loved the world"*) ;;
  *) fail "lumeira-cli ref: $out" ;;
esac
# A fresh install reads the first edition installed.
out=$("$prefix/bin/lumeira-cli" ref "jo 3.16" 2>&1)
case "$out" in
  *"For God so loved the world"*) ;;
  *) fail "lumeira-cli ref without --edition: $out" ;;
esac
# Without edition 1 the message names where the reader's own copy goes.
err=$("$prefix/bin/lumeira-cli" ref "sl 1" --edition 1 2>&1 >/dev/null)
case "$err" in
  *"$userdata/biblia_c.dat"*"lumeira-import --edition 1 SOURCE"*) ;;
  *) fail "missing edition 1 message: $err" ;;
esac

# The reader's choice of edition, from the configuration folder.
mkdir -p "$config"
printf '3\r\n' >"$config/langb.txt"
out=$("$prefix/bin/lumeira-cli" ref "sl 23.1" 2>&1)
case "$out" in
  *"es mi pastor"*) ;;
  *) fail "stored edition 3 from ~/.config/lumeira: $out" ;;
esac

# lumeira-import without --appdir writes into the reader's data folder, and
# the reader's own edition is preferred over the installed one.
if ! "$prefix/bin/lumeira-import" --edition 2 >"$work/import.log" 2>&1; then
  cat "$work/import.log"; fail "lumeira-import --edition 2"
fi
[ -s "$userdata/biblia_ing.dat" ] || fail "the import did not write $userdata/biblia_ing.dat"
printf '>Psalms 1 \r\n1 My own copy.\r\n+\r\n>John 3 \r\n16 My own John.\r\n>\r\n' \
  >"$userdata/biblia_ing.dat"
out=$("$prefix/bin/lumeira-cli" ref "jo 3.16" --edition 2 2>&1)
case "$out" in
  *"16 My own John."*) ;;
  *) fail "the reader's own edition is not preferred: $out" ;;
esac

# The window: it starts, and at its start it makes the reader's folders.
runtime="$work/runtime"
mkdir -p "$runtime" && chmod 700 "$runtime"
XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen "$prefix/bin/lumeira" \
  >"$work/window.out" 2>"$work/window.err" &
window_pid=$!
for _ in $(seq 1 150); do
  [ -d "$userdata/Pesquisa" ] && [ -d "$userdata/Anotacoes_Biblia" ] && [ -d "$config/Font" ] && break
  kill -0 "$window_pid" 2>/dev/null || break
  sleep 0.2
done
sleep 1  # the rest of the start-up
if kill -0 "$window_pid" 2>/dev/null; then
  kill "$window_pid"
  wait "$window_pid" 2>/dev/null
else
  wait "$window_pid"
  fail "lumeira ended at start (status $?): $(cat "$work/window.err")"
fi
window_pid=""
for folder in "$userdata/Pesquisa" "$userdata/Anotacoes_Biblia" "$config/Font"; do
  [ -d "$folder" ] || fail "lumeira did not make $folder"
done
if grep -q "Portugues.txt\|Missing" "$work/window.err"; then
  fail "lumeira did not find its data: $(cat "$work/window.err")"
fi

# Nothing under the prefix changed.
snapshot >"$work/after"
diff "$work/before" "$work/after" >"$work/diff" || fail "the prefix changed: $(cat "$work/diff")"

if [ "$failures" -ne 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "install test passed"
