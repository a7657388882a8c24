#!/usr/bin/env bash
# Installs what is missing, builds, and starts Lumeira from build/appdir/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
appdir="$PWD/build/appdir"
if [ -x "$appdir/lumeira" ]; then
  exec "$appdir/lumeira" --appdir "$appdir" "$@"
fi
# Until the window is built: the command-line reader on an example.
"$appdir/lumeira-cli" ref "sl 23" --edition 2 --appdir "$appdir"
"$appdir/lumeira-cli" search "shepherd" --edition 2 --appdir "$appdir"
