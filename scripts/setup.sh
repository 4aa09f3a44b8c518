#!/usr/bin/env bash
# Installs the Debian packages the suite needs (when missing) and builds it.
# Usage: scripts/setup.sh [build-folder]   (default: build)
#        scripts/setup.sh --packages-only  (install the packages, build nothing)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}

PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-translations-l10n libgl-dev fonts-dejavu-core
          libgtest-dev libgmock-dev libbenchmark-dev
          python3 python3-dbf python3-dbfread shapelib poppler-utils
          xvfb xauth xdotool imagemagick x11-utils
          clang clang-format libclang-rt-14-dev)

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo

# Runs apt-get; while another package manager run holds its lock (on a fresh
# machine an automatic upgrade often does, for several minutes), waits and
# tries again, up to half an hour, instead of failing at once.
apt_get() {
  local log waited=0
  log=$(mktemp)
  while true; do
    if DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=60 "$@" 2>&1 | tee "$log"; then
      rm -f "$log"
      return 0
    fi
    if ! grep -qiE 'could not get lock|unable to lock|is another process using it' "$log" || [ "$waited" -ge 1800 ]; then
      rm -f "$log"
      return 1
    fi
    echo "The package manager is busy (another installation or an automatic upgrade); waiting..."
    sleep 30
    waited=$((waited + 90))
  done
}

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
fi

[ "$BUILD_DIR" = "--packages-only" ] && exit 0

# CMAKE_EXTRA_ARGS adds options, e.g. -DSANITIZE=ON for the sanitizer build.
# shellcheck disable=SC2086
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_EXTRA_ARGS:-} >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
