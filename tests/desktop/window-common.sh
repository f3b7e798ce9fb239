# shellcheck shell=bash
# What the real-window scripts share. Sourced by them.

# The driver's zone.
export TZ=CST-8
export SDL_AUDIODRIVER=dummy
# Libraries that a real window loads leak a little, and are unloaded before a suppression could name them.
export ASAN_OPTIONS=detect_leaks=0

drive() { tuvo-drive --data "$1" --now "$(date +%FT%T)" -; }
# Prints "X Y" of a touchable object in a look, in window points: the view is half the size of a screenshot. A third
# argument moves the point that many points to the right.
place() {
    local x y
    IFS=, read -r x y <<<"$(grep -o " $2@[0-9,]*" <<<"$1" | head -1 | cut -d@ -f2)"
    [ -n "$y" ] || { echo "no $2 in the look" >&2; return 1; }
    echo "$((${3:-0} + x / 2)) $((y / 2))"
}

# Starts the game on a data folder and sizes its window: `game` holds the process, `window` the window. A second
# argument gives the window's width in points (320 by default).
start() {
    tuvo --data "$1" --verbose >"$1.log" 2>&1 &
    game=$!
    # On a busy machine the first window found may be gone before it is sized: look again until one takes the size.
    # A window that goes while the search asks about it ends the search with an X error: that too is looked at again.
    for _ in $(seq 20); do
        window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game" --name '^Tuvo$' 2>/dev/null | tail -1) ||
            { sleep 0.5; continue; }
        timeout 10 xdotool windowsize --sync "$window" "${2:-320}" 568 2>/dev/null && break
        sleep 0.5
    done
}
