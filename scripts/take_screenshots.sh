#!/usr/bin/env bash
# Plays a prepared mid-game save in the real window on a virtual display and writes the pictures of
# docs/screenshots/: the board with a drag under way, the discovery panel, the shop, a rewarded video,
# the upgrades panel, the level-up panel, the welcome-back panel, double production, the prestige
# tabs and the prestige result. Needs Xvfb, xdotool, sqlite3 and python3; uses build/idle-armory unless $GAME is set.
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
read -r upgx upgy <<< "$(centre BottomElements/UpgradesButton)"
read -r levelx levely <<< "$(centre Hud/LevelsOnMainScreen)"
read -r x2x x2y <<< "$(centre DoubleCoinsProductionButton/Button)"
read -r prestigex prestigey <<< "$(centre Hud/PrestigeButton)"

# A screen tall enough for a window of the canvas' own 720 x 1280 pixels.
# Xvfb picks a free display number itself, so runs side by side do not collide.
Xvfb -displayfd 3 -screen 0 800x1440x24 -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$work/display")
window_points() {  # canvas x y -> screen x y
  python3 -c "
s=min($W/720,$H/1280); ox=($W-720*s)/2; oy=($H-1280*s)/2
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
pictures() { find "$data" -maxdepth 1 -name 'screenshot-*.png' | wc -l; }
shot() {  # F12 writes screenshot-<time>.png in the data folder; wait for the new one, keep it as $1
  local before
  before=$(pictures)
  xdotool key F12
  for _ in $(seq 50); do
    [ "$(pictures)" -gt "$before" ] && break
    sleep 0.1
  done
  [ "$(pictures)" -gt "$before" ] || { echo "no picture for $1" >&2; exit 1; }
  sleep 0.3
  cp "$(ls -t "$data"/screenshot-*.png | head -1)" "$OUT/$1"
}
play() {  # a fresh copy of the save in the window, with optional extra SQL
  data=$work/data-$1
  rm -rf "$data"
  save "$data"
  [ -n "${2:-}" ] && sqlite3 "$data/prefs.sqlite3" "$2"
  "$GAME" --seconds 24 --data-dir "$data" > "$work/game.log" 2>&1 &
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
wait "$game"

play shop
tap "$shopx" "$shopy"
sleep 1.5
shot shop.png
xdotool key Escape
sleep 1
tap "$watchx" "$watchy"
sleep 2
shot rewarded_video.png
wait "$game"
play upgrades
tap "$upgx" "$upgy"
sleep 1.5
shot upgrades.png
wait "$game"

# One coin short of level 2: the first production fills the bar.
play level_up "INSERT INTO prefs VALUES('CurrLevel','int',1),('CurrLevelPoints','string','22499')"
tap "$levelx" "$levely"
sleep 1.5
shot level_up.png
wait "$game"
# Two hours away: the welcome-back panel (the stored leaving time is the local-time form of the store).
quit=$(python3 -c "import time; print((((int(time.time()) - 7200) * 10**7 + 621355968000000000) | (1 << 63)) - (1 << 64))")
play welcome_back "INSERT INTO prefs VALUES('QuitTime','string','$quit')"
sleep 1.5
shot welcome_back.png
wait "$game"

play double_production
tap "$x2x" "$x2y"
sleep 1.5
shot double_production.png
wait "$game"

# The prestige panel's two tabs, then a destroy and its result screen (panel layout in canvas units).
play prestige "INSERT INTO prefs VALUES('TotalGold','int',1240),('TotalStars','int',1)"
tap "$prestigex" "$prestigey"
sleep 1.5
shot prestige.png
tap 360 1015
sleep 1
shot tanks.png
tap 165 1015
sleep 0.5
tap 360 445
sleep 1
tap 225 460
sleep 1.5
shot prestige_result.png
wait "$game"
echo "Screenshots written to $OUT"
