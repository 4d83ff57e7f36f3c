#!/usr/bin/env bash
# Remakes every sound of the game into assets/sounds/ and checks them. Installs the tools that
# only making the sounds needs (FluidSynth with the General MIDI sound font, oggenc, sox) when any
# is missing; the game itself needs none of them.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(fluidsynth fluid-soundfont-gm vorbis-tools sox python3)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$package")
done

if [ ${#missing[@]} -ne 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            as_root=(sudo)
        else
            echo "make-sounds: these packages are missing and installing them needs root: ${missing[*]}" >&2
            echo "make-sounds: run 'sudo apt-get install ${missing[*]}' and try again" >&2
            exit 1
        fi
    else
        as_root=()
    fi
    echo "make-sounds: installing ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get update -qq >/dev/null
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

python3 tools/sounds/make_sounds.py assets/sounds "$@"
python3 tools/sounds/check_sounds.py assets/sounds
