#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need.
# Checks each with dpkg -s first, so a ready machine costs nothing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config python3 python3-pil python3-matplotlib git
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
  libfontconfig-dev libfluidsynth-dev fluidsynth libvorbis-dev libx11-dev
  fluid-soundfont-gm timgm6mb-soundfont
  fonts-ipafont-gothic fonts-ipafont-mincho unifont
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libstb-dev
  abcmidi librsvg2-bin sox
  xvfb xauth xdotool x11-utils imagemagick xfonts-base
  libinih-dev desktop-file-utils appstream
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt_get=(apt-get)
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  apt_get=(sudo apt-get)
else
  echo "install-deps: missing packages; run as root:" >&2
  echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${apt_get[@]}" update -qq
"${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
