#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, only
# those that are missing. Runs apt-get as root (or through sudo). What
# apt-get says goes to build/setup.log; its end is shown only if it fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libbox2d-dev nlohmann-json3-dev
  libgtest-dev googletest
  fonts-dejavu-core
  xvfb x11-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

mkdir -p "$root/build"
log="$root/build/setup.log"
echo "setup: installing ${missing[*]} (details in build/setup.log)"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
if ! { $sudo apt-get update && $sudo apt-get install -y --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  echo "setup: installing the packages failed; the end of $log:" >&2
  tail -n 25 "$log" >&2
  exit 1
fi
