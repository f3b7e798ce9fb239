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
