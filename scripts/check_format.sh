#!/usr/bin/env bash
# Fails with the list of C++ files that clang-format 14 would change. One pinned version, so that
# every machine formats alike; fix with: clang-format-14 -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=clang-format-14
command -v "$formatter" > /dev/null || { echo "check_format: $formatter is missing (scripts/deps.sh installs it)"; exit 1; }
# Only tracked files: build trees and scratch files are not ours to judge.
mapfile -d '' files < <(git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h')
# One run over all files; each complaint names its file first.
mapfile -t unformatted < <("$formatter" --dry-run --Werror "${files[@]}" 2>&1 \
  | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/\1/p' | sort -u)
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not formatted with $formatter (${#unformatted[@]} files):"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
echo "Formatting: ${#files[@]} files checked with $formatter"
