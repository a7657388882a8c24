#!/usr/bin/env bash
# Resident memory of the real program under a bare X server (Xvfb), the King
# James edition chosen: after start-up, after each of ten searches for "the"
# typed into the search box, and after five more (the figure must stay flat).
# With --web it then opens the web panel and reports what its first opening
# costs in time and memory.
#
#   bench/x_memory.sh [APPDIR] [--web]
#
# Extra environment (e.g. QT_XCB_GL_INTEGRATION=none) is passed through to the
# program, so each way of starting can be measured the same way.
set -euo pipefail
cd "$(dirname "$0")/.."
appdir="${1:-build/appdir}"
web="${2:-}"
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || {
    echo "x_memory: $tool is not installed (apt-get install xvfb xdotool); skipped"
    exit 0
  }
done
[ -x "$appdir/lumeira" ] || { echo "$appdir/lumeira is missing: build first (scripts/build.sh)"; exit 1; }
[ -f "$appdir/biblia_ing.dat" ] || { echo "$appdir/biblia_ing.dat is missing"; exit 1; }

work=$(mktemp -d) && chmod 700 "$work"
trap 'rm -rf "$work"' EXIT
mkdir "$work/runtime" "$work/appdir" && chmod 700 "$work/runtime"
cp -r "$appdir"/. "$work/appdir/"
rm -rf "$work/appdir/Pesquisa" "$work/appdir/Anotacoes_Biblia"
printf '2\r\n' >"$work/appdir/langb.txt"

XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
  xvfb-run -a -s "-screen 0 1400x900x24" bash -s "$work/appdir" "$web" <<'SCRIPT'
app="$1"
web="$2"
"$app/lumeira" --appdir "$app" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT
rss() { awk '/^VmRSS:/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status"; }
wait_for() {
  for _ in $(seq 1 120); do
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
      echo "$id"
      return 0
    done
    sleep 0.25
  done
  return 1
}
window=$(wait_for "Lumeira 1.2 ::") || { echo "the window did not come up"; exit 1; }
sleep 2
echo "after start-up: $(rss) MB"
xdotool windowactivate --sync "$window" 2>/dev/null || true
# The search box Edit1, where the maximised window shows it on this screen.
box_x=${LUMEIRA_BOX_X:-570}
box_y=${LUMEIRA_BOX_Y:-35}
search() {
  xdotool mousemove --sync "$box_x" "$box_y" click --clearmodifiers 1
  xdotool key --clearmodifiers ctrl+a BackSpace
  xdotool type --delay 20 "the"
  xdotool key Return
  sleep 1.5
}
line=""
for i in $(seq 1 10); do
  search
  line="$line $(rss)"
done
echo "after searches 1..10: $line MB"
line=""
for i in $(seq 1 5); do
  search
  line="$line $(rss)"
done
echo "after searches 11..15: $line MB"
if [ "$web" = "--web" ]; then
  # The menu Internet opens the web panel as it drops down.
  before=$(rss)
  xdotool mousemove --sync "${LUMEIRA_MENU_X:-678}" "${LUMEIRA_MENU_Y:-8}" click 1
  sleep 0.5
  xdotool key Escape
  sleep 10
  echo "web panel opened: $before -> $(rss) MB (window process; the engine's own processes apart)"
fi
import -window root "${LUMEIRA_SHOT:-/tmp/x_memory.png}" 2>/dev/null || true
SCRIPT
