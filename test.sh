#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Options go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
cmake --build --preset default
ctest --preset default --parallel "$(nproc)" "$@"
