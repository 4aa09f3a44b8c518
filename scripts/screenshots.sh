#!/bin/sh
# Renders the project manager's windows over the demo installation to PNG
# files: the main window with an expanded job, its menus and context menu,
# the job, project and document dialogs, the row picker (also over a company
# list that cannot be read), the settings dialog, the about box and the
# splash picture, in both builds.
#   scripts/screenshots.sh [build folder]     (default: build)
# The pictures go to <build folder>/screenshots.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build"}
[ -f "$build/build.ninja" ] || [ -f "$build/Makefile" ] || cmake -S "$here" -B "$build" -G Ninja
cmake --build "$build" --target manager_screenshots demo_installation manager_help
export QT_QPA_PLATFORM=offscreen
# The program folder is also the current folder, as the demo installation expects.
cd "$build/bin"
"$build/tests/manager_screenshots" "$build/bin" "$build/screenshots"
