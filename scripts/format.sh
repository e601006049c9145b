#!/usr/bin/env bash
# Formats every C++ file. With --check, changes nothing and fails if a file is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
git ls-files -z --cached --others --exclude-standard '*.h' '*.cpp' |
    xargs -0 -P "$(nproc)" -n 32 clang-format "${mode[@]}"
