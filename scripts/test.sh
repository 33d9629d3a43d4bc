#!/usr/bin/env bash
# Installs the dependencies, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
# Virtual printers for the printer tests; without them those tests skip.
timeout 120 bash scripts/setup-test-printer.sh >/dev/null || echo "test printers not available: printer tests will skip"
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure --parallel "$(nproc)" --timeout 900
