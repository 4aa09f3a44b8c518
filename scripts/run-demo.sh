#!/usr/bin/env bash
# Sets up and builds the suite, then starts the project manager on the demo
# installation that the build laid out next to the executables (build/bin).
# The demo uses its own settings folder (build/demo-settings/Cz or En), so your own
# settings are neither read nor changed. Pass "En" to start the English build.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
LANGUAGE=${1:-Cz}
bash scripts/setup.sh "$BUILD_DIR"

export XDG_CONFIG_HOME="$PWD/$BUILD_DIR/demo-settings/$LANGUAGE"
export KOLBIN_WINDOWS_DIR="$XDG_CONFIG_HOME/Kolbin 92"
PROFILE="$XDG_CONFIG_HOME/Kolbin 92/TresslaRuvane.conf"
if [ ! -f "$PROFILE" ]; then
  # The demo profile names the language of the tables; every folder keeps its
  # default under the program folder, where the demo installation lies.
  mkdir -p "$(dirname "$PROFILE")"
  printf '[Main]\nJazykovaVerze=%s\n' "$LANGUAGE" > "$PROFILE"
  if [ "$LANGUAGE" = "En" ]; then
    # The English build reads its tables in windows-1252: its demo has a job
    # of its own, in folders beside the Czech demo's.
    printf 'PathProject=%s\nPathWorking=%s\n' "$PWD/$BUILD_DIR/bin/ProjectEn" "$PWD/$BUILD_DIR/bin/WorkingEn" >> "$PROFILE"
  fi
fi

PROGRAM="$BUILD_DIR/bin/TresslaRuvane"
[ "$LANGUAGE" = "En" ] && PROGRAM="$BUILD_DIR/bin/TresslaRuvaneEn"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: starting under Xvfb (xvfb-run). Set DISPLAY to use your own screen."
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$PROGRAM"
fi
exec "$PROGRAM"
