#!/usr/bin/env bash
# Starts the built program, or explains how when there is no display to show it on.
set -euo pipefail
program=$1
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display found. Run the program under a virtual one instead:" >&2
    echo "    xvfb-run -a $program" >&2
    exit 1
fi
exec "$program"
