#!/usr/bin/env bash
# Installs the exam venue's office configuration layer into the office suite, for every user of
# this machine (run as root). Every start of the suite then listens on the user's named pipe that
# the exam program closes it through, and first-start windows stay away. The users' own office
# profiles are not touched.
#
#   install-office-config.sh [--remove] [REGISTRY_FOLDER]
#
# REGISTRY_FOLDER is the suite's share/registry folder (default: the Debian suite's).
set -euo pipefail

remove=0
if [ "${1:-}" = "--remove" ]; then
  remove=1
  shift
fi
registry=${1:-/usr/lib/libreoffice/share/registry}
layer="$(cd "$(dirname "$0")/.." && pwd)/packaging/libreoffice/kdexam-office.xcd"
target="$registry/kdexam-office.xcd"

[ -f "$registry/main.xcd" ] || { echo "install-office-config: no office suite configuration in $registry" >&2; exit 1; }
if [ "$remove" -eq 1 ]; then
  rm -f "$target"
  echo "removed $target"
  exit 0
fi
install -m 0644 "$layer" "$target"
echo "installed $target"
