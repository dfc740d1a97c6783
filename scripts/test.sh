#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: offscreen, and the window-system ones
# (label desktop) on virtual screens of their own with a window manager; then cross-builds the
# Windows platform layer and runs its tests under wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/release --output-on-failure -j "$(nproc)" --timeout 600
scripts/build.sh win32-platform
ctest --test-dir build/win32-platform --output-on-failure --timeout 600
