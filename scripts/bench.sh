#!/usr/bin/env bash
# Runs every benchmark of the build directory, one after the other (they print their figures).
set -euo pipefail
build=${1:-build}
for bench in "$build"/bench/*_bench; do
    [[ -x "$bench" ]] || continue
    echo "== $(basename "$bench")"
    QT_QPA_PLATFORM=offscreen "$bench"
done
