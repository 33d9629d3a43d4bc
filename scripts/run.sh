#!/usr/bin/env bash
# Installs the dependencies, builds the program (not the tests), makes sure a printer exists, and
# starts the program (under Xvfb when there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh velsano tempdb
timeout 120 bash scripts/setup-printer.sh || echo "printing is not set up: see the README's Printers section" >&2
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a build/bin/velsano "$@"
fi
exec build/bin/velsano "$@"
