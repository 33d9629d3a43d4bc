#!/usr/bin/env bash
# Installs the dependencies, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
# Every library file compiles on its own, as -DVELSANO_UNITY=OFF builds it, not only inside its
# combined unit (cmake/check_includes).
cmake --build build --target check_includes --parallel "$(nproc)"
# Virtual printers for the printer tests; without them those tests skip, or fail where
# VELSANO_PRINTERS_REQUIRED=1 (CI sets it).
if ! timeout 120 bash scripts/setup-test-printer.sh >/dev/null; then
  if [ "${VELSANO_PRINTERS_REQUIRED:-}" = 1 ]; then
    echo "test printers not available: printer tests will fail" >&2
  else
    echo "test printers not available: printer tests will skip"
  fi
fi
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure --parallel "$(nproc)" --timeout 900
