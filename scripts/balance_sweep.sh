#!/usr/bin/env bash
# Runs the balance simulator for every profile x seed x document as parallel processes, then merges
# their timelines into one table, OUT/sweep.csv (the run's profile, seed and document before every
# timeline column), and one plot, OUT/sweep.png (highest tier, level, log10 income, prestiges and
# tanks against the days, a line per run). Each run keeps its own files in OUT/runs/<profile>-s<seed>-<document>/.
#
#   scripts/balance_sweep.sh [--profiles "casual no-videos"] [--seeds "1 2 3"] [--days N] [--jobs N]
#                            --out DIR [doc.json ...]
#
# Without documents the game plays its own values (document "own"). Uses build/idle-armory unless
# $GAME is set; gnuplot draws the plot (scripts/deps.sh installs it).
set -euo pipefail
cd "$(dirname "$0")/.."
GAME=${GAME:-build/idle-armory}
profiles="casual engaged no-videos always-on"
seeds="1 2 3"
days=7
jobs=$(nproc)
out=""
docs=()
usage() { sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; }
while [ $# -gt 0 ]; do
  case "$1" in
    --profiles) profiles=$2; shift 2 ;;
    --seeds) seeds=$2; shift 2 ;;
    --days) days=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --help | -h) usage; exit 0 ;;
    -*) echo "balance_sweep: unknown option $1" >&2; usage >&2; exit 2 ;;
    *) docs+=("$1"); shift ;;
  esac
done
if [ -z "$out" ]; then echo "balance_sweep: --out DIR is needed" >&2; usage >&2; exit 2; fi
if [ ! -x "$GAME" ]; then echo "balance_sweep: no program at $GAME (build it, or set GAME)" >&2; exit 2; fi
[ ${#docs[@]} -eq 0 ] && docs=("")
mkdir -p "$out/runs"

# One line per run: name, profile, seed, document.
runs="$out/runs.txt"
: >"$runs"
for profile in $profiles; do
  for seed in $seeds; do
    for doc in "${docs[@]}"; do
      name=own
      [ -n "$doc" ] && name=$(basename "$doc" .json)
      printf '%s\t%s\t%s\t%s\n' "$profile-s$seed-$name" "$profile" "$seed" "$doc" >>"$runs"
    done
  done
done

run_one() {
  local name=$1 profile=$2 seed=$3 doc=$4
  local args=(--simulate "$profile" --days "$days" --seed "$seed" --out "$out/runs/$name")
  [ -n "$doc" ] && args+=(--config "$doc")
  if "$GAME" "${args[@]}" >"$out/runs/$name.json" 2>"$out/runs/$name.err"; then
    echo "done: $name"
  else
    echo "FAILED: $name (see $out/runs/$name.err)" >&2
    return 1
  fi
}
export -f run_one
export GAME days out
status=0
tr '\t\n' '\0\0' <"$runs" | xargs -0 -n 4 -P "$jobs" bash -c 'run_one "$@"' _ || status=1

# The table: every run's timeline behind its profile, seed and document.
table="$out/sweep.csv"
: >"$table"
plotted=()
while IFS=$'\t' read -r name profile seed doc; do
  timeline="$out/runs/$name/timeline.csv"
  [ -f "$timeline" ] || continue
  [ -s "$table" ] || echo "profile,seed,document,$(head -n 1 "$timeline")" >"$table"
  document=${doc:+$(basename "$doc")}
  tail -n +2 "$timeline" | sed "s|^|$profile,$seed,${document:-own},|" >>"$table"
  plotted+=("$name")
done <"$runs"

# The plot: five panels, a line per run.
names="${plotted[*]}"
gnuplot <<EOF || status=1
set terminal pngcairo size 1400,1800 noenhanced
set output '$out/sweep.png'
set datafile separator ','
set datafile columnheaders
set key top left noenhanced font ',8'
set grid
set xlabel 'simulated day'
names = "$names"
file(i) = sprintf('$out/runs/%s/timeline.csv', word(names, i))
set multiplot layout 5,1
set ylabel 'highest tier ever'
plot for [i=1:words(names)] file(i) using (column('day')):(column('highest_tier')) with steps title word(names, i)
set ylabel 'player level'
plot for [i=1:words(names)] file(i) using (column('day')):(column('level')) with steps title word(names, i)
set ylabel 'log10 income (coins a second)'
plot for [i=1:words(names)] file(i) using (column('day')):(column('income') > 0 ? log10(column('income')) : NaN) with steps title word(names, i)
set ylabel 'prestiges'
plot for [i=1:words(names)] file(i) using (column('day')):(column('prestiges')) with steps title word(names, i)
set ylabel 'tanks'
plot for [i=1:words(names)] file(i) using (column('day')):(column('tanks')) with steps title word(names, i)
unset multiplot
EOF
echo "table: $table"
echo "plot: $out/sweep.png"
exit $status
