#!/usr/bin/env bash
# Plays a prepared mid-game save in the real window on a virtual display and writes the four
# pictures of docs/screenshots/: the board with a drag under way, the discovery panel, the shop and a
# rewarded video. Needs Xvfb, xdotool, sqlite3 and python3; uses build/idle-armory unless $GAME is set.
set -euo pipefail
cd "$(dirname "$0")/.."
GAME=${GAME:-build/idle-armory}
OUT=${OUT:-docs/screenshots}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$OUT"

. scripts/window_driver.sh

# A finished tutorial, a full top row of weapons up to tier 10 and two equal weapons to merge.
save() {
  local entries=(TutorialStep:int:9 KeeperSaveExist:int:1 TotalCoins:string:48250 TotalGems:int:35
    LastUnlockedMinion:int:9 AllMinionsCount:int:11) i=0
  for pair in 0:9 1:9 2:8 3:6 4:7 5:5 6:3 8:4 9:2 11:1 10:8; do
    entries+=("AllMinionsIndexes$i:int:${pair##*:}" "AllMinionsCellsIndexes$i:int:${pair%%:*}")
    i=$((i + 1))
  done
  save_store "$1" "${entries[@]}"
}

# Canvas centres of named objects, from the UI dump of a short headless run of the same save.
save "$work/probe"
"$GAME" --headless --seconds 5 --data-dir "$work/probe" --dump-ui "$work/ui.json" > /dev/null 2>&1
centre() { centre_in "$work/ui.json" "$1"; }
read -r c0x c0y <<< "$(centre Cell_0)"
read -r c1x c1y <<< "$(centre Cell_1)"
read -r c2x c2y <<< "$(centre Cell_2)"
read -r c10x c10y <<< "$(centre Cell_10)"
read -r shopx shopy <<< "$(centre BottomElements/ShopButton)"
read -r watchx watchy <<< "$(centre LockedCell_0/WatchButton)"

start_display
play() {  # a fresh copy of the save in the window
  play_window save 14 --region US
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
echo "Screenshots written to $OUT"
