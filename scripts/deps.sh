#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
set -euo pipefail
packages=(cmake g++ make pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev sqlite3 nlohmann-json3-dev zlib1g-dev libcurl4-openssl-dev
  libsdl2-dev libsdl2-ttf-dev libcairo2-dev fonts-dejavu-core
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev libsdl2-image-dev libssl-dev
  libcpp-httplib-dev libnotify-bin xdg-utils xdg-user-dirs
  # draws the balance simulator's plots
  gnuplot-nox)
# One pinned formatter version, so that every machine formats alike.
if [ "${1:-}" = "--test" ]; then
  packages+=(xvfb xauth xdotool clang-format-14 desktop-file-utils appstream)
fi
# What `cpack -G DEB` uses to find the libraries the program needs.
if [ "${1:-}" = "--package" ]; then
  packages+=(dpkg-dev file)
fi
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi
# The .NET-written test fixtures are made by hand with Mono (tools/dotnet_fixtures); CI never needs it.
if [ "${1:-}" = "--fixtures" ]; then
  packages+=(mono-mcs mono-runtime)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y --no-install-recommends "${missing[@]}" || {
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}
