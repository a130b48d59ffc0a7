#!/usr/bin/env bash
# What the game cannot do without: one clear line, and a failing exit code.
. "$(dirname "$0")/common.sh"

refuses() {
  ! timeout 60 "$1" 2>"$log" || fail "it reported success"
  [[ $(grep -c '^\[' "$log") == 1 ]] && logged "$2" || fail "expected just: $2"
}

refuses "$build/little-checkout" "no display was found"

start_display
mkdir "$scratch/alone"
cp "$build/little-checkout" "$scratch/alone"
refuses "$scratch/alone/little-checkout" "Cannot find the resources folder"
