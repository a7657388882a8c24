#!/usr/bin/env bash
# --help and --version of the three programs: answered without a display, on
# standard output, with status 0; the version is the project's. An unknown
# option is refused the same way: on standard error, with the usage status
# (1 for the window, 2 for the command-line tools), without a display.
#   version_test.sh VERSION PROGRAM...
set -uo pipefail
version="$1"
shift
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
failures=0
fail() { failures=$((failures + 1)); printf 'FAIL %s\n' "$*"; }
for program in "$@"; do
  name=$(basename "$program")
  out=$("$program" --version 2>&1); code=$?
  [ "$code $out" = "0 $name $version" ] || fail "$name --version: status $code: $out"
  out=$("$program" --help 2>/dev/null); code=$?
  [ "$code" = 0 ] || fail "$name --help: status $code"
  case "$out" in
    *"--version"*) ;;
    *) fail "$name --help does not name --version: $out" ;;
  esac
  err=$("$program" --bogus 2>&1 >/dev/null); code=$?
  case "$name:$code" in lumeira:1 | lumeira-cli:2 | lumeira-import:2) ;; *) fail "$name --bogus: status $code: $err" ;; esac
  case "$err" in
    *bogus*) ;;
    *) fail "$name --bogus does not name the option: $err" ;;
  esac
done
[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "version test passed"
