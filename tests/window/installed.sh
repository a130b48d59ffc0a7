#!/usr/bin/env bash
# The installed game, with no audio device, in a window that has been given another shape.
. "$(dirname "$0")/common.sh"

cmake --install "$build" --prefix "$scratch/usr" >/dev/null
test -f "$scratch/usr/share/applications/little-checkout.desktop" || fail "no desktop entry"
test -f "$scratch/usr/share/icons/hicolor/scalable/apps/little-checkout.svg" || fail "no icon"
for font in "$scratch"/usr/share/little-checkout/resources/fonts/*.ttf; do
  grep -q "Permission is hereby granted" "${font%.ttf}-licence.txt" || fail "no licence for $font"
done

start_display 1600x900
SDL_AUDIODRIVER=none start_game "$scratch/usr/bin/little-checkout"
logged "No audio device" || fail "the missing audio device was not logged"
window=$(xdotool search --sync --name "Little Checkout")
xdotool getwindowgeometry "$window" | grep -q 1280x720 || fail "the window is not 1280x720"

# The picture is now half its size, in the middle of the window's height.
xdotool windowmove "$window" 0 0 windowsize "$window" 640 1000
eventually shows 410 540 "$main_button_green"
until_logged "Cargando nivel:0" tap 320 540

kill -TERM "$game"
wait "$game" || fail "the game did not quit cleanly"
