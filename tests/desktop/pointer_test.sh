#!/usr/bin/env bash
# A real pointer clicks Play in the window as it opens, and again in the lobby; then it slides a brick once the
# window is wide and has bars.
# Usage: xvfb-run pointer_test.sh ZAMBRO
set -euo pipefail
data=$(mktemp -d)
# An address that is none keeps the game's link from a developer's server at the default one.
mkdir "$data/gh" && echo '{"server_ip":"none"}' >"$data/gh/GMTool.json"
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

"$1" --data "$data" --size 720x1280 --log >"$data/log" 2>&1 &
game=$!
trap 'kill -KILL "$game"; rm -rf "$data"' EXIT
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zambro$')

# Takes units of the 720 by 1280 screen: to the right of its middle, and down from its top.
point_at() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $((WIDTH / 2 + HEIGHT * $1 / 1280)) $((HEIGHT * $2 / 1280))
}

# Near the right ends of the title's button and then of the lobby's, where a wrong scale would make it miss.
click_play() {
  point_at 170 910
  xdotool click 1
  sleep 0.5
  point_at 160 990
  xdotool click 1
}

slide_brick() {
  point_at -276 970
  xdotool mousedown 1
  for x in -270 -240 -196; do
    sleep 0.2
    point_at "$x" 970
  done
  sleep 0.2
  xdotool mouseup 1
}

repeat_until_logged() {
  for _ in $(seq 60); do
    "$1"
    sleep 0.5
    grep -q "$2" "$data/log" && return
  done
  echo "$1 did nothing in a window of ${WIDTH}x${HEIGHT}" >&2
  cat "$data/log" >&2
  exit 1
}

repeat_until_logged click_play "The tutorial has begun"
xdotool windowsize --sync "$window" 600 320
sleep 1
repeat_until_logged slide_brick "The tutorial was solved"
