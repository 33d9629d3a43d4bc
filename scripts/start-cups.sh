#!/usr/bin/env bash
# Starts the CUPS scheduler when it is not running (Debian 12; a container has no service
# manager, so it is started directly there). Safe to run again.
set -euo pipefail
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
if ! command -v cupsd >/dev/null; then
  echo "start-cups: cups is not installed" >&2
  exit 1
fi
if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
  if command -v systemctl >/dev/null && systemctl is-system-running >/dev/null 2>&1; then
    $SUDO systemctl start cups
  else
    $SUDO /usr/sbin/cupsd
  fi
  for _ in $(seq 1 50); do
    lpstat -r 2>/dev/null | grep -q 'is running' && break
    sleep 0.2
  done
fi
lpstat -r | grep -q 'is running' || { echo "start-cups: cupsd did not start" >&2; exit 1; }
