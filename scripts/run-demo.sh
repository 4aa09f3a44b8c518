#!/usr/bin/env bash
# Sets up and builds the suite, then starts the project manager on the demo
# installation that the build laid out next to the executables (build/bin).
# The demo uses its own settings folder (build/demo-settings/Cz or En), so your own
# settings are neither read nor changed. Pass "En" to start the English build.
# Drawings open in DemoCad, the demo's stand-in for the CAD program.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
LANGUAGE=${1:-Cz}
bash scripts/setup.sh "$BUILD_DIR"

PROGRAM_FOLDER="$PWD/$BUILD_DIR/bin"
export XDG_CONFIG_HOME="$PWD/$BUILD_DIR/demo-settings/$LANGUAGE"
export KOLBIN_WINDOWS_DIR="$XDG_CONFIG_HOME/Kolbin 92"
PROFILE="$XDG_CONFIG_HOME/Kolbin 92/TresslaRuvane.conf"
CODE_PAGE=1250
[ "$LANGUAGE" = "En" ] && CODE_PAGE=1252
if [ ! -f "$PROFILE" ]; then
  # The demo profile names the language of the tables; every folder keeps its
  # default under the program folder, where the demo installation lies.
  mkdir -p "$(dirname "$PROFILE")"
  # The archive lies beside the demo too, not in your home folder.
  printf '[Main]\nJazykovaVerze=%s\nPathArchiv=%s\n' "$LANGUAGE" "$PROGRAM_FOLDER/Archiv" > "$PROFILE"
  if [ "$LANGUAGE" = "En" ]; then
    # The English build reads its tables in windows-1252: its demo has a job
    # of its own, in folders beside the Czech demo's.
    printf 'PathProject=%s\nPathWorking=%s\n' "$PROGRAM_FOLDER/ProjectEn" "$PROGRAM_FOLDER/WorkingEn" >> "$PROFILE"
  fi
fi
if ! grep -q '^PathAcad=' "$PROFILE"; then
  # Drawings open in the stand-in CAD program, which shows what it was asked
  # to open and the hand-off files the project manager wrote for it.
  printf 'VerzeCADu=AUTOCAD\nPathAcad=%s\nAcadCfg=--handoff "%s" --code-page %s\n' \
    "$PROGRAM_FOLDER/DemoCad" "$PROGRAM_FOLDER/Tmp" "$CODE_PAGE" >> "$PROFILE"
fi

PROGRAM="$PROGRAM_FOLDER/TresslaRuvane"
[ "$LANGUAGE" = "En" ] && PROGRAM="$PROGRAM_FOLDER/TresslaRuvaneEn"
# The program folder is the current folder, as when the program is started
# from its desktop entry: the company job list "_project.dbf" is found there.
cd "$PROGRAM_FOLDER"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  SHOT="$(dirname "$PROGRAM_FOLDER")/demo-screenshot-$LANGUAGE.png"
  echo "No display found: the demo runs on a virtual screen (Xvfb), where nobody can see it."
  echo "A picture of its window is saved to $SHOT after 10 seconds."
  echo "Stop the demo with Ctrl+C. Set DISPLAY to use your own screen."
  exec xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    "$1" & program=$!
    sleep 10
    import -window root "$2" && echo "Saved $2"
    wait "$program"' demo "$PROGRAM" "$SHOT"
fi
exec "$PROGRAM"
