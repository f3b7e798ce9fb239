#!/usr/bin/env bash
# Walks to the kitchen with the real mouse in a window that was made too wide, then closes the game.
# Needs a display, the programs on the path, and an empty data folder as its argument.
set -euo pipefail
data=$1
# The driver's zone.
export TZ=CST-8
# Libraries that a real window loads leak a little, and are unloaded before a suppression could name them.
export ASAN_OPTIONS=detect_leaks=0

look=$(printf 'include steps/new-game.play\nlook\n' | tuvo-drive --data "$data" --now "$(date +%FT%T)" -)
IFS=, read -r x y <<<"$(grep -o 'KitchenBtn@[0-9,]*' <<<"$look" | cut -d@ -f2)"

SDL_AUDIODRIVER=dummy tuvo --data "$data" --verbose >"$data/log" 2>&1 &
game=$!
trap 'kill -9 $game 2>/dev/null || true' EXIT
# On a busy machine the first window found may be gone before it is sized: look again until one takes the size.
for _ in $(seq 20); do
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tuvo$' | tail -1)
    timeout 10 xdotool windowsize --sync "$window" 600 568 2>/dev/null && break
    sleep 0.5
done
# The view is now half the size of a screenshot, with 140 black pixels on either side.

for _ in $(seq 300); do
    grep -q 'Scene Kitchen' "$data/log" && break
    xdotool mousemove --window "$window" $((140 + x / 2)) $((y / 2)) click 1
    sleep 0.4
done

if SDL_AUDIODRIVER=dummy timeout 60 tuvo --data "$data"; then
    echo "a second game ran on the same folder"
    exit 1
fi

kill -TERM $game
wait $game
echo 'expect state Kitchen' | tuvo-drive --data "$data" --now "$(date +%FT%T)" -
