#!/usr/bin/env bash
# lumeira-import's own output must reach standard output: on a full disk even
# --help and a refused command line end with a message and a failure status.
import=$1
failures=0
check() {
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1: expected [$2], got [$3]"
    failures=$((failures + 1))
  fi
}
err=$("$import" --help 2>&1 >/dev/full); code=$?
check "--help to a full disk" "1 lumeira-import: cannot write the output: No space left on device" "$code $err"
"$import" --help >/dev/null 2>&1; code=$?
check "--help" 0 "$code"
exit $((failures > 0))
