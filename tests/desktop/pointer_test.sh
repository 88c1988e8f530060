#!/usr/bin/env bash
# A real pointer clicks a scripted button, in the window as it opens and again once it is wide and has bars.
# Usage: xvfb-run pointer_test.sh ZAMBRO
set -euo pipefail
data=$(mktemp -d)
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

"$1" --data "$data" --size 720x1280 --log >"$data/log" 2>&1 &
game=$!
trap 'kill -KILL "$game"; rm -rf "$data"' EXIT
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zambro$')

# The Play button is 910 of 1280 units from the top. The click goes near its right end, where a wrong scale
# would make it miss.
click_play() {
  local before
  before=$(grep -c "Play was pressed" "$data/log" || true)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  for _ in $(seq 100); do
    xdotool mousemove --window "$window" $((WIDTH / 2 + HEIGHT * 170 / 1280)) $((HEIGHT * 910 / 1280)) click 1
    sleep 0.3
    (($(grep -c "Play was pressed" "$data/log") > before)) && return
  done
  echo "no click arrived in a window of ${WIDTH}x${HEIGHT}" >&2
  cat "$data/log" >&2
  exit 1
}

click_play
xdotool windowsize --sync "$window" 600 320
sleep 1
click_play
