#!/usr/bin/env bash
# Plays in a real window with the real mouse, under a window manager, one new game through the rounds named: "mole",
# a round of whack-a-mole from the mini-game window, played out and left; "link", the guided pair of the link game
# joined, and the round left from the pause dialog; "bubble", the same as the mole round with the bubble shooter;
# "colour", a part of the first picture-book page coloured by strokes of the mouse; "resize", the window resized in
# quick turns, then made wider, taller and of odd sizes, and then as it was. What the window shows is read back from
# the display's framebuffer file, to see the colour land on the page; the game's log tells that each round was played
# out.
# Needs a display that keeps its framebuffer in the folder $FRAMEBUFFER (Xvfb's -fbdir), the programs on the path,
# and an empty folder as its first argument.
#   play-window.sh FOLDER ROUND...
set -euo pipefail
folder=$1
shift
rounds=" $* "
source "$(dirname "$0")/window-common.sh"
# The Nth look of a rehearsal, from its "scene:" line to the next one.
nth_look() { awk -v n="$2" '/^scene: / { ++seen } seen == n' <<<"$1"; }
# The place of the Nth touchable object of the name in a look, where `place` gives the first.
nth_place() { place "$(grep -o " $2@[0-9,]*" <<<"$1" | sed -n "$3p")" "$2"; }

click() {
    local x y
    read -r x y <<<"$1"
    xdotool mousemove --window "$window" "$x" "$y" click 1 2>/dev/null || true
}
# How many times the game's log names the scene as it loads.
loads() { grep -c "Scene $2\$" "$1" || true; }
# Clicks at each place ("X Y") in turn, a second apart, again and again, until the game's log names the scene more
# often than the number given. The log is read before each click, and for a few seconds before the clicks begin
# again: a click that came after the scene would land on it, as one meant for the game-over card opened the chest on
# the terrace, whose button is in the same place, when a busy machine took a while to leave the game.
click_until_load() {
    local log=$1 scene=$2 before=$3 place
    shift 3
    for _ in $(seq 200); do
        for place in "$@"; do
            [ "$(loads "$log" "$scene")" -gt "$before" ] && return
            kill -0 "$game" 2>/dev/null || { echo "the game ended before $scene: $(tail -3 "$log")"; return 1; }
            click "$place"
            sleep 1
        done
        for _ in $(seq 10); do
            [ "$(loads "$log" "$scene")" -gt "$before" ] && return
            sleep 0.5
        done
    done
    echo "the game did not come to $scene"
    return 1
}

# "R G B" of a point of the window, read from the display's framebuffer, an XWD image.
frame=$FRAMEBUFFER/Xvfb_screen0
word() { od -An -tu1 -j "$1" -N4 "$frame" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }'; }
pixel() {
    local x y left top start
    read -r x y <<<"$1"
    # Where the window's inside is on the screen; xdotool's answer counts the title bar of the frame in it.
    left=$(xwininfo -id "$window" 2>/dev/null | awk '/Absolute upper-left X/ { print $NF }')
    top=$(xwininfo -id "$window" 2>/dev/null | awk '/Absolute upper-left Y/ { print $NF }')
    start=$(($(word 0) + $(word 76) * 12 + (top + y) * $(word 48) + (left + x) * 4))
    od -An -tu1 -j "$start" -N3 "$frame" | awk '{ print $3, $2, $1 }'
}
# A strong colour: not the page's white, its dark outline or a grey.
is_coloured() {
    awk '{ high = $1 > $2 ? $1 : $2; high = high > $3 ? high : $3; low = $1 < $2 ? $1 : $2; low = low < $3 ? low : $3
           exit !(high - low > 60) }' <<<"$(pixel "$1")"
}
# A mole's face in its hole, brown or golden, from the point where it stands up; an empty hole is dark, and the
# mole that takes points away is blue.
is_mole() { awk '{ exit !($1 > 200 && $2 > 180 && $3 < 190 && $1 > $3 + 50) }' <<<"$(pixel "$1")"; }
# The cream of a card over the holes.
is_card() { awk '{ exit !($1 > 240 && $3 > 200) }' <<<"$(pixel "$1")"; }
# A press held over a few frames, so that a busy game sees the finger down before it lifts.
hold() {
    local x y
    read -r x y <<<"$1"
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1 2>/dev/null || return 0
    sleep 0.3
    xdotool mouseup 1 2>/dev/null || true
}
# A press, a slow stroke in small steps and a release, from one place to the other.
stroke() {
    local x y to_x to_y step
    read -r x y <<<"$1"
    read -r to_x to_y <<<"$2"
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1 2>/dev/null || return 0
    for step in $(seq 1 12); do
        xdotool mousemove --window "$window" $((x + (to_x - x) * step / 12)) $((y + (to_y - y) * step / 12)) \
            2>/dev/null || true
        sleep 0.05
    done
    xdotool mouseup 1 2>/dev/null || true
    sleep 0.2
}

openbox >"$folder/openbox.log" 2>&1 &
manager=$!
trap 'kill -9 $game $manager 2>/dev/null || true' EXIT

# Where the buttons are, from a rehearsal under the driver.
mkdir "$folder/rehearsal"
looks=$(drive "$folder/rehearsal" <<'END'
include steps/new-game.play
look
tap MiniGameBtn
until window 3009
wait 1
look
tap MoleBtn
until visible GameStartWin
look
tap StartBtn
until visible Wink_Mole
look
tap Diglett4
until visible GameOverWin within 60
look
tap GameOverWin/CloseBtn
until visible ClearingWin
wait 2
look
tap ClearingWin/CloseBtn
until visible GameStartWin
tap GameStartWin/CloseBtn
until state Terrace
tap PaintBtnRef
until window 3912
wait 1
look
tap MainPage/Button
until state Terrace
tap MiniGameBtn
until window 3009
drag 500,600 100,600
drag 500,600 100,600
until visible BubbleBtn
look
drag 100,600 500,600
drag 100,600 500,600
until visible LinkBtn
tap LinkBtn
until visible GameStartWin
tap StartBtn
wait 2
look
tap PauseBtn
until visible ExitGameWin
look
END
)
terrace=$(nth_look "$looks" 1)
paint_button=$(place "$terrace" PaintBtnRef)
mini_games=$(place "$terrace" MiniGameBtn)
mole=$(place "$(nth_look "$looks" 2)" MoleBtn)
start_card=$(nth_look "$looks" 3)
start_button=$(place "$start_card" StartBtn)
start_close=$(place "$start_card" CloseBtn)
holes=()
for hole in 0 1 2 3 4 5 6 8; do holes+=("$(place "$(nth_look "$looks" 4)" Diglett$hole)"); done
over_close=$(place "$(nth_look "$looks" 5)" CloseBtn)
clearing_close=$(place "$(nth_look "$looks" 6)" CloseBtn)
first_page=$(place "$(nth_look "$looks" 7)" 500000)
bubble=$(place "$(nth_look "$looks" 8)" BubbleBtn)
link=$(place "$(nth_look "$looks" 2)" LinkBtn)
# The guided pair of the link game: the first two tiles, side by side in the top row of fruit.
link_board=$(nth_look "$looks" 9)
pair_tiles=("$(nth_place "$link_board" Item/Btn 1)" "$(nth_place "$link_board" Item/Btn 2)")
pause_button=$(place "$link_board" PauseBtn)
quit_button=$(place "$(nth_look "$looks" 10)" QuitBtn)
# The fish's tail on the first page, above where the guiding hand points, and strokes across it, as the driver's
# colouring takes them.
tail="198 233"
blank="160 220"
tail_strokes=("148 249|166 231" "148 249|210 213" "148 249|210 288" "166 231|210 263")

data=$folder/game
drive "$data" <<<'include steps/new-game.play'
start "$data"
[ "$(loads "$data.log" Terrace)" -gt 0 ] || click_until_load "$data.log" Terrace 0

# The round starts from its card, and ends by the game-over card, the payout and the start card again, with the
# revive button left alone so that the round is not bought again.
end_round() {
    local terraces
    terraces=$(loads "$data.log" Terrace)
    click_until_load "$data.log" Terrace "$terraces" "$over_close" "$clearing_close" "$start_close"
}
# The start card may come late on a busy machine: its button is clicked until the game's log says that the round has
# started.
start_round() {
    local started="native startLevel level_$1" before
    before=$(grep -c "$started" "$data.log" || true)
    for _ in $(seq 60); do
        click "$start_button"
        sleep 1
        [ "$(grep -c "$started" "$data.log" || true)" -gt "$before" ] && return
    done
    echo "the $1 round did not start"
    return 1
}

if [[ $rounds == *" mole "* ]]; then
    click_until_load "$data.log" MiniGameMole 0 "$mini_games" "$mole"
    # Only a mole whose face shows is hit: the first is the guided one in the middle, and the blue one that takes
    # points away is left alone, as are the holes once the game-over card covers them. The hole by the revive button
    # is not hit, in case the card comes up under the press. After 40 seconds the moles are let go, and the round ends.
    start_round mole
    hitting=$((SECONDS + 40))
    while [ "$SECONDS" -lt "$hitting" ]; do
        over=false
        for hole in "${holes[@]}"; do
            read -r x y <<<"$hole"
            face="$x $((y + 30))"
            if is_card "$face"; then
                over=true
                break
            fi
            is_mole "$face" && hold "$hole"
        done
        $over && break
    done
    end_round
fi

if [[ $rounds == *" link "* ]]; then
    # The mini-game window opens on the page where it was left: the first, which holds the link game.
    click_until_load "$data.log" MiniGameLink 0 "$mini_games" "$link"
    start_round link
    # The guide lets only its pair be pressed; joined, the pair scores and the clock starts.
    for tile in "${pair_tiles[@]}"; do
        hold "$tile"
        sleep 0.5
    done
    sleep 2
    terraces=$(loads "$data.log" Terrace)
    click_until_load "$data.log" Terrace "$terraces" "$pause_button" "$quit_button"
fi

if [[ $rounds == *" bubble "* ]]; then
    # The mini-game window opens on the page where it was left; its third page holds the bubble shooter.
    for _ in $(seq 20); do
        [ "$(loads "$data.log" MiniGameBubble)" -gt 0 ] && break
        click "$mini_games"
        sleep 1.5
        stroke "250 300" "50 300"
        sleep 1
        stroke "250 300" "50 300"
        sleep 1
        click "$bubble"
        sleep 3
    done
    [ "$(loads "$data.log" MiniGameBubble)" -gt 0 ] || { echo "the game did not come to MiniGameBubble"; exit 1; }
    start_round bubble
    # Shots up the board, to either side and off the walls.
    for _ in $(seq 5); do
        for aim in "80 339" "60 250" "160 200" "260 250" "240 339"; do
            hold "$aim"
            sleep 1
        done
    done
    end_round
fi

if [[ $rounds == *" colour "* ]]; then
    click_until_load "$data.log" Paint 0 "$paint_button"
    # The page is open when its canvas shows white; its first part fades in after a while.
    for _ in $(seq 60); do
        [ "$(pixel "$blank")" = "255 255 255" ] && break
        click "$first_page"
        sleep 1
    done
    sleep 5
    is_coloured "$tail" && { echo "the tail is coloured before it is painted: $(pixel "$tail")"; exit 1; }
    for _ in $(seq 20); do
        for line in "${tail_strokes[@]}"; do stroke "${line%|*}" "${line#*|}"; done
        sleep 1
        is_coloured "$tail" && break
    done
    is_coloured "$tail" || { echo "the tail was not coloured: $(pixel "$tail")"; exit 1; }
fi

# What is wrong with the window's picture, if anything: the room should be drawn whole in the middle, as large as
# fits, with black bars beside or above it.
wrong_picture() {
    local width height view_width view_height left top corner bar bars=()
    # As large as the screen and the window manager let it be.
    width=$(xwininfo -id "$window" | awk '/Width:/ { print $NF }')
    height=$(xwininfo -id "$window" | awk '/Height:/ { print $NF }')
    view_height=$((height < width * 1136 / 640 ? height : width * 1136 / 640))
    view_width=$((view_height * 640 / 1136))
    left=$(((width - view_width) / 2)) top=$(((height - view_height) / 2))
    for corner in "$((left + 8)) $((top + 8))" "$((left + view_width - 9)) $((top + 8))" \
        "$((left + 8)) $((top + view_height - 9))" "$((left + view_width - 9)) $((top + view_height - 9))"; do
        case $(pixel "$corner") in
            "0 0 0" | "255 255 255") echo "the room is not drawn at $corner: $(pixel "$corner")"; return ;;
        esac
    done
    [ "$left" -gt 4 ] && bars+=("2 $((height / 2))" "$((width - 3)) $((height / 2))")
    [ "$top" -gt 4 ] && bars+=("$((width / 2)) 2" "$((width / 2)) $((height - 3))")
    for bar in "${bars[@]}"; do
        [ "$(pixel "$bar")" = "0 0 0" ] || { echo "the bar at $bar is $(pixel "$bar")"; return; }
    done
}

if [[ $rounds == *" resize "* ]]; then
    # Resizes in quick turns, every other one much smaller, a few frames apart: the game draws on through them.
    for turn in $(seq 40); do
        if [ $((turn % 2)) = 0 ]; then size="250 450"; else size="700 800"; fi
        xdotool windowsize "$window" $size
        sleep 0.$((1 + RANDOM % 3))
    done
    kill -0 "$game" 2>/dev/null || { echo "the game ended as its window was resized: $(tail -3 "$data.log")"; exit 1; }
    # Each time the room is drawn whole in the middle, as large as fits, and the bars beside or above it are black. A
    # busy machine may draw the new size late: a picture that is still wrong after half a minute fails.
    for size in "600 568" "320 800" "333 601" "700 420" "320 568"; do
        xdotool windowsize --sync "$window" $size
        for _ in $(seq 30); do
            sleep 1
            wrong=$(wrong_picture)
            [ -z "$wrong" ] && break
        done
        [ -z "$wrong" ] || { echo "at $size $wrong"; exit 1; }
    done
fi

wmctrl -i -c "$window"
wait "$game" || { echo "the game did not end well when its window was closed"; exit 1; }
# Each round played was started by its card and played out to the end; the mole round, whose guided mole always
# pays and in which no blue one was hit, kept its score.
for round in mole bubble; do
    [[ $rounds == *" $round "* ]] || continue
    for line in "startLevel level_$round" "finishLevel level_$round"; do
        grep -q "native $line" "$data.log" || { echo "the game's log has no $line"; exit 1; }
    done
done
# The link round, left before its end, kept the score of the pair that the mouse joined.
if [[ $rounds == *" link "* ]]; then
    for line in "startLevel level_link" "failLevel level_link"; do
        grep -q "native $line" "$data.log" || { echo "the game's log has no $line"; exit 1; }
    done
    drive "$data" <<<'expect pref MiniGameManager.Info has "<ID>5</ID><PropNum>1</PropNum><TopScore>40<"'
fi
if [[ $rounds == *" mole "* ]]; then
    drive "$data" <<'END'
expect pref MiniGameManager.Info has "<ID>1</ID><PropNum>1</PropNum><TopScore>"
expect not pref MiniGameManager.Info has "<ID>1</ID><PropNum>1</PropNum><TopScore>0<"
END
fi
