#!/usr/bin/env bash
# Starts the local promotion server on loopback: it prints the address to give the game
# (promo_base_url=...), then each request it records. Ctrl-C stops it.
#   scripts/promo_server.sh [PORT] [--picture] [--fail|--stall|--traversal]
# Uses build/idle-armory-promo-server unless $SERVER is set.
set -euo pipefail
cd "$(dirname "$0")/.."
SERVER=${SERVER:-build/idle-armory-promo-server}
if [ ! -x "$SERVER" ]; then
  echo "No $SERVER: build first (cmake -S . -B build && cmake --build build -j)" >&2
  exit 1
fi
exec "$SERVER" "$@"
