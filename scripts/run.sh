#!/usr/bin/env bash
# Installs what is missing, builds, and starts Lumeira from build/appdir/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
appdir="$PWD/build/appdir"
# The window opens maximised on Psalm 1 of the stored edition.
exec "$appdir/lumeira" --appdir "$appdir" "$@"
