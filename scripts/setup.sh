#!/usr/bin/env bash
# Installs the Debian packages that Bouncewick builds, runs and tests with, when any is missing.
# Silent when everything is there already.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev
    libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev liblitehtml-dev libgumbo-dev libstb-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core fonts-comfortaa xvfb xauth
)

exec "$(dirname "$0")/install-packages.sh" setup "${packages[@]}"
