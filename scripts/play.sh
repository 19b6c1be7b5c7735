#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to the game
# (for example --level 3, --size 540x960, --mute, --headless --frames 600).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=${CHAINBURST_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target chainburst
exec "$build/app/chainburst" "$@"
