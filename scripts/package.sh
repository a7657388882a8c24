#!/usr/bin/env bash
# Builds the Debian packages of debian/ from a copy of the sources in
# build-deb/ (dpkg-buildpackage writes the packages beside the source folder),
# then checks them: lintian --pedantic must report no error and no warning, and
# hardening-check must pass on every program and on the browser module.
#   scripts/package.sh              build with the tests (DEB_BUILD_OPTIONS as set)
#   DEB_BUILD_OPTIONS=nocheck scripts/package.sh   without them (scripts/test.sh)
#   scripts/package.sh --check      only the checks, of the packages built last
# The packages: build-deb/lumeira_*.deb, build-deb/lumeira-data_*.deb,
# build-deb/lumeira-web_*.deb (and their -dbgsym).
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-deb
if [ "${1:-}" != --check ]; then
  scripts/setup.sh
  version=$(dpkg-parsechangelog -S Version)
  source="$out/lumeira-$version"
  rm -rf "$out"
  mkdir -p "$source"
  # The files git knows, as they are in the work tree (changes not yet committed
  # included), and nothing of the build folders.
  git ls-files -z --cached --others --exclude-standard | grep -zv '^build' |
    tar --null -T - -cf - | tar -xf - -C "$source"
  export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-} parallel=$(nproc)"
  # nocheck also drops the tests' build dependencies.
  case " $DEB_BUILD_OPTIONS " in
    *" nocheck "*) export DEB_BUILD_PROFILES="${DEB_BUILD_PROFILES:-} nocheck" ;;
  esac
  # ccache, where installed, keeps the object files between package builds.
  export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-$(command -v ccache || true)}
  (cd "$source" && dpkg-buildpackage -us -uc -b) >"$out/build.log" 2>&1 || {
    tail -n 60 "$out/build.log"; echo "dpkg-buildpackage failed: $out/build.log" >&2; exit 1; }
fi

status=0
changes=$(ls "$out"/lumeira_*.changes)
echo "=== lintian --pedantic"
# An error or a warning fails; pedantic and informational tags are shown for
# the record.
lintian --pedantic --display-info --fail-on error,warning "$changes" || status=1
echo "=== hardening-check"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for deb in "$out"/lumeira_*.deb "$out"/lumeira-web_*.deb; do
  case "$deb" in *-dbgsym_*) continue ;; esac
  dpkg-deb -x "$deb" "$work"
done
# Control-flow protection is not asked of any binary: the C library's start
# files of Debian 12 (Scrt1.o, crti.o) carry no CET note, so no program linked
# there is marked, whatever its own objects are (debian/rules compiles them
# with -fcf-protection all the same, for the releases whose C library has it).
# lumeira-cli's calls that _FORTIFY_SOURCE could check (memcpy, memmove,
# memset, read) all take sizes known only at run time, so none is replaced by
# its checked form (lintian says so as information only:
# hardening-no-fortify-functions); every other check holds for it.
for binary in "$work"/usr/bin/* "$work"/usr/lib/*/lumeira/*.so; do
  options=(--nocfprotection)
  [ "$(basename "$binary")" = lumeira-cli ] && options+=(--nofortify)
  if hardening-check --quiet "${options[@]}" "$binary" >/dev/null; then
    printf '%-26s passes:' "$(basename "$binary")"
  else
    status=1
    printf '%-26s FAILS:' "$(basename "$binary")"
  fi
  { hardening-check "$binary" || true; } | tail -n +2 | sed 's/^ *//' | paste -sd';' | sed 's/^/ /'
done
echo "=== packages"
for deb in "$out"/*.deb; do
  printf '%-44s %9s bytes  %s\n' "$(basename "$deb")" "$(stat -c %s "$deb")" \
    "$(dpkg-deb -f "$deb" Installed-Size) KiB installed"
done
exit "$status"
