#!/usr/bin/env bash
# The Debian package: built with CPack from the build folder into a temporary
# folder, then read with dpkg-deb: its files, its Depends and its notes.
#   package_test.sh BUILD_DIR
set -uo pipefail
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { failures=$((failures + 1)); printf 'FAIL %s\n' "$*"; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"; echo "FAIL cpack"; exit 1; }
deb=$(ls "$work"/lumeira_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { cat "$work/cpack.log"; echo "FAIL no lumeira_*.deb"; exit 1; }

dpkg-deb --contents "$deb" | awk '{print $6}' >"$work/contents"
for file in ./usr/bin/lumeira ./usr/bin/lumeira-cli ./usr/bin/lumeira-import \
    ./usr/lib/lumeira/liblumeira_web_engine.so \
    ./usr/share/lumeira/Portugues.txt ./usr/share/lumeira/flags/edition_pt.jpg \
    ./usr/share/lumeira/biblia_ing.dat ./usr/share/lumeira/biblia_es.dat ./usr/share/lumeira/dic.dat \
    ./usr/share/applications/lumeira.desktop \
    ./usr/share/metainfo/io.github.lumeira.Lumeira.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/lumeira.svg \
    ./usr/share/icons/hicolor/256x256/apps/lumeira.png \
    ./usr/share/man/man1/lumeira-cli.1.gz ./usr/share/man/man1/lumeira-import.1.gz \
    ./usr/share/doc/lumeira/copyright; do
  grep -qxF "$file" "$work/contents" || fail "not in the package: $file"
done
outside=$(grep -v '^\./usr/' "$work/contents" | grep -vx '\./\|\./usr/')
[ -z "$outside" ] || fail "files outside /usr: $outside"
grep -q 'biblia_c.dat' "$work/contents" && fail "edition 1 must not be packaged"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = lumeira ] || fail "Package: $(field Package)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Section)" ] || fail "no Section"
# (Read whole first: grep -q stopping early would fail the pipe under pipefail.)
description=$(field Description)
case "$description" in
  *"public domain"*) ;;
  *) fail "Description: $description" ;;
esac
depends=$(field Depends)
# From the binaries (shlibdeps) and what is loaded at run time.
for package in libc6 libqt6widgets6 libqt6network6 libqt6webenginewidgets6 libcurl4 libsword1.9.0 \
    libqt6webenginecore6-bin libqt6svg6 fonts-dejavu-core; do
  case ", $depends," in
    *", $package "* | *", $package,"* | *"| $package "*) ;;
    *) fail "Depends lacks $package: $depends" ;;
  esac
done

dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/lumeira/copyright >"$work/copyright"
for text in "King James" "Reina-Valera 1909" "Nave's Topical Bible"; do
  grep -q "$text" "$work/copyright" || fail "copyright does not name $text"
done
grep -q '^License: GPL-2+' "$work/copyright" || fail "copyright: no GPL-2+"

if [ "$failures" -ne 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "package test passed: $(basename "$deb"), $(stat -c %s "$deb") bytes"
echo "Depends: $depends"
