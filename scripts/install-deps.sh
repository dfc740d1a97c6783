#!/usr/bin/env bash
# Installs the Debian 12 packages that the build, the tests and the demo need; only missing ones.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev libqt6webenginecore6-bin
  libgl-dev libx11-dev libxext-dev libxkbcommon-dev
  libzip-dev zlib1g-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-noto-cjk fontconfig
  xvfb xauth imagemagick x11-utils x11-xserver-utils openbox xdotool
  unzip p7zip-full zip
  # The office suite of the practical tests (its plain X11 backend only) and its C++ SDK.
  libreoffice-calc libreoffice-writer libreoffice-impress libreoffice-dev libreoffice-dev-common
  # The Windows platform layer: cross compiler, GoogleTest's sources, wine to run the tests.
  mingw-w64 g++-mingw-w64-x86-64-posix googletest wine wine64
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The venue's office configuration, as exam operators install it.
scripts=$(cd "$(dirname "$0")" && pwd)
registry=/usr/lib/libreoffice/share/registry
if ! cmp -s "$scripts/../packaging/libreoffice/kdexam-office.xcd" "$registry/kdexam-office.xcd"; then
  "${sudo_cmd[@]}" "$scripts/install-office-config.sh" "$registry"
fi
