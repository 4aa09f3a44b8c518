#!/usr/bin/env bash
# Checks that every C++ file in the repository is formatted with the root
# .clang-format; lists the files that are not and fails.
# Usage: scripts/check-format.sh        (check)
#        scripts/check-format.sh --fix  (format them in place)
set -euo pipefail
cd "$(dirname "$0")/.."

command -v clang-format >/dev/null || bash scripts/setup.sh --packages-only

mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 clang-format -i
  exit 0
fi

# clang-format names each file it would change in its diagnostics.
mapfile -t unformatted < <(printf '%s\0' "${files[@]}" |
  xargs -0 -n 100 clang-format --dry-run 2>&1 | sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' |
  sort -u)
if [ "${#unformatted[@]}" -gt 0 ]; then
  echo "Not formatted with the root .clang-format (run scripts/check-format.sh --fix):"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
echo "All ${#files[@]} C++ files formatted."
