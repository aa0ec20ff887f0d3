#!/usr/bin/env bash
# Installs what is missing, builds the release build into build/ and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DIA_TESTS=OFF -DIA_BENCH=OFF > /dev/null
cmake --build build --target idle-armory -j"$(nproc)"
exec build/idle-armory "$@"
