#!/usr/bin/env bash
# Fails with the list of C++ files that clang-format 14 would change. One pinned version, so that
# every machine formats alike; fix with: clang-format-14 -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=clang-format-14
command -v "$formatter" > /dev/null || { echo "check_format: $formatter is missing (scripts/deps.sh installs it)"; exit 1; }
mapfile -d '' files < <(find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
unformatted=()
for f in "${files[@]}"; do
  "$formatter" --dry-run --Werror "$f" > /dev/null 2>&1 || unformatted+=("$f")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not formatted with $formatter (${#unformatted[@]} files):"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
echo "Formatting: ${#files[@]} files checked with $formatter"
