#!/usr/bin/env bash
# Draws one profile's picture for docs/balance/: highest tier, tanks, level and prestiges against days,
# the three seeds on the same axes, from RUNS/PROFILE_1..3/timeline.csv as the commands of
# docs/balance.md leave them.
#   scripts/balance_plots.sh PROFILE RUNS OUT.png
set -euo pipefail
if [ $# -ne 3 ]; then
  echo "usage: $0 PROFILE RUNS OUT.png" >&2
  exit 2
fi
profile=$1 runs=$2 out=$3
for s in 1 2 3; do
  [ -f "$runs/${profile}_$s/timeline.csv" ] || { echo "$0: no $runs/${profile}_$s/timeline.csv" >&2; exit 1; }
done
gnuplot <<GP
set terminal pngcairo size 1200,800 noenhanced
set output '$out'
set datafile separator ','
set datafile columnheaders
set key top left
set grid
set xlabel 'simulated day'
set multiplot layout 2,2 title '$profile: seeds 1, 2 and 3'
f(s) = sprintf('$runs/${profile}_%d/timeline.csv', s)
set title 'Highest tier ever (index)'
plot for [s=1:3] f(s) using (column('day')):(column('highest_tier')) with steps lw 2 title sprintf('seed %d', s)
set title 'Tanks'
plot for [s=1:3] f(s) using (column('day')):(column('tanks')) with steps lw 2 title sprintf('seed %d', s)
set title 'Player level'
plot for [s=1:3] f(s) using (column('day')):(column('level')) with steps lw 2 title sprintf('seed %d', s)
set title 'Prestiges'
plot for [s=1:3] f(s) using (column('day')):(column('prestiges')) with steps lw 2 title sprintf('seed %d', s)
unset multiplot
GP
