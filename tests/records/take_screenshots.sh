#!/bin/bash
# Takes docs/lookup.png and docs/answer-sheet.png from the real program: a copy of
# the build's program folder with 300 subjects, Talvex under a virtual X display,
# clicks and keys sent as a user would.
#   tests/records/take_screenshots.sh        (after a build; needs xvfb, xdotool, imagemagick)
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ -z "${TALVEX_SHOTS_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" env TALVEX_SHOTS_DISPLAY=1 "$0" "$@"
fi
out=$PWD/docs
work=$(mktemp -d)
cp -r build/bin/. "$work"
rm -f "$work/DBTX.mdb" "$work/Theme.adz"
build/tools/talvex_layout data "$work"
sqlite3 "$work/Theme.adz" "UPDATE Theme SET T11 = 'شماره پرونده'"
sqlite3 "$work/DBTX.mdb" <<'SQL'
BEGIN;
CREATE TEMP TABLE f (n INTEGER PRIMARY KEY, name TEXT);
INSERT INTO f (name) VALUES ('مریم'),('علی'),('زهرا'),('محمد'),('فاطمه'),('حسین'),('سارا'),('رضا'),('نرگس'),('امیر'),
 ('لیلا'),('مهدی');
CREATE TEMP TABLE l (n INTEGER PRIMARY KEY, name TEXT);
INSERT INTO l (name) VALUES ('احمدی'),('رضایی'),('کریمی'),('حسینی'),('موسوی'),('جعفری'),('صادقی'),('رحیمی'),('نوری'),
 ('قاسمی'),('پاکزاد'),('گودرزی');
WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < 300)
INSERT INTO IDE (Code, FName, LName, Sen, Jens, Taahol, Tahsil, "Group", "Date", "Time")
SELECT 1401000 + i, f.name, l.name, 20 + i % 40, 'زن', 'مجرد', 'کارشناسی', char(65 + (i * 5) % 7), '1403/01/01', '10:00:00'
FROM s JOIN f ON f.n = 1 + (i * 7) % 12 JOIN l ON l.n = 1 + (i * 5 + i / 12) % 12;
INSERT INTO Answer (Code) SELECT Code FROM IDE;
COMMIT;
SQL

# Twips to screen pixels: the windows place themselves (15 twips a pixel).
px() { echo $(( ($1 + 7) / 15 )); }
click() { xdotool mousemove "$1" "$2" click 1; sleep 1; }
"$work/Talvex" &
talvex=$!
trap 'kill $talvex 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 3
left=$(px 2340); top=$(px 765)                      # Frm1 and FrmCode
button() { echo $(( left + $(px 8400) + $(px 150) + $(px 2220) / 2 )) $(( top + $(px 855) + $(px $((150 + $1 * 600))) + $(px 510) / 2 )); }
click $(button 3)                                   # Command4: the subject lookup
click $((left + $(px 7155) + 8)) $((top + $(px 1620) + $(px 420) / 2))   # DataCombo1's list
click $((left + $(px 7155) + 80)) $((top + $(px 1620) + $(px 420) + 9 * 23 + 12))  # its 9th name
import -window root -crop "$(px 10530)x$(px 7650)+$left+$top" +repage "$out/lookup.png"
click $((left + $(px 8175) + 35)) $((top + $(px 6780) + 18))             # Command6: back
click $(button 7)                                   # CmdPasokh: the answer sheet
xdotool type 1401020; xdotool key Return; sleep 0.5
xdotool type 0123012301230; sleep 1
import -window root -crop "$(px 7890)x$(px 5010)+$(px 2495)+$(px 2265)" +repage "$out/answer-sheet.png"
echo "saved $out/lookup.png $out/answer-sheet.png"
