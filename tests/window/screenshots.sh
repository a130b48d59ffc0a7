#!/usr/bin/env bash
# The screenshot program, on a display far smaller than its pictures.
. "$(dirname "$0")/common.sh"

folder=$XDG_DATA_HOME/little-checkout/Capturas
start_display 800x600

mkdir -p "$folder/es/menu_2208x1242.png"
! "$build/little-checkout-screenshots" 2>"$log" || fail "it succeeded without writing a file"
logged "Cannot write $folder/es/menu_2208x1242.png" || fail "it did not name the file"

rmdir "$folder/es/menu_2208x1242.png"
echo old >"$folder/es/menu_2208x1242.png"
echo '<preferences><int key="NivelDia">7</int></preferences>' >"$preferences"
"$build/little-checkout-screenshots" 2>"$log" || fail "it failed"
! logged "[error]" || fail "an error was logged"
grep -qF '<int key="NivelDia">7</int>' "$preferences" || fail "the saved day changed"

for language in es en de fr it pt; do
  for view in menu escaner bascula cambio; do
    for size in 2208x1242 2796x1290 2732x2048; do
      file=$folder/$language/${view}_$size.png
      [[ $(identify -ping -format '%m %wx%h' "$file") == "PNG $size" ]] || fail "wrong: $file"
    done
  done
done
[[ $(find "$folder" -type f | wc -l) == 72 ]] || fail "there are stray files"

# Only the words on the register's display are compared, since the belt differs in every picture.
display() {
  local width=${1##*_}
  width=${width%x*}
  convert "$1" -gravity center -crop "$((width / 5))x$((width / 25))+$((width / 4))-$((width / 70))" \
    -format '%#\n' info:
}
[[ $(for file in "$folder"/*/cambio_*.png; do display "$file"; done | sort -u | wc -l) == 18 ]] ||
  fail "two languages look the same"
