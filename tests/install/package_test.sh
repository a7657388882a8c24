#!/usr/bin/env bash
# The Debian packages that scripts/package.sh built into build-deb/: their
# files, their Depends and Recommends, their licence notes, and the programs
# of lumeira and lumeira-data unpacked together run for a reader with nothing
# yet. Without packages the test is skipped (status 77) and says so.
#   package_test.sh PACKAGE_DIR
set -uo pipefail
dir="$1"
deb_of() { ls "$dir"/"$1"_*.deb 2>/dev/null | grep -v dbgsym | head -n 1; }
main=$(deb_of lumeira)
data=$(deb_of lumeira-data)
web=$(deb_of lumeira-web)
if [ -z "$main" ] || [ -z "$data" ] || [ -z "$web" ]; then
  echo "SKIPPED: no packages in $dir (scripts/package.sh builds them)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { failures=$((failures + 1)); printf 'FAIL %s\n' "$*"; }
field() { dpkg-deb --field "$1" "$2"; }
contents() { dpkg-deb --contents "$1" | awk '{print $6}'; }
has_package() {  # has_package "Depends text" package
  case ", $1," in *", $2 "* | *", $2,"* | *"| $2 "* | *"| $2,"*) return 0 ;; esac
  return 1
}

# Which package holds what.
contents "$main" >"$work/main"
contents "$data" >"$work/data"
contents "$web" >"$work/web"
while read -r package file; do
  grep -qxF "$file" "$work/$package" || fail "not in $package: $file"
done <<'LIST'
main ./usr/bin/lumeira
main ./usr/bin/lumeira-cli
main ./usr/bin/lumeira-import
main ./usr/share/man/man1/lumeira.1.gz
main ./usr/share/man/man1/lumeira-cli.1.gz
main ./usr/share/man/man1/lumeira-import.1.gz
main ./usr/share/applications/lumeira.desktop
main ./usr/share/metainfo/io.github.lumeira.Lumeira.metainfo.xml
main ./usr/share/icons/hicolor/scalable/apps/lumeira.svg
main ./usr/share/icons/hicolor/256x256/apps/lumeira.png
main ./usr/share/doc/lumeira/copyright
main ./usr/share/doc/lumeira/changelog.gz
data ./usr/share/lumeira/Portugues.txt
data ./usr/share/lumeira/English.txt
data ./usr/share/lumeira/Spanish.txt
data ./usr/share/lumeira/ajuda_p.html
data ./usr/share/lumeira/flags/edition_pt.jpg
data ./usr/share/lumeira/biblia_ing.dat
data ./usr/share/lumeira/biblia_es.dat
data ./usr/share/lumeira/dic.dat
data ./usr/share/doc/lumeira-data/copyright
web ./usr/share/doc/lumeira-web/copyright
LIST
grep -q '^\./usr/lib/[^/]*/lumeira/liblumeira_web_engine\.so$' "$work/web" ||
  fail "lumeira-web lacks the browser module"
grep -q 'liblumeira_web_engine\|^\./usr/share/lumeira/' "$work/main" &&
  fail "lumeira holds the data or the browser module"
grep -q '^\./usr/bin/\|^\./usr/lib/' "$work/data" && fail "lumeira-data holds programs"
grep -q 'biblia_c\.dat' "$work/data" && fail "edition 1 must not be packaged"
for list in main data web; do
  outside=$(grep -v '^\./usr/' "$work/$list" | grep -vx '\./')
  [ -z "$outside" ] || fail "$list: files outside /usr: $outside"
done

# The control fields.
[ "$(field "$data" Architecture)" = all ] || fail "lumeira-data is not Architecture: all"
[ "$(field "$main" Architecture)" != all ] || fail "lumeira is Architecture: all"
version=$(field "$main" Version)
for deb in "$main" "$data" "$web"; do
  maintainer=$(field "$deb" Maintainer)
  case "$maintainer" in
    *"<"*@*">"*) ;;
    *) fail "$(basename "$deb"): Maintainer: $maintainer" ;;
  esac
  case "$maintainer" in *noreply*) fail "$(basename "$deb"): Maintainer cannot be written to" ;; esac
  # No library of ours goes into the linker's folders, so no ldconfig.
  dpkg-deb -e "$deb" "$work/control-$(basename "$deb")"
  if grep -rq ldconfig "$work/control-$(basename "$deb")"; then
    fail "$(basename "$deb"): maintainer scripts run ldconfig"
  fi
done
depends=$(field "$main" Depends)
for package in "lumeira-data (= $version)" libc6 libqt6widgets6 libcurl4 libsword1.9.0 libqt6svg6 \
    fonts-dejavu-core; do
  case ", $depends," in
    *", $package"[\ ,]*) ;;
    *) fail "lumeira Depends lacks $package: $depends" ;;
  esac
done
case "$depends" in *webengine*) fail "lumeira depends on Qt WebEngine: $depends" ;; esac
recommends=$(field "$main" Recommends)
for package in lumeira-web qt6-translations-l10n; do
  has_package "$recommends" "$package" || fail "lumeira Recommends lacks $package: $recommends"
done
web_depends=$(field "$web" Depends)
for package in "lumeira (= $version)" libqt6webenginewidgets6; do
  case ", $web_depends," in
    *", $package"[\ ,]*) ;;
    *) fail "lumeira-web Depends lacks $package: $web_depends" ;;
  esac
done

# The licence: the copyright file in Debian's format and the AppStream field.
dpkg-deb -x "$main" "$work/root"
dpkg-deb -x "$data" "$work/root"
copyright="$work/root/usr/share/doc/lumeira/copyright"
head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright is not in Debian's format"
for line in "Files: *" "License: GPL-2+"; do
  grep -qxF "$line" "$copyright" || fail "copyright lacks \"$line\""
done
for text in "King James" "Reina-Valera 1909" "Nave's Topical Bible" "public domain"; do
  grep -q "$text" "$copyright" || fail "copyright does not name $text"
done
grep -q '<project_license>GPL-2.0-or-later</project_license>' \
  "$work/root/usr/share/metainfo/io.github.lumeira.Lumeira.metainfo.xml" ||
  fail "metainfo lacks project_license GPL-2.0-or-later"

# lumeira-cli is linked against the shared runtimes.
readelf -d "$work/root/usr/bin/lumeira-cli" | grep -q 'NEEDED.*libc\.so' ||
  fail "lumeira-cli is not linked dynamically"

# The unpacked programs find the unpacked data, for a reader with nothing yet.
export HOME="$work/home"
mkdir -p "$HOME"
unset LUMEIRA_APPDIR XDG_DATA_HOME XDG_CONFIG_HOME DISPLAY WAYLAND_DISPLAY
out=$("$work/root/usr/bin/lumeira-cli" ref "jo 3.16" --edition 3 2>&1)
case "$out" in
  *"Porque de tal manera amó Dios al mundo"*) ;;
  *) fail "lumeira-cli from the packages: $out" ;;
esac
for program in lumeira lumeira-cli lumeira-import; do
  "$work/root/usr/bin/$program" --version >"$work/version" 2>&1 ||
    fail "$program --version: $(cat "$work/version")"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "package test passed:"
for deb in "$main" "$data" "$web"; do
  echo "  $(basename "$deb"): $(stat -c %s "$deb") bytes, Depends: $(field "$deb" Depends)"
done
echo "  lumeira Recommends: $recommends"
