#!/usr/bin/env bash
# Makes sure the program has a printer: starts CUPS and, when no printer queue is installed at
# all, adds "Velsano_PDF" (the cups-pdf driver) as the default printer. Its pages land as PDF
# files in the printing user's ~/PDF folder. A real printer added later (see the README) is left
# alone, and so is an existing default. Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
PDF_PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

bash scripts/start-cups.sh
if [ -z "$(lpstat -v 2>/dev/null)" ]; then
  [ -f "$PDF_PPD" ] || { echo "setup-printer: printer-driver-cups-pdf is not installed" >&2; exit 1; }
  $SUDO lpadmin -p Velsano_PDF -E -v cups-pdf:/ -P "$PDF_PPD"
  echo "setup-printer: added the PDF printer Velsano_PDF (files land in ~/PDF)"
fi
if ! lpstat -d 2>/dev/null | grep -q 'system default destination:'; then
  first=$(lpstat -v | sed -n '1s/^device for \([^:]*\):.*/\1/p')
  [ -n "$first" ] && $SUDO lpadmin -d "$first"
fi
lpstat -d
