#!/bin/sh
# Makes every image, sound and the font of the game, the same bytes on every run.
# Usage: tools/assets/make_assets.sh   (installs its Debian packages when they are missing)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

need=""
for pkg in python3-pil python3-numpy python3-fonttools python3-brotli lame fonts-dejavu-core; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "ok installed" || need="$need $pkg"
done
# npm fetches the font; a machine whose node came from elsewhere already has it
command -v npm >/dev/null 2>&1 || need="$need npm"
if [ -n "$need" ]; then
    echo "installing:$need"
    if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $need
fi

# Debian's python, which has the packages above (not a python of some other install)
py=/usr/bin/python3
mkdir -p "$root/images" "$root/fx" "$root/czcionka"
cd "$here"
$py make_font.py "$root/czcionka"
$py make_images.py
$py sounds.py
echo "sounds: done"
$py check_assets.py
$py contact_sheet.py
