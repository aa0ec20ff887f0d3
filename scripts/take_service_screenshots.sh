#!/usr/bin/env bash
# Plays prepared saves in the real window on a virtual display and writes the player services'
# pictures to docs/screenshots/: the consent dialog, the settings with their privacy and feedback
# entries, the privacy notice, the rate box and panel, the sharing box, the share panel, the share
# sheet and the share reward. Needs Xvfb, xdotool, sqlite3 and python3; uses build/idle-armory
# unless $GAME is set.
set -euo pipefail
cd "$(dirname "$0")/.."
GAME=${GAME:-build/idle-armory}
OUT=${OUT:-docs/screenshots}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$OUT"
. scripts/window_driver.sh

base=(TutorialStep:int:9 KeeperSaveExist:int:1 TotalCoins:string:48250 TotalGems:int:35 UserConsent:int:1
  FirstVornakStart:int:1 LockedCell_0_Videos:int:50 LockedCell_1_Videos:int:50 LockedCell_2_Videos:int:50
  LockedCell_3_Videos:int:50)
fresh() { mkdir -p "$1"; }
past_tutorial() { save_store "$1" "${base[@]}" LastUnlockedMinion:int:9; }
# A full board: two weapons of tier $2 in cells 0 and 1 (their merge reaches a milestone), two of
# tier 2 in cells 2 and 3 (their merge frees cell 2 for the box), lower tiers everywhere else.
full_board() {
  local dir=$1 tier=$2 entries=("${base[@]}" "LastUnlockedMinion:int:$2" AllMinionsCount:int:16) c t
  for c in $(seq 0 15); do
    case $c in 0 | 1) t=$tier ;; 2 | 3) t=2 ;; *) t=$(((c % 2) * 3)) ;; esac
    entries+=("AllMinionsIndexes$c:int:$t" "AllMinionsCellsIndexes$c:int:$c")
  done
  save_store "$dir" "${entries[@]}"
}
rate_board() { full_board "$1" 4; }
share_board() { full_board "$1" 6; }

# Canvas centres, from the UI dump of a short headless run.
past_tutorial "$work/probe"
"$GAME" --headless --seconds 3 --region US --data-dir "$work/probe" --dump-ui "$work/ui.json" > /dev/null 2>&1
centre() { centre_in "$work/ui.json" "$1"; }
read -r c0x c0y <<< "$(centre Cell_0)"
read -r c1x c1y <<< "$(centre Cell_1)"
read -r c2x c2y <<< "$(centre Cell_2)"
read -r c3x c3y <<< "$(centre Cell_3)"
read -r setx sety <<< "$(centre TopBar/SettingsButton)"
read -r privx privy <<< "$(centre SettingsPanel/Window/PrivacyButton)"
read -r sharex sharey <<< "$(centre SharePanel/Window/ShareButton)"
# The share sheet is built when it opens: its buttons sit where its layout puts them.
savex=220 savey=330 closex=360 closey=240

# A loopback web server stands in for the connectivity probe's address.
probe_port=$((20000 + RANDOM % 20000))
python3 -m http.server --bind 127.0.0.1 "$probe_port" --directory "$work" > "$work/probe.log" 2>&1 &
export IDLE_ARMORY_CONNECTIVITY_PROBE_URL="http://127.0.0.1:$probe_port/"
export XDG_PICTURES_DIR="$work/pictures"
start_display

# Inside the consent region the dialog comes one second into the start.
LANG=de_DE.UTF-8 play_window fresh 6 --region DE
sleep 3
shot consent.png
end_game

# A German-speaking player outside the region: the privacy notice in German, from the settings.
LANG=de_DE.UTF-8 play_window past_tutorial 12 --region US
sleep 4
tap "$setx" "$sety"
sleep 1
shot settings_entries.png
tap "$privx" "$privy"
sleep 1
shot privacy_notice.png
end_game

# Tier index 5 is a rate milestone: the box is due 30 s after the discovery panel closes.
play_window rate_board 75 --region US
sleep 4
drag "$c0x" "$c0y" "$c1x" "$c1y"
xdotool mouseup 1
sleep 2
xdotool key Escape
sleep 33
drag "$c2x" "$c2y" "$c3x" "$c3y"
xdotool mouseup 1
sleep 1.5
shot rate_box.png
tap "$c2x" "$c2y"
sleep 1.8
shot rate.png
end_game

# Tier index 7 drops the sharing box 8 s after the discovery panel closes, once the probe answers.
play_window share_board 60 --region US
sleep 4
drag "$c0x" "$c0y" "$c1x" "$c1y"
xdotool mouseup 1
sleep 2
xdotool key Escape
sleep 12
drag "$c2x" "$c2y" "$c3x" "$c3y"
xdotool mouseup 1
sleep 1.5
shot share_box.png
tap "$c2x" "$c2y"
sleep 2
shot share.png
tap "$sharex" "$sharey"
sleep 0.8
tap "$savex" "$savey"
sleep 0.8
shot share_sheet.png
tap "$closex" "$closey"
sleep 5
shot share_reward.png
end_game
echo "Screenshots written to $OUT"
