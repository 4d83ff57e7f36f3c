#!/usr/bin/env bash
# Remakes every sound of the game into assets/sounds/ and checks them. Installs the tools that
# only making the sounds needs (FluidSynth with the General MIDI sound font, oggenc, sox) when any
# is missing; the game itself needs none of them.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(fluidsynth fluid-soundfont-gm vorbis-tools sox python3)

scripts/install-packages.sh make-sounds "${packages[@]}"

python3 tools/sounds/make_sounds.py assets/sounds "$@"
python3 tools/sounds/check_sounds.py assets/sounds
