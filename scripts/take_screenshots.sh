#!/usr/bin/env bash
# Plays a prepared mid-game save in the real window on a virtual display and writes the pictures of
# docs/screenshots/: the board with a drag under way, the discovery panel, the shop, a rewarded video,
# the upgrades, the coins-for-a-video offer, the simplified version, a level-up, the question when it
# is closed early and the opened cell it pays for, the sell slot's question, the settings, the
# tutorial and its closing panel, the rewards a returning player meets, the collection, the tablet layout, the tickets
# panels, a purchase the tickets do not cover, the magnet with its offer, the event boxes and their panels, the round booster, a save that
# cannot be written, a save from a newer version, a damaged save played from its backup, a full disk, the welcome-back panel, double production, the disco box, the prestige tabs, the premium
# prestige and the result, the statistics after a day of the bot's play, a save code's export, import question
# and refusal,
# and against the local promotion server the "More games" cards, the promotion
# video and picture. Needs Xvfb, xdotool, sqlite3, setpriv (as root) and python3; uses
# build/idle-armory and build/idle-armory-promo-server unless $GAME and $SERVER are set.
set -euo pipefail
# $SHOTS picks plays of the tickets and boxes part by name (default: all), for example SHOTS="tickets boxes".
want() { [[ -z "${SHOTS:-}" || " $SHOTS " == *" $1 "* ]]; }
cd "$(dirname "$0")/.."
GAME=${GAME:-build/idle-armory}
SERVER=${SERVER:-build/idle-armory-promo-server}
OUT=${OUT:-docs/screenshots}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$OUT"
. scripts/window_driver.sh

# A finished tutorial, a full top row of weapons up to tier 10 and two equal weapons to merge.
# $BOARD (cell:tier pairs) replaces the weapons, $LAST the highest tier reached.
DEFAULT_BOARD="0:9 1:9 2:8 3:6 4:7 5:5 6:3 8:4 9:2 11:1 10:8"
BOARD=$DEFAULT_BOARD LAST=9
save() {
  local dir=$1 q i=0 pair
  mkdir -p "$dir"
  q="CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, value); INSERT INTO prefs VALUES('TutorialStep','int',9),"
  q+="('KeeperSaveExist','int',1),('TotalCoins','string','48250'),('TotalGems','int',35),('LastUnlockedMinion','int',$LAST),"
  q+="('AllMinionsCount','int',$(wc -w <<< "$BOARD"))"
  for pair in $BOARD; do
    q+=",('AllMinionsIndexes$i','int',${pair##*:}),('AllMinionsCellsIndexes$i','int',${pair%%:*})"
    i=$((i + 1))
  done
  sqlite3 "$dir/prefs.sqlite3" "$q;"
}

# Canvas centres of named objects, from the UI dump of a short headless run of the same save.
save "$work/probe"
"$GAME" --headless --seconds 5 --region US --data-dir "$work/probe" --dump-ui "$work/ui.json" > /dev/null 2>&1
centre() { centre_in "$work/${work_ui:-ui.json}" "$1"; }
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
read -r doublex doubley <<< "$(centre CoinsUpgradesView/Row_3/BuyButton)"
read -r sellx selly <<< "$(centre BottomElements/SellSlot)"
read -r setx sety <<< "$(centre SettingsButton)"
read -r dailyx dailyy <<< "$(centre FeatureButtons/DailyRewardButton)"
read -r cupsx cupsy <<< "$(centre FeatureButtons/AchievementsButton)"
read -r pickx picky <<< "$(centre FeatureButtons/PickABoxButton)"
read -r boxx boxy <<< "$(centre Game/Box2)"
read -r giftx gifty <<< "$(centre GiftEntry/GiftButton)"
read -r freex freey <<< "$(centre Hud/FreeCoinsButton)"
read -r pinx piny <<< "$(centre PinataParent/Body/PinataImage)"
read -r collx colly <<< "$(centre FeatureButtons/CollectionButton)"
read -r ticketsx ticketsy <<< "$(centre FeatureButtons/TicketsButton)"
read -r claimx claimy <<< "$(centre TicketsPanel/Window/ClaimTicketButton)"
read -r usex usey <<< "$(centre TicketsPanel/Window/UseTicketsButton)"
read -r nicex nicey <<< "$(centre WatchedPanelResult/Window/NiceButton)"
read -r ffx ffy <<< "$(centre SpentTicketsPanel/Window/FastForwardRow/BuyButton)"
read -r c7x c7y <<< "$(centre Cell_7)"
read -r c8x c8y <<< "$(centre Cell_8)"

# The promotion server, and the settings panel's "More games" entry it brings.
promo_server() {  # starts it with the given options; sets $promo_base
  "$SERVER" "$@" > "$work/promo.log" 2>&1 &
  promo=$!
  for _ in $(seq 50); do
    promo_base=$(sed -n 's/^promo_base_url=//p' "$work/promo.log")
    [ -n "$promo_base" ] && break
    sleep 0.1
  done
  export IDLE_ARMORY_PROMO_BASE_URL=$promo_base IDLE_ARMORY_PROMO_APPLE_APP_ID=42
  export IDLE_ARMORY_STORE_PAGE_URL='https://store.example.com/app?id={app_id}'
}
promo_server
save "$work/promo-probe"
"$GAME" --headless --realtime --seconds 3 --data-dir "$work/promo-probe" --dump-ui "$work/promo-ui.json" > /dev/null 2>&1
kill "$promo"; wait "$promo" 2>/dev/null || true
unset IDLE_ARMORY_PROMO_BASE_URL IDLE_ARMORY_PROMO_APPLE_APP_ID IDLE_ARMORY_STORE_PAGE_URL
read -r setx sety <<< "$(work_ui=promo-ui.json centre SettingsButton)"
read -r morex morey <<< "$(work_ui=promo-ui.json centre MoreGamesButton)"

start_display
CW=720
GAME_ARGS=()  # more arguments for the game, such as the device
play() {  # a fresh copy of the save (none for the tutorial) in the window, with optional extra SQL; a
  # launcher may come before the game
  data=$work/data-$1
  rm -rf "$data"
  if [ "$1" = tutorial ]; then mkdir -p "$data"; else save "$data"; fi
  [ -n "${2:-}" ] && sqlite3 "$data/prefs.sqlite3" "$2"
  [ -n "${prepare:-}" ] && $prepare "$data"
  ${launcher:-} "$GAME" --seconds "${RUN_SECONDS:-40}" --data-dir "$data" --region US "${GAME_ARGS[@]}" "${@:3}" > "$work/game.log" 2>&1 &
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
wait "$game"

# The discovery in a game of its own: right after the drag above, the window missed keys now and then.
play discovery
drag "$c0x" "$c0y" "$c1x" "$c1y"
xdotool mouseup 1
sleep 2.5
shot discovery.png
end_game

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
end_game

play sell
sleep 4  # the banner is up and has raised the bottom row by 90
drag "$c0x" "$c0y" "$sellx" $((selly + 90))
xdotool mouseup 1
sleep 0.8
shot sell.png
end_game

play settings
tap "$setx" "$sety"
sleep 1
shot settings.png
end_game

play tutorial
tap 360 460  # the welcome's NEXT
sleep 2.2
shot tutorial.png
sleep 24  # the merge comes by itself 10 s later, its discovery closes and the panel plays its merges
shot tutorial_merge.png
end_game

play upgrades
tap "$upgx" "$upgy"
sleep 1.5
shot upgrades.png
end_game

# The double drop bought up to a price far past the coins: a tap on it brings the coins-for-a-video offer.
play out_of_money "INSERT INTO prefs VALUES('UpgradeDoubledBoxesLevel','int',10)"
tap "$upgx" "$upgy"
sleep 1
tap "$doublex" "$doubley"
sleep 1.5
shot out_of_money.png
end_game

play simplified "INSERT INTO prefs VALUES('StartedBefore','int',1)" --simple
sleep 1
shot simplified.png
end_game

# One coin short of level 2: the first production fills the bar.
play level_up "INSERT INTO prefs VALUES('CurrLevel','int',1),('CurrLevelPoints','string','22499')"
tap "$levelx" "$levely"
sleep 1.5
shot level_up.png
end_game

# The rewards a returning player meets: the daily crate, the cups, the pick-a-box game and the gift.
play daily_reward "INSERT INTO prefs VALUES('DailyRewardCurrentDay','int',2),('DailyRewardMinion0','int',4),('DailyRewardMinion1','int',7)"
sleep 2  # the button shows once the day's reward is checked
tap "$dailyx" "$dailyy"
sleep 1.5
shot daily_reward.png
end_game

play achievements "INSERT INTO prefs VALUES('Achievement_NoviceMerger_Points','int',31),('Achievement_NoviceMerger_LevelsReached','int',1),('Achievement_NoviceMerger_LevelsCollected','int',0),('Achievement_TinySpender_Points','int',60),('Achievement_TinySpender_LevelsReached','int',2),('Achievement_TinySpender_LevelsCollected','int',2),('Achievement_MergeExplorer_Points','int',9)"
tap "$cupsx" "$cupsy"
sleep 1.5
shot achievements.png
end_game

play pick_a_box
tap "$pickx" "$picky"
sleep 1.5
tap "$boxx" "$boxy"
sleep 2
shot pick_a_box.png
end_game

play gift
tap "$shopx" "$shopy"
sleep 1.5
tap "$giftx" "$gifty"
sleep 1.5
shot gift.png
end_game

CW=960
GAME_ARGS=(--device tablet)
play tablet
sleep 7  # the banner is up
shot tablet.png
end_game
CW=720
GAME_ARGS=()

# The publisher's other games behind "More games": the cards, the video over them, a picture.
promo_server
play more_games
tap "$setx" "$sety"
sleep 0.6
tap "$morex" "$morey"
sleep 0.8
shot promo_video.png
sleep 2.5
shot more_games.png
wait "$game"
kill "$promo"; wait "$promo" 2>/dev/null || true

promo_server --picture
play promo_picture
tap "$setx" "$sety"
sleep 0.6
tap "$morex" "$morey"
sleep 1
shot promo_picture.png
wait "$game"
kill "$promo"; wait "$promo" 2>/dev/null || true
unset IDLE_ARMORY_PROMO_BASE_URL IDLE_ARMORY_PROMO_APPLE_APP_ID IDLE_ARMORY_STORE_PAGE_URL

# The collection, opened on the group of the best tier, with weapon experience to spend.
play collection "INSERT INTO prefs VALUES('WExp','string','23')"
tap "$collx" "$colly"
sleep 1.5
shot collection.png
tap 120 860  # the first tile in view, past its scroll
sleep 1.5
shot collection_details.png
end_game

play free_coins
sleep 1  # the button shows 3 s after start
tap "$freex" "$freey"
sleep 1.5
shot free_coins.png
end_game

# A golden finger with a few minutes left, restored at start.
now_ticks=$(python3 -c "import time; print((1 << 62) | int((time.time() + 62135596800 + 200) * 10**7))")  # a UTC moment
play golden_finger "INSERT INTO prefs VALUES('GoldenFingerTimeToEnd','string','$now_ticks')"
sleep 2
shot golden_finger.png
end_game

# The timed events of a player with the storms upgrade at its last level: storms every minute. The
# flying item sets off after 43 s; the storm and the pinata fall due together at one minute, and the
# pinata waits until the storm's coins are gone.
RUN_SECONDS=90 play events "INSERT INTO prefs VALUES('UpgradeMoreStormsLevel','int',20)"
sleep 43
shot flying_item.png
sleep 15
shot storm.png
sleep 14
for _ in $(seq 7); do tap "$pinx" "$piny"; sleep 0.3; done
sleep 2.8
shot pinata.png
end_game


# The tickets panel, the panel that counts a grant in, the boosters panel; then a saved magnet at
# work on pairs, with the offer to extend it as it nears its end.
LAST=20  # every tier below is known: no discovery panel in the pictures that follow
if want tickets; then
BOARD="0:9 1:9 2:8 3:8 4:7 5:5 6:3 8:4 9:2 11:1 10:7"
play tickets "INSERT INTO prefs VALUES('TicketsCount','int',3),('MagnetTimer','float',44)"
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
end_game

# One ticket is not enough for a fast forward, and the panel says so.
play not_enough_tickets "INSERT INTO prefs VALUES('TicketsCount','int',1)"
tap "$ticketsx" "$ticketsy"
sleep 0.8
tap "$usex" "$usey"
sleep 1
tap "$ffx" "$ffy"
sleep 0.5
shot not_enough_tickets.png
end_game
fi

# A full board: the drop timer fills the last cell, and the merge that frees cell 7 makes room for the
# weapon box that is due; the free first box, then a golden one.
BOARD="0:9 1:10 2:8 3:6 4:11 5:5 6:3 7:4 8:4 9:2 10:12 11:1 12:13 13:14 14:15"
OPEN_CELLS="('LockedCell_0_Videos','int',50),('LockedCell_1_Videos','int',50),('LockedCell_2_Videos','int',50),('LockedCell_3_Videos','int',50)"
if want boxes; then
RUN_SECONDS=45 play boxes "INSERT INTO prefs VALUES$OPEN_CELLS"
sleep 28
drag "$c7x" "$c7y" "$c8x" "$c8y"
xdotool mouseup 1
sleep 3
shot event_box.png
tap "$c7x" "$c7y"
sleep 1.2
shot weapon_box_panel.png
end_game
fi

if want golden; then
RUN_SECONDS=45 play golden "INSERT INTO prefs VALUES$OPEN_CELLS,('WeaponBoxUsedBefore','int',1),('NormalWeaponsDroppedCount','int',2)"
sleep 28
drag "$c7x" "$c7y" "$c8x" "$c8y"
xdotool mouseup 1
sleep 3
tap "$c7x" "$c7y"
sleep 1.2
shot golden_box_panel.png
end_game
fi

# The simplified version's first round booster offer, 40 s after its spawner starts.
if want round; then
BOARD=$DEFAULT_BOARD
RUN_SECONDS=50 play round "" --simple
sleep 41
shot round_booster.png
end_game
fi

if want long_game; then
BOARD=$DEFAULT_BOARD LAST=9
# Two hours away: the welcome-back panel (the stored leaving time is the local-time form of the store).
quit=$(python3 -c "import time; print((((int(time.time()) - 7200) * 10**7 + 621355968000000000) | (1 << 63)) - (1 << 64))")
play welcome_back "INSERT INTO prefs VALUES('QuitTime','string','$quit')"
sleep 1.5
shot welcome_back.png
end_game

play double_production
tap "$x2x" "$x2y"
sleep 1.5
shot double_production.png
end_game

# The disco box drops 45 s after its spawner starts, 4 s into the run, on a board the drop timer
# has not filled by then.
BOARD="0:9 1:9 2:8 3:6"
RUN_SECONDS=70 play disco_box
sleep 47
shot disco_box.png
end_game
BOARD=$DEFAULT_BOARD

# The prestige panel's two tabs, the premium prestige for tickets and what it paid, then a destroy
# and its result screen (panel layout in canvas units).
play prestige "INSERT INTO prefs VALUES('TotalGold','int',1240),('TotalStars','int',1),('TicketsCount','int',60)"
tap "$prestigex" "$prestigey"
sleep 1.5
shot prestige.png
tap 360 1015
sleep 1
shot tanks.png
tap 165 1015
sleep 0.5
tap 360 325
sleep 1
shot premium_prestige.png
tap 360 430
sleep 1
shot premium_prestige_paid.png
tap 360 470
sleep 1
tap "$prestigex" "$prestigey"
sleep 1.5
tap 360 445
sleep 1
tap 225 460
sleep 1.5
shot prestige_result.png
end_game
fi

# The store cannot be written (the folder stays writable for the picture): root plays as nobody,
# whom the permissions bind.
read_only() {
  chmod 444 "$1/prefs.sqlite3"
  if [ "$(id -u)" -eq 0 ]; then chmod 755 "$work" && chmod 777 "$1"; fi
}
prepare=read_only
if [ "$(id -u)" -eq 0 ]; then launcher="setpriv --reuid=65534 --regid=65534 --clear-groups"; fi
play read_only
shot read_only.png
end_game
launcher=

if want save_notices; then
# A damaged save and its backup: the backup is played, and the player is told.
damaged() {
  mkdir -p "$1/backups"
  cp "$1/prefs.sqlite3" "$1/backups/prefs-20260601-090000.sqlite3"
  head -c 16384 /dev/zero | tr '\0' '\245' | dd of="$1/prefs.sqlite3" bs=4096 seek=1 conv=notrunc 2> /dev/null
}
prepare=damaged
play restored_backup
shot restored_backup.png
end_game

# A full disk (root only): the save sits on a 2 MB tmpfs filled to the last block. The filler goes once
# the notice shows, so that the picture can be written; the notice stays until the next try to save.
full_disk() {
  cp -a "$1" "$1.saved"
  mount -t tmpfs -o size=2m tmpfs "$1"
  cp -a "$1.saved/." "$1/"
  dd if=/dev/zero of="$1/filler" bs=4096 2> /dev/null || true
}
if [ "$(id -u)" -eq 0 ]; then
  prepare=full_disk
  play disk_full
  rm -f "$data/filler"
  shot disk_full.png
  end_game
  umount "$data"
fi
prepare=
fi

if want statistics; then
# The statistics after a day of the bot's play on the save (headless, before the window): the
# figures and the income chart, opened by their key.
autoplay() { "$GAME" --headless --autoplay --seconds 86400 --seed 3 --region US --data-dir "$1" > /dev/null 2>&1; }
prepare=autoplay
play statistics
xdotool key t
sleep 1
shot statistics.png
end_game
prepare=
fi

# Save codes: the box after an export, the question before an import of the code the export left on
# the clipboard, and the refusal when the clipboard holds no code.
if want save_code; then
save "$work/code-probe"
"$GAME" --headless --seconds 5 --region US --data-dir "$work/code-probe" --dump-ui "$work/code-ui.json" > /dev/null 2>&1
read -r exportx exporty <<< "$(work_ui=code-ui.json centre SettingsPanel/Window/ProgressButtons/ExportSaveButton)"
read -r importx importy <<< "$(work_ui=code-ui.json centre SettingsPanel/Window/ProgressButtons/ImportSaveButton)"
read -r codeokx codeoky <<< "$(work_ui=code-ui.json centre SaveCodePanel/Window/OkButton)"
prepare='' launcher=''
play save_code
tap "$setx" "$sety"
sleep 1
tap "$exportx" "$exporty"
sleep 1.5
shot save_exported.png
tap "$codeokx" "$codeoky"
sleep 0.6
tap "$importx" "$importy"
sleep 1
shot save_import.png
end_game
play save_code_refused
tap "$setx" "$sety"
sleep 1
tap "$importx" "$importy"
sleep 1
shot save_import_refused.png
end_game
fi

# A save from a newer version of the game is played as it is and never written.
prepare='' launcher=''
play newer_save "INSERT OR REPLACE INTO prefs VALUES('SaveFormat','int',99)"
shot newer_save.png
end_game

echo "Screenshots written to $OUT"
