#!/usr/bin/env bash
# Counts the includes between the game's folders that run against their order, arrow by arrow, then
# in total. The order is the one the layering test holds (kGameFolders), so the two never disagree.
# Usage: scripts/count_upward_includes.sh [SOURCE_DIR]   (default: this tree's src/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
src="${1:-$root/src}"
[ -d "$src/game" ] || { echo "count_upward_includes: no game/ folder under $src"; exit 1; }

# The quoted names between "kGameFolders = {" and the closing "};", in their order.
order=$(sed -n '/kGameFolders = {/,/};/p' "$root/tests/layout/layering_test.cpp" | grep -o '"[a-z_]*"' | tr -d '"')
[ -n "$order" ] || { echo "count_upward_includes: no kGameFolders list in the layering test"; exit 1; }

echo "order, lower first: $(paste -sd " " <<< "$order")"
cd "$src"
# One "from to" pair per include between two folders of the game.
find game -name '*.h' -o -name '*.cpp' | sort | xargs grep -HE '^\s*#\s*include\s*"game/' \
  | sed -E 's#^game/([^/]+)/[^:]*:\s*\#\s*include\s*"game/([^/"]+)/.*#\1 \2#' \
  | awk -v order="$order" '
      BEGIN { n = split(order, names, "\n"); for (i = 1; i <= n; ++i) rank[names[i]] = i }
      $1 != $2 && ($1 in rank) && ($2 in rank) && rank[$2] > rank[$1] { count[$1 " -> " $2]++ }
      END {
        total = 0; arrows = 0
        for (a in count) { printf "%5d  %s\n", count[a], a | "sort -k2"; total += count[a]; ++arrows }
        close("sort -k2")
        printf "%d includes against the order, in %d arrows\n", total, arrows
      }'
