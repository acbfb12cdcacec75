#!/bin/bash
# Writes both reports of a three-subject clinic as PDF through the real windows and
# renders them for the README: docs/report-all-subjects.png, docs/report-profile.png
# and a picture of the preview window, docs/report-preview.png.
#   tools/report_pictures.sh [build]
# Needs xvfb-run and pdftoppm (poppler-utils); builds nothing itself (target report_samples).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tests/report_samples" "$work"
pdftoppm -r 100 -png -singlefile "$work/report-all-subjects.pdf" docs/report-all-subjects
pdftoppm -r 100 -png -singlefile "$work/report-profile.pdf" docs/report-profile
cp "$work/report-preview.png" docs/report-preview.png
