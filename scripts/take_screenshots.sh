#!/usr/bin/env bash
# Plays prepared mid-game saves in the real window on a virtual display and writes the pictures of
# docs/screenshots/: the board with a drag under way, the discovery panel, the shop, a rewarded video,
# the tickets panels, the magnet with its offer, the event boxes and their panels, the round booster.
# Needs Xvfb, xdotool, sqlite3 and python3; uses build/idle-armory unless $GAME is set. $SHOTS picks
# the plays (default: all of them), for example SHOTS="tickets boxes".
set -euo pipefail
cd "$(dirname "$0")/.."
GAME=${GAME:-build/idle-armory}
OUT=${OUT:-docs/screenshots}
SHOTS=${SHOTS:-board shop tickets boxes golden round}
want() { [[ " $SHOTS " == *" $1 "* ]]; }
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$OUT"

# A finished tutorial, a full top row of weapons up to tier 10 and two equal weapons to merge.
# $BOARD (cell:tier pairs) replaces the weapons, $EXTRA adds rows to the store.
DEFAULT_BOARD="0:9 1:9 2:8 3:6 4:7 5:5 6:3 8:4 9:2 11:1 10:8"
BOARD=$DEFAULT_BOARD EXTRA="" LAST=9
save() {
  local dir=$1 q i=0 pair
  mkdir -p "$dir"
  q="CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, value); INSERT INTO prefs VALUES('TutorialStep','int',9),"
  q+="('KeeperSaveExist','int',1),('TotalCoins','string','48250'),('TotalGems','int',35),('LastUnlockedMinion','int',$LAST),"
  q+="('AllMinionsCount','int',$(wc -w <<< "$BOARD"))$EXTRA"
  for pair in $BOARD; do
    q+=",('AllMinionsIndexes$i','int',${pair##*:}),('AllMinionsCellsIndexes$i','int',${pair%%:*})"
    i=$((i + 1))
  done
  sqlite3 "$dir/prefs.sqlite3" "$q;"
}

# Canvas centres of named objects, from the UI dump of a short headless run of the same save.
save "$work/probe"
"$GAME" --headless --seconds 5 --data-dir "$work/probe" --dump-ui "$work/ui.json" > /dev/null 2>&1
centre() {  # name [any]: "any" also takes an object that is hidden in the probe
  python3 - "$work/ui.json" "$1" "${2:-}" <<'PY'
import json, sys
for row in json.load(open(sys.argv[1])):
    if row["path"].endswith("/" + sys.argv[2]) and (row["active"] or sys.argv[3] == "any"):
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
read -r ticketsx ticketsy <<< "$(centre BottomElements/TicketsButton)"
read -r claimx claimy <<< "$(centre TicketsPanel/Window/ClaimTicketButton any)"
read -r usex usey <<< "$(centre TicketsPanel/Window/UseTicketsButton any)"
read -r nicex nicey <<< "$(centre WatchedPanelResult/Window/NiceButton any)"
read -r c7x c7y <<< "$(centre Cell_7)"
read -r c8x c8y <<< "$(centre Cell_8)"
read -r roundx roundy <<< "$(centre RoundBoosterOffer/WatchButton any)"

# A screen tall enough for a window of the canvas' own 720 x 1280 pixels.
Xvfb :97 -screen 0 800x1440x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
sleep 1
export DISPLAY=:97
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
shot() {  # F12 writes screenshot-<time>.png in the data folder; keep the newest as $1
  xdotool key F12
  sleep 0.5
  cp "$(ls -t "$data"/screenshot-*.png | head -1)" "$OUT/$1"
}
play() {  # name [seconds [options]]: a fresh copy of the save in the window
  data=$work/data-$1
  rm -rf "$data"
  save "$data"
  # shellcheck disable=SC2086
  "$GAME" --seconds "${2:-14}" --data-dir "$data" ${3:-} > "$work/game.log" 2>&1 &
  game=$!
  for _ in $(seq 50); do win=$(xdotool search --name '^Idle Armory$' 2>/dev/null | head -1 || true); [ -n "$win" ] && break; sleep 0.2; done
  eval "$(xdotool getwindowgeometry --shell "$win")"
  W=$WIDTH H=$HEIGHT
  sleep 4
}

if want board; then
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
fi

if want shop; then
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
fi

# The tickets panel, the panel that counts a grant in, the boosters panel; then a saved magnet at
# work on pairs, with the offer to extend it as it nears its end.
LAST=20  # every tier below is known: no discovery panel in the pictures that follow
if want tickets; then
BOARD="0:9 1:9 2:8 3:8 4:7 5:5 6:3 8:4 9:2 11:1 10:7" EXTRA=",('TicketsCount','int',3),('MagnetTimer','float',44)"
play tickets 30
tap "$ticketsx" "$ticketsy"
sleep 1
shot tickets_panel.png
tap "$claimx" "$claimy"
sleep 1.2
shot tickets_claim.png
tap "$nicex" "$nicey"
sleep 2.5
tap "$ticketsx" "$ticketsy"
sleep 0.8
tap "$usex" "$usey"
sleep 1
shot ticket_boosters.png
xdotool key Escape
sleep 12
shot magnet_offer.png
wait "$game"
fi

# A full board: the drop timer fills the last cell, and the merge that frees cell 7 makes room for the
# weapon box that is due; the free first box, then a golden one.
FULL_BOARD="0:9 1:10 2:8 3:6 4:11 5:5 6:3 7:4 8:4 9:2 10:12 11:1 12:13 13:14 14:15"
if want boxes; then
BOARD=$FULL_BOARD EXTRA=",('LockedCell_0_Videos','int',50),('LockedCell_1_Videos','int',50),('LockedCell_2_Videos','int',50),('LockedCell_3_Videos','int',50)"
play boxes 45
sleep 28
drag "$c7x" "$c7y" "$c8x" "$c8y"
xdotool mouseup 1
sleep 3
shot event_box.png
tap "$c7x" "$c7y"
sleep 1.2
shot weapon_box_panel.png
wait "$game"
fi

if want golden; then
BOARD=$FULL_BOARD EXTRA=",('LockedCell_0_Videos','int',50),('LockedCell_1_Videos','int',50),('LockedCell_2_Videos','int',50),('LockedCell_3_Videos','int',50),('WeaponBoxUsedBefore','int',1),('NormalWeaponsDroppedCount','int',2)"
play golden 45
sleep 28
drag "$c7x" "$c7y" "$c8x" "$c8y"
xdotool mouseup 1
sleep 3
tap "$c7x" "$c7y"
sleep 1.2
shot golden_box_panel.png
wait "$game"
fi

# The simplified version's first round booster offer, 40 s after its spawner starts.
if want round; then
BOARD=$DEFAULT_BOARD EXTRA=""
play round 50 --simple
sleep 41
shot round_booster.png
wait "$game"
fi
echo "Screenshots written to $OUT"
