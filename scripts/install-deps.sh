#!/usr/bin/env bash
# Installs every package the build, the program and the tests need (Debian 12, as root).
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build pkg-config clang
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6network6 libgl-dev
  libzip-dev zlib1g-dev libzint-dev libxml2-dev libxml2-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wine fonts-liberation fonts-dejavu-core fonts-dejavu-extra
  poppler-utils zbar-tools sqlite3 libsqlite3-dev xvfb xauth
  cups printer-driver-cups-pdf
  qt6-translations-l10n
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
