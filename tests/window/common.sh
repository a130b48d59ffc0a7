# What the tests of the real programs share: a scratch folder, a display of their own, and a mouse.
# They wait for what the game logs, never for a length of time, so a slow machine passes too.
set -euo pipefail

build=$1
scratch=$(mktemp -d)
log=$scratch/log
export XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY LANGUAGE
preferences=$XDG_DATA_HOME/little-checkout/preferences.xml
touch "$log"
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

fail() {
  echo "FAILED: $*"
  uniq "$log" | tail -n 30
  exit 1
}

# Repeats a command until it succeeds.
eventually() {
  local deadline=$((SECONDS + 90))
  until "$@"; do
    ((SECONDS < deadline)) || fail "never true: $*"
    sleep 0.1
  done
}

logged() { grep -qF -- "$1" "$log"; }

# until_logged TEXT ACTION...: a hint may be blocking the counter, so the action is repeated.
until_logged() { eventually act_for_line "$@"; }
act_for_line() { logged "$1" || { "${@:2}" && sleep 0.3 && logged "$1"; }; }

start_display() {
  rm -f "$scratch/display"
  Xvfb -displayfd 3 -noreset -screen 0 "${1:-1280x720}x24" 3>"$scratch/display" 2>/dev/null &
  eventually test -s "$scratch/display"
  DISPLAY=:$(<"$scratch/display")
  export DISPLAY
}

start_game() {
  : >"$log"
  (cd / && exec "${1:-$build/little-checkout}") 2>>"$log" &
  game=$!
  eventually logged "cargado con éxito"
}

# In pixels of the display.
tap() { xdotool mousemove "$1" "$2" click 1; }
drag() {
  xdotool mousemove "$1" "$2" mousedown 1 sleep 0.1 mousemove "$3" "$4" sleep 0.3 mouseup 1
}

# Whether the display shows a colour, to within a little, at a pixel.
shows() {
  [[ $(import -window root -crop "1x1+$1+$2" miff:- |
    convert - -fuzz 8% -fill black +opaque "$3" -format '%[fx:maxima>0]' info:) == 1 ]]
}
readonly main_button_green='#5cc96b'
