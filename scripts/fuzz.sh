#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/, every library instrumented with coverage
# counters, AddressSanitizer and UndefinedBehaviorSanitizer, and runs each target from its seed corpus
# (fuzz/corpus/<target without _fuzz>/) for a fixed time. New inputs go to build-fuzz/corpus/ only.
#   scripts/fuzz.sh [seconds per target, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
scripts/deps.sh --fuzz
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIA_FUZZ=ON \
  -DIA_TESTS=OFF -DIA_BENCH=OFF -DIA_DESKTOP=OFF > /dev/null
targets=()
for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in "${targets[@]}"; do
  seeds="fuzz/corpus/${target%_fuzz}"
  found="build-fuzz/corpus/${target%_fuzz}"
  mkdir -p "$found"
  echo "== $target: ${seconds} s from $seeds"
  "build-fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 "$found" "$seeds"
done
