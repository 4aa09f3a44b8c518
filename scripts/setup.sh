#!/usr/bin/env bash
# Installs the Debian packages the suite needs (when missing) and builds it.
# Usage: scripts/setup.sh [build-folder]   (default: build)
#        scripts/setup.sh --packages-only  (install the packages, build nothing)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}

PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev fonts-dejavu-core
          libgtest-dev libgmock-dev libbenchmark-dev
          python3 python3-dbf python3-dbfread shapelib poppler-utils
          xvfb xauth xdotool imagemagick x11-utils
          clang libclang-rt-14-dev)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[ "$BUILD_DIR" = "--packages-only" ] && exit 0

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
