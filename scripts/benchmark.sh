#!/usr/bin/env bash
# Builds and runs every benchmark, each in a process of its own, so that start-up and memory are its own too.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --build --preset default --target parkora-bench >/dev/null
for name in $(build/parkora-bench --benchmark_list_tests | cut -d/ -f1 | uniq); do
    build/parkora-bench --benchmark_filter="^$name(/|$)" 2>/dev/null | grep "^$name"
done
