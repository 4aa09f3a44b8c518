#!/usr/bin/env bash
# The stress test of several workstations on one project folder with a
# larger bound than the test suite's: eight worker processes (or WORKERS)
# each doing OPERATIONS changes at once. It runs on a local folder, and then
# on a loopback SMB share when this machine can serve one (root, the Debian
# packages samba and smbnetfs; set STRESS_SMB=0 to leave it out).
#
#   bash scripts/stress.sh [OPERATIONS] [WORKERS]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
OPERATIONS=${1:-300}
WORKERS=${2:-8}
cmake --build "$BUILD_DIR" --target catalogue_stress_worker demo_installation
stress=(/usr/bin/python3 tests/manager/stress/stress.py --worker "$BUILD_DIR/tests/catalogue_stress_worker"
        --stru "$BUILD_DIR/bin/Stru" --workers "$WORKERS" --operations "$OPERATIONS")

echo "== local folder"
"${stress[@]}"
if [[ ${STRESS_SMB:-1} == 1 ]]; then
  echo "== loopback SMB share"
  status=0
  bash tests/manager/stress/smb-share.sh "${stress[@]}" --folder || status=$?
  if [[ $status -eq 77 ]]; then
    echo "(the SMB run was left out)"
  elif [[ $status -ne 0 ]]; then
    exit "$status"
  fi
fi
