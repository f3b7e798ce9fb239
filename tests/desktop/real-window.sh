#!/usr/bin/env bash
# Plays in real windows with the real mouse and keyboard, under a window manager. In the first, a new player chooses a
# pet by clicks, the window is minimised with the mouse held and restored, and Escape leads out of the game. In the
# second, made too wide, the player walks to the kitchen, and the window is closed. Each time the driver then checks
# what was saved.
# Needs a display, the programs on the path, and an empty folder as its argument.
set -euo pipefail
folder=$1
source "$(dirname "$0")/window-common.sh"
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Clicks at each place ("X Y") in turn, again and again, until the game's log names the scene. The log is read before
# each click, so that none lands on the scene once it has come.
click_until() {
    local log=$1 scene=$2 place x y
    shift 2
    for _ in $(seq 300); do
        for place in "$@"; do
            grep -q "Scene $scene" "$log" && return
            read -r x y <<<"$place"
            xdotool mousemove --window "$window" "$x" "$y" click 1
            sleep 0.3
        done
    done
}
openbox >"$folder/openbox.log" 2>&1 &
manager=$!
trap 'kill -9 $game $manager 2>/dev/null || true' EXIT

# Where the buttons are, from a rehearsal under the driver.
mkdir "$folder/rehearsal" "$folder/first" "$folder/second"
look=$(drive "$folder/rehearsal" <<'END'
look
tap ConfirmButton
wait 1
look
tap RoleSelectConfirm
until state Terrace
back
wait 1
look
END
)
birth=$(place "$look" ConfirmButton)
home=$(place "$look" RoleSelectConfirm)
quit=$(place "$look" ConfirmBtn)
read -r quit_x quit_y <<<"$quit"

start "$folder/first" 320
click_until "$folder/first.log" Terrace "$birth" "$home"

# A minimised window stops the game until it is restored. The mouse is let go while the window is away: that press
# ends without a tap, and the first click after the window's return counts.
xdotool mousemove --window "$window" "$quit_x" "$quit_y" mousedown 1
sleep 0.5
xdotool windowminimize --sync "$window"
xdotool mouseup 1
sleep 1
before=$(cpu_ticks "$game")
sleep 2
[ $(($(cpu_ticks "$game") - before)) -lt 20 ] || { echo "the game went on while its window was minimised"; exit 1; }
xdotool windowmap --sync "$window"
xdotool windowactivate --sync "$window"
sleep 2
xdotool key --window "$window" Escape
sleep 4
xdotool mousemove --window "$window" "$quit_x" "$quit_y" click 1
for _ in $(seq 60); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.5
done
! kill -0 "$game" 2>/dev/null || { echo "the first click after the window came back was lost"; exit 1; }

# The game may end between the check and a key or click: the window is gone then, which is what is waited for.
for _ in $(seq 100); do
    kill -0 "$game" 2>/dev/null || break
    xdotool key --window "$window" Escape 2>/dev/null || true
    sleep 0.5
    xdotool mousemove --window "$window" "$quit_x" "$quit_y" click 1 2>/dev/null || true
    sleep 0.5
done
wait "$game" || { echo "the game did not end well after Escape"; exit 1; }
drive "$folder/first" <<<'expect pref UserManager.UserRole'

data=$folder/second
look=$(printf 'include steps/new-game.play\nlook\n' | drive "$data")
# The view has 140 black points on either side.
kitchen=$(place "$look" KitchenBtn 140)
start "$data" 600
click_until "$data.log" Kitchen "$kitchen"

if timeout 60 tuvo --data "$data"; then
    echo "a second game ran on the same folder"
    exit 1
fi

wmctrl -i -c "$window"
wait "$game" || { echo "the game did not end well when its window was closed"; exit 1; }
drive "$data" <<<'expect state Kitchen'
