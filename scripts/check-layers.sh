#!/usr/bin/env bash
# Fails if a layer includes one that stands above it, or if SDL leaks out of the host.
set -euo pipefail
cd "$(dirname "$0")/../src"

layers=(engine art services core korvane player widgets analytics ads shell game screens debug app)
status=0

forbid() { # folder, pattern of includes, further grep options
    [[ -d $1 ]] || return 0
    if grep -rnE "${@:3}" "^#include [\"<]($2)" "$1"; then status=1; fi
}

for ((i = 0; i < ${#layers[@]} - 1; i++)); do
    forbid "${layers[i]}" "($(IFS='|' && echo "${layers[*]:i+1}"))/"
done
forbid korvane core/
forbid . SDL --exclude-dir=host

((status == 0)) || echo "The includes above break the layering (see docs/architecture.md)." >&2
exit $status
