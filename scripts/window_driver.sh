# Helpers for driving the game's window on a virtual display with xdotool; sourced by
# take_screenshots.sh and take_service_screenshots.sh. Needs Xvfb, xdotool, sqlite3 and python3.
# Expects $GAME, $OUT and $work; the pointer helpers expect the window's geometry in $X $Y $W $H,
# and $CW the canvas width (720 on a phone, the default; 960 on a tablet).

# Writes a store at $1 from "key:kind:value" arguments (kind int or string).
save_store() {
  local dir=$1 q="CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, value);" sep=" INSERT INTO prefs VALUES"
  shift
  mkdir -p "$dir"
  for entry in "$@"; do
    IFS=: read -r key kind value <<< "$entry"
    if [ "$kind" = int ]; then q+="$sep('$key','int',$value)"; else q+="$sep('$key','string','$value')"; fi
    sep=","
  done
  sqlite3 "$dir/prefs.sqlite3" "$q;"
}

# Canvas centre of the object whose path ends with /$2 in the UI dump $1: an active one first, else
# a hidden one (a panel's button before the panel opens).
centre_in() {
  python3 - "$1" "$2" <<'PY'
import json, sys
rows = [r for r in json.load(open(sys.argv[1])) if r["path"].endswith("/" + sys.argv[2]) and "rect" in r]
rows.sort(key=lambda r: not r["active"])
if rows:
    x, y, w, h = rows[0]["rect"]
    print(round(x + w / 2), round(y + h / 2))
PY
}

# A screen tall enough for a window of the canvas' own 720 x 1280 pixels. Xvfb picks a free display
# number itself, so runs side by side do not collide.
start_display() {
  Xvfb -displayfd 3 -screen 0 800x1440x24 -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
  for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$(head -1 "$work/display")
}

window_points() {  # canvas x y -> screen x y
  local cw=${CW:-720}
  python3 -c "
s=min($W/$cw,$H/1280); ox=($W-$cw*s)/2; oy=($H-1280*s)/2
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
shot() {  # F12 writes screenshot-<time>.png in the data folder $data; keep the new one as $1
  local before
  before=$(pictures)
  for _ in 1 2 3; do  # a key press now and then goes astray on a busy machine
    xdotool key F12
    for _ in $(seq 20); do
      sleep 0.2
      [ "$(pictures)" -gt "$before" ] && break 2
    done
  done
  [ "$(pictures)" -gt "$before" ] || { echo "no picture for $1" >&2; exit 1; }
  sleep 0.3  # written to its end
  cp "$(ls -t "$data"/screenshot-*.png | head -1)" "$OUT/$1"
}

# Plays the store made by `$1 <folder>` in the window for $2 seconds, with the options after it;
# $data is its folder, $game its process.
play_window() {
  local make=$1 seconds=$2
  shift 2
  data=$work/data-$RANDOM
  rm -rf "$data"
  "$make" "$data"
  "$GAME" --seconds "$seconds" --data-dir "$data" "$@" > "$data.log" 2>&1 &
  game=$!
  for _ in $(seq 50); do win=$(xdotool search --onlyvisible --name '^Idle Armory$' 2>/dev/null | head -1 || true); [ -n "$win" ] && break; sleep 0.2; done
  sleep 0.5  # mapped and placed
  eval "$(xdotool getwindowgeometry --shell "$win")"
  W=$WIDTH H=$HEIGHT
}

# Ends the game played by play_window (a SIGTERM is a quit to the window) and waits for it.
end_game() {
  kill "$game" 2> /dev/null || true
  wait "$game" || true
}
