#!/usr/bin/env bash
# The window takes the display's shape, within limits, and the picture fills it.
. "$(dirname "$0")/common.sh"

readonly bars='#2a2136'

# opens DISPLAY WINDOW
opens() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  start_display "$1"
  start_game
  eval "$(xdotool search --sync --name "Little Checkout" getwindowgeometry --shell)"
  [[ ${WIDTH}x$HEIGHT == "$2" ]] || fail "on $1 the window is ${WIDTH}x$HEIGHT, not $2"

  eventually shows $((X + WIDTH / 2 + HEIGHT / 4)) $((Y + HEIGHT * 11 / 18)) "$main_button_green"
  ! shows $((X + 2)) $((Y + 2)) "$bars" || fail "on $1 the picture does not fill the window"
  kill "$game"
  wait "$game"
}

opens 1024x768 1024x768
opens 2400x1080 1280x576
# Wider than 20:9 and too low for the usual width, and then upright.
opens 1600x450 1000x450
opens 800x1280 800x600
