#!/usr/bin/env bash
# Installs what is missing, builds, writes a fresh demo exam folder and starts the copy of part 1.
# Arguments go to make-demo-exam (for example --kinds 1,1 or --sample).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release

demo=$PWD/demo
rm -rf "$demo"
mkdir -p "$demo"
build/release/tools/make-demo-exam/make-demo-exam "$@" "$demo/exam"

# The copy of part 1 is named after that part ("[1]知識試験", "[1]実技試験", "[1]知識試験１", …).
copies=("$demo/exam/[1]"*)
program=${copies[0]}
if [ ! -x "$program" ]; then
  echo "run-demo: no program copy of part 1 in $demo/exam" >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting on a virtual screen (xvfb-run)." >&2
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$program"
fi
exec "$program"
