#!/usr/bin/env bash
# Remakes tests/fixtures/dotnet/ by hand (CI only reads the committed files): .NET's BinaryFormatter,
# under Mono, writes an older save and a rarity file; the game then writes its own rarity file from
# that one, and Mono's BinaryFormatter reads both rarity files back. Needs the test build
# (build-test/, see README.md).
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/deps.sh --fixtures
out=build-fixtures
fixtures=tests/fixtures/dotnet
mkdir -p "$out"
# The output's file name makes the assembly name that the files' library record carries.
mcs -nologo -out:"$out/Assembly-CSharp.exe" tools/dotnet_fixtures/DotNetFixtures.cs
mono "$out/Assembly-CSharp.exe" write "$fixtures"
build-test/idle_armory_tests --gtest_also_run_disabled_tests \
  --gtest_filter='DotNetRarityFile.DISABLED_WriteTheGamesRarityFile' > /dev/null 2>&1
mono "$out/Assembly-CSharp.exe" read "$fixtures/rarityLevels.dat" "$fixtures/rarityLevels.game.dat"
