#!/usr/bin/env bash
# The real game, played through the tutorial with the mouse, killed, and started again.
. "$(dirname "$0")/common.sh"

main_button="640 440"
gun="89 555"
first_stop="480 221"
tray="325 419"

scan() { drag $gun $first_stop; }
scan_and_weigh() { scan && sleep 1 && drag $first_stop $tray; }
type_total() { tap 758 607 && tap 673 409; }

start_display
start_game
eventually shows 820 440 "$main_button_green"

until_logged "Cargando nivel:0" tap $main_button
until_logged "ha sido añadido a la báscula" scan_and_weigh
until_logged "Se ha añadido Manzana al ticket" tap 315 541
until_logged "Ticket aplicado correctamente" drag 114 400 $tray
until_logged "ha sido retirado de la báscula" drag $tray $first_stop
until_logged "se espera un precio de 2" scan
until_logged "teclado pulsar 2" type_total
until_logged "Pago correcto." tap 588 607
until_logged "Subiendo a nivel 1" tap $main_button

eventually grep -qF '<int key="NivelDia">1</int>' "$preferences"
! logged "[error]" || fail "an error was logged"
kill -KILL "$game"
wait "$game" || true

start_game
until_logged "Cargando nivel:" tap $main_button
logged "Cargando nivel:1" || fail "the game did not resume on day 1"
