#!/usr/bin/env bash
# The real program says so in one line when it has no display, and refuses a screen wider than the game's. With one it opens a portrait window that fits
# the desktop, lives through a resize, and ends cleanly when asked to.
# Usage: xvfb-run window_test.sh ZAMBRO
set -euo pipefail
zambro=$1
data=$(mktemp -d)
# An address that is none keeps the game's link from a developer's server at the default one.
mkdir "$data/gh" && echo '{"server_ip":"none"}' >"$data/gh/GMTool.json"
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$data"' EXIT
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

fail() {
  echo "$1" >&2
  exit 1
}

if said=$(env -u DISPLAY "$zambro" --data "$data" 2>&1); then fail "it ran without a display"; fi
[[ $said == "zambro: there is no display to open a window on" ]] || fail "without a display it said: $said"

if said=$("$zambro" --data "$data" --content "$data/none" 2>&1); then fail "it ran without content"; fi
[[ $said == *"zambro: cannot start from $data/none: "* ]] || fail "without content it said: $said"

if said=$("$zambro" --data "$data" --size 1600x900 2>&1); then fail "it ran on a screen wider than tall"; fi
[[ $said == *"--size: the game is played upright"* ]] || fail "on a wide screen it said: $said"

"$zambro" --data "$data" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zambro$')
read -r _ desktop_height < <(xdotool getdisplaygeometry)
eval "$(xdotool getwindowgeometry --shell "$window")"
((WIDTH < HEIGHT && HEIGHT <= desktop_height)) || fail "the window is ${WIDTH}x${HEIGHT}"
xdotool windowsize --sync "$window" 700 400

kill -TERM "$game"
status=0
wait "$game" || status=$?
game=
((status == 0)) || fail "it ended with status $status"
