#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer test build into build-test/ and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh --test
scripts/check_format.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DIA_SANITIZE=ON -DIA_BENCH=OFF > /dev/null
cmake --build build-test -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Leaks that third-party libraries keep to the end are suppressed by name; the game's never are.
export LSAN_OPTIONS=suppressions="$PWD/tests/lsan_suppressions.txt"
cd build-test && ctest --output-on-failure -j"$(nproc)" "$@"
