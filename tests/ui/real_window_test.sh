#!/bin/bash
# The real program under a bare X server, on a copy of the assembled program
# directory whose folder Pesquisa is a file: one warning box is said, and after
# it the window is the reader's (not the splash), its caption the clock, which
# names the program once. Skipped (77) without xvfb-run and xdotool.
program="$1"
template="$2"
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null && command -v xprop >/dev/null ||
  exit 77
work=$(mktemp -d) && chmod 700 "$work"
trap 'rm -rf "$work"' EXIT
mkdir "$work/runtime" "$work/appdir" && chmod 700 "$work/runtime"
cp -r "$template"/. "$work/appdir/"
rm -rf "$work/appdir/Pesquisa" "$work/appdir/Font"
echo "a file where the folder belongs" >"$work/appdir/Pesquisa"
# The King James edition, which the build imports: no notice for edition 1,
# whether or not its file is there.
printf '2\r\n' >"$work/appdir/langb.txt"

XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
  xvfb-run -a -s "-screen 0 1280x800x24" bash -s "$program" "$work/appdir" <<'SCRIPT'
program="$1"
"$program" --appdir "$2" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT
name() { xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }
# Waits for a window whose name matches; prints its id.
wait_for() {
  for _ in $(seq 1 60); do
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
      echo "$id"
      return 0
    done
    sleep 0.5
  done
  return 1
}
box=$(wait_for "^Bíblia Lumeira$") || { echo "no warning box"; exit 1; }
xdotool windowactivate --sync "$box" 2>/dev/null; xdotool key --window "$box" Return
sleep 2
xdotool search --onlyvisible --name "^Bíblia Lumeira$" >/dev/null && { echo "a second box"; exit 1; }
xdotool search --onlyvisible --name "==//==" >/dev/null && { echo "the splash stayed"; exit 1; }
window=$(wait_for "Lumeira 1.2 ::") || { echo "no clock caption"; exit 1; }
caption=$(name "$window")
echo "caption: $caption"
count=$(grep -o "Bíblia Lumeira" <<<"$caption" | wc -l)
[ "$count" -eq 1 ] || { echo "the program's name $count times in the caption"; exit 1; }
SCRIPT
