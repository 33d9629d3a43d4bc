#!/usr/bin/env bash
# Configures and builds into build/ (Release with debug info, Ninja): the given targets, or
# everything (tests and benchmarks too) when none are given.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build --parallel "$(nproc)" "${targets[@]}"
