#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to the game
# (for example --simulator, --window 1280x720, --documents DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DTF_TESTS=OFF >/dev/null
cmake --build "$root/build/release" -j"$(nproc)" --target table_football
exec "$root/build/release/table_football" --assets "$root" "$@"
