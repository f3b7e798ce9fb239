#!/usr/bin/env bash
# How much of the processor a visible game takes while the player leaves it on the terrace: the real `tuvo` in a
# window of 640 × 1136 on Xvfb, on eight cores, with a muddy pet (its mud is the dearest shading of a room). Prints the
# processor time of all the game's threads over the measured seconds, in per cent of one core, beside its aim.
# usage: bench/idle-window.sh [SECONDS] [FOLDER OF THE PROGRAMS]   (20 and build/bin by default)
# The machine's other work counts in the figure: on a busy machine, compare two builds measured at the same time.
set -euo pipefail
seconds=${1:-20}
programs=$(realpath "${2:-$(dirname "$0")/../build/bin}")
folder=$(mktemp -d)
trap 'kill "${game:-}" "${screen:-}" 2>/dev/null || true; rm -rf "$folder"' EXIT
export TZ=CST-8 SDL_AUDIODRIVER=dummy

# A new player's game, left on the terrace with a dirty pet.
(cd "$(dirname "$0")/../tests/playthroughs" &&
    "$programs/tuvo-drive" --data "$folder/data" --now "$(date +%FT%T)" - >/dev/null) <<'END'
include steps/new-game.play
set body 10
wait 2
END

# A screen on which the first window opens at its full height.
Xvfb -displayfd 3 -screen 0 720x1300x24 -nolisten tcp 3>"$folder/display" >"$folder/screen.log" 2>&1 &
screen=$!
for _ in $(seq 100); do
    [ -s "$folder/display" ] && break
    sleep 0.1
done
display=$(cat "$folder/display")
DISPLAY=:$display taskset -c 0-7 "$programs/tuvo" --data "$folder/data" >"$folder/game.log" 2>&1 &
game=$!

ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
# Past the start, the first pictures and the shader code built on quiet frames.
sleep 20
kill -0 "$game" || { cat "$folder/game.log"; exit 1; }
before=$(ticks)
start=$(date +%s.%N)
sleep "$seconds"
used=$(($(ticks) - before))
elapsed=$(echo "$(date +%s.%N) - $start" | bc -l)
share=$(echo "100 * $used / $(getconf CLK_TCK) / $elapsed" | bc -l)
printf '%-60s%9.1f %%%10s%9s\n' "a visible game idle on the terrace, processor use" "$share" 100 \
    "$(echo "$share > 100" | bc -l | sed 's/1/MISSED/; s/0//')"
