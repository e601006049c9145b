#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game (try --help).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/setup.sh"
cmake --build "$root/build" --target parkora
exec "$root/build/parkora" "$@"
