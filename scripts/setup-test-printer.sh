#!/usr/bin/env bash
# Sets up virtual printers for the printer tests (Debian 12, as root; safe to run again):
#   VelsanoTestPDF   - the cups-pdf driver, no trays
#   VelsanoTestTrays - the same driver with three paper trays added to its PPD
#   VelsanoTestMargins - the same driver with an unprintable strip of 11.91 pt (4.2 mm) on every
#                        side of every paper, as a laser printer's PPD declares it
#   VelsanoTestUneven  - the same driver with unequal strips on the portrait sheet: left 3 mm,
#                        top 5 mm, right 7 mm, bottom 12 mm (8.50, 14.17, 19.84, 34.02 pt)
#   VelsanoTestA3Strips - the same driver with strips that differ from paper to paper: 4.2 mm on
#                         every side of A4 (and the others), left 10 mm, top 8 mm, right 6 mm,
#                         bottom 2 mm on the portrait A3 sheet (28.35, 22.68, 17.01, 5.67 pt)
#   VelsanoTestNoA3    - the same driver without the paper A3
#   VelsanoTestWideStrips - the same driver with an unprintable strip of 34.02 pt (12 mm) on every
#                           side of every paper: three forms across do not hold a number's code
# Needs the packages cups and printer-driver-cups-pdf (scripts/install-deps.sh). Starts cupsd when
# it is not running. The printer tests skip themselves when these queues are missing.
set -euo pipefail

SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
PDF_PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

if [ ! -f "$PDF_PPD" ]; then
  echo "setup-test-printer: cups or printer-driver-cups-pdf is not installed" >&2
  exit 1
fi

bash "$(dirname "$0")/start-cups.sh"

if ! lpstat -p VelsanoTestPDF >/dev/null 2>&1; then
  $SUDO lpadmin -p VelsanoTestPDF -E -v cups-pdf:/ -P "$PDF_PPD"
fi

tmp=$(mktemp --suffix=.ppd)
trap 'rm -f "$tmp"' EXIT

if ! lpstat -p VelsanoTestTrays >/dev/null 2>&1; then
  # The tray block goes right before the page-size block. The last tray name is longer than the
  # 24 characters a tray name keeps.
  awk '
    /^\*OpenUI \*PageSize/ && !done {
      print "*OpenUI *InputSlot/Media Source: PickOne"
      print "*OrderDependency: 20 AnySetup *InputSlot"
      print "*DefaultInputSlot: Upper"
      print "*InputSlot Upper/Upper Tray: \"\""
      print "*InputSlot Lower/Lower Tray: \"\""
      print "*InputSlot Manual/Manual feed for envelopes and cards: \"\""
      print "*CloseUI: *InputSlot"
      done = 1
    }
    { print }
  ' "$PDF_PPD" >"$tmp"
  $SUDO lpadmin -p VelsanoTestTrays -E -v cups-pdf:/ -P "$tmp"
fi

# Writes the PPD with unprintable strips of `left bottom right top` points on the portrait sheet:
# the imageable area of every paper shrinks by them; HWMargins gives the same for user-defined
# papers. The A4 line it should give is checked.
ppd_with_margins() {
  awk -v l="$1" -v b="$2" -v r="$3" -v t="$4" '
    /^\*HWMargins:/ { printf "*HWMargins: %s %s %s %s\n", l, b, r, t; next }
    /^\*ImageableArea / && match($0, /"[^"]*"/) {
      split(substr($0, RSTART + 1, RLENGTH - 2), v, " ")
      printf "%s\"%.2f %.2f %.2f %.2f\"\n", substr($0, 1, RSTART - 1), v[1] + l, v[2] + b, v[3] - r, v[4] - t
      next
    }
    { print }
  ' "$PDF_PPD" >"$tmp"
  grep -qF "*ImageableArea A4/A4: \"$5\"" "$tmp" ||
    { echo "setup-test-printer: the margins were not written into the PPD" >&2; exit 1; }
}

if ! lpstat -p VelsanoTestMargins >/dev/null 2>&1; then
  ppd_with_margins 11.91 11.91 11.91 11.91 "11.91 11.91 583.09 830.09"
  $SUDO lpadmin -p VelsanoTestMargins -E -v cups-pdf:/ -P "$tmp"
fi

if ! lpstat -p VelsanoTestUneven >/dev/null 2>&1; then
  ppd_with_margins 8.50 34.02 19.84 14.17 "8.50 34.02 575.16 827.83"
  $SUDO lpadmin -p VelsanoTestUneven -E -v cups-pdf:/ -P "$tmp"
fi

if ! lpstat -p VelsanoTestA3Strips >/dev/null 2>&1; then
  ppd_with_margins 11.91 11.91 11.91 11.91 "11.91 11.91 583.09 830.09"
  sed -i 's|^\*ImageableArea A3/A3: .*|*ImageableArea A3/A3: "28.35 5.67 824.99 1168.32"|' "$tmp"
  grep -qF '*ImageableArea A3/A3: "28.35 5.67 824.99 1168.32"' "$tmp" ||
    { echo "setup-test-printer: the A3 strips were not written into the PPD" >&2; exit 1; }
  $SUDO lpadmin -p VelsanoTestA3Strips -E -v cups-pdf:/ -P "$tmp"
fi

if ! lpstat -p VelsanoTestNoA3 >/dev/null 2>&1; then
  grep -v '^\*[A-Za-z]* A3/A3:' "$PDF_PPD" >"$tmp"
  ! grep -q ' A3/A3:' "$tmp" || { echo "setup-test-printer: A3 was not taken out of the PPD" >&2; exit 1; }
  $SUDO lpadmin -p VelsanoTestNoA3 -E -v cups-pdf:/ -P "$tmp"
fi

if ! lpstat -p VelsanoTestWideStrips >/dev/null 2>&1; then
  ppd_with_margins 34.02 34.02 34.02 34.02 "34.02 34.02 560.98 807.98"
  $SUDO lpadmin -p VelsanoTestWideStrips -E -v cups-pdf:/ -P "$tmp"
fi

for queue in VelsanoTestPDF VelsanoTestTrays VelsanoTestMargins VelsanoTestUneven VelsanoTestA3Strips VelsanoTestNoA3 VelsanoTestWideStrips; do
  lpstat -p "$queue"
done
