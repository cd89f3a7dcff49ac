#!/usr/bin/env bash
# Installs the Debian packages Orbivane needs to build, test and run, when any is missing.
set -euo pipefail

packages=(
    build-essential cmake libirrlicht-dev libx11-dev libgl1-mesa-dev zlib1g-dev
    libnova-dev libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
    xvfb xdotool x11-utils libgl1-mesa-dri
    python3 python3-ephem python3-pil python3-numpy python3-xlib stellarium-data fonts-dejavu-core
    imagemagick desktop-file-utils appstream lintian man-db tzdata
    swetest swe-basic-data swe-sat-data ffmpeg
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
