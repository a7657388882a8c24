#!/usr/bin/env bash
# The desktop entry and the AppStream description pass their validators, and
# the entry's name is the one the application gives Qt (setDesktopFileName).
#   desktop_files_test.sh SOURCE_DIR
set -uo pipefail
source="$1"
failures=0
desktop-file-validate "$source/packaging/lumeira.desktop" || failures=$((failures + 1))
appstreamcli validate --no-net "$source/packaging/io.github.lumeira.Lumeira.metainfo.xml" ||
  failures=$((failures + 1))
if ! grep -q 'setDesktopFileName("lumeira")' "$source/src/app/ui/lumeira_application.cpp"; then
  echo "FAIL the application does not name lumeira.desktop"
  failures=$((failures + 1))
fi
grep -q '<launchable type="desktop-id">lumeira.desktop</launchable>' \
  "$source/packaging/io.github.lumeira.Lumeira.metainfo.xml" || {
  echo "FAIL the metainfo does not launch lumeira.desktop"; failures=$((failures + 1)); }
exit "$failures"
