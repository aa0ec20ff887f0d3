#!/usr/bin/env bash
# Plays a prepared mid-game save in the real window on a virtual display and writes the pictures of
# docs/screenshots/: the board with a drag under way, the discovery panel, the shop, a rewarded video,
# the question when it is closed early and the opened cell it pays for, the sell slot's question, the
# settings, the tablet layout and the tutorial. Needs Xvfb, xdotool, sqlite3 and python3; uses build/idle-armory unless $GAME is set.
set -euo pipefail
cd "$(dirname "$0")/.."
GAME=${GAME:-build/idle-armory}
OUT=${OUT:-docs/screenshots}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$OUT"

# A finished tutorial, a full top row of weapons up to tier 10 and two equal weapons to merge.
save() {
  local dir=$1 q i=0
  mkdir -p "$dir"
  q="CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, value); INSERT INTO prefs VALUES('TutorialStep','int',9),"
  q+="('KeeperSaveExist','int',1),('TotalCoins','string','48250'),('TotalGems','int',35),('LastUnlockedMinion','int',9),"
  q+="('AllMinionsCount','int',11)"
  for pair in 0:9 1:9 2:8 3:6 4:7 5:5 6:3 8:4 9:2 11:1 10:8; do
    q+=",('AllMinionsIndexes$i','int',${pair##*:}),('AllMinionsCellsIndexes$i','int',${pair%%:*})"
    i=$((i + 1))
  done
  sqlite3 "$dir/prefs.sqlite3" "$q;"
}

# Canvas centres of named objects, from the UI dump of a short headless run of the same save.
save "$work/probe"
"$GAME" --headless --seconds 5 --data-dir "$work/probe" --dump-ui "$work/ui.json" > /dev/null 2>&1
centre() {
  python3 - "$work/ui.json" "$1" <<'PY'
import json, sys
for row in json.load(open(sys.argv[1])):
    if row["path"].endswith("/" + sys.argv[2]) and row["active"]:
        x, y, w, h = row["rect"]
        print(round(x + w / 2), round(y + h / 2))
        break
PY
}
read -r c0x c0y <<< "$(centre Cell_0)"
read -r c1x c1y <<< "$(centre Cell_1)"
read -r c2x c2y <<< "$(centre Cell_2)"
read -r c10x c10y <<< "$(centre Cell_10)"
read -r shopx shopy <<< "$(centre BottomElements/ShopButton)"
read -r watchx watchy <<< "$(centre LockedCell_0/WatchButton)"
read -r sellx selly <<< "$(centre BottomElements/SellSlot)"
read -r setx sety <<< "$(centre SettingsButton)"

# A screen tall enough for a window of the canvas' own 720 x 1280 pixels.
# Xvfb picks a free display itself: other runs may hold one.
Xvfb -displayfd 3 -screen 0 800x1440x24 -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$work/display")
CW=720  # the canvas width: 720 on a phone, 960 on a tablet
window_points() {  # canvas x y -> screen x y
  python3 -c "
s=min($W/$CW,$H/1280); ox=($W-$CW*s)/2; oy=($H-1280*s)/2
print(int($X+ox+$1*s), int($Y+oy+(1280-$2)*s))"
}
press_at() { read -r px py <<< "$(window_points "$1" "$2")"; xdotool mousemove "$px" "$py"; sleep 0.1; xdotool mousedown 1; }
move_to() { read -r px py <<< "$(window_points "$1" "$2")"; xdotool mousemove "$px" "$py"; sleep 0.04; }
tap() { press_at "$1" "$2"; xdotool mouseup 1; }
drag() {  # from x0 y0 to x1 y1 in steps, a share (of 12) of the way
  local steps=${5:-12}
  press_at "$1" "$2"
  for i in $(seq 1 "$steps"); do move_to $(($1 + ($3 - $1) * i / 12)) $(($2 + ($4 - $2) * i / 12)); done
}
shot() {  # F12 writes screenshot-<time>.png in the data folder; keep the newest as $1
  xdotool key F12
  sleep 0.5
  cp "$(ls -t "$data"/screenshot-*.png | head -1)" "$OUT/$1"
}
done_with_game() {  # the pictures are taken: the game need not run out its time
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
}
play() {  # a fresh copy of the save in the window; more arguments go to the game
  data=$work/data-$1
  rm -rf "$data"
  if [ "$1" = tutorial ]; then mkdir -p "$data"; else save "$data"; fi
  shift
  "$GAME" --seconds 40 --data-dir "$data" "$@" > "$work/game.log" 2>&1 &
  game=$!
  for _ in $(seq 50); do win=$(xdotool search --name '^Idle Armory$' 2>/dev/null | head -1 || true); [ -n "$win" ] && break; sleep 0.2; done
  eval "$(xdotool getwindowgeometry --shell "$win")"
  W=$WIDTH H=$HEIGHT
  sleep 4
}

play board
drag "$c2x" "$c2y" "$c10x" "$c10y" 8
sleep 0.4
shot board.png
move_to "$c2x" "$c2y"  # back where it came from: no merge in this picture
xdotool mouseup 1
drag "$c0x" "$c0y" "$c1x" "$c1y"
xdotool mouseup 1
sleep 2.5
shot discovery.png
done_with_game

play shop
tap "$shopx" "$shopy"
sleep 1.5
shot shop.png
xdotool key Escape
sleep 1
tap "$watchx" "$watchy"
sleep 2
shot rewarded_video.png
tap $((CW - 70)) 1210
sleep 0.5
shot forfeit.png
tap $((CW / 2 - 135)) 530  # keep watching to the end
sleep 5
tap $((CW - 70)) 1210
sleep 1.2
shot unlocked.png
done_with_game

play sell
sleep 4  # the banner is up and has raised the bottom row by 90
drag "$c0x" "$c0y" "$sellx" $((selly + 90))
xdotool mouseup 1
sleep 0.8
shot sell.png
done_with_game

play settings
tap "$setx" "$sety"
sleep 1
shot settings.png
done_with_game

play tutorial
tap 360 460  # the welcome's NEXT
sleep 2.2
shot tutorial.png
done_with_game

CW=960
play tablet --device tablet
sleep 7  # the banner is up
shot tablet.png
done_with_game
echo "Screenshots written to $OUT"
