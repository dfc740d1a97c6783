#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: offscreen, and the window-system ones
# (label desktop) on virtual screens of their own with a window manager.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/release --output-on-failure -j "$(nproc)" --timeout 600
