#!/bin/bash
# Scores a subject and opens its profile chart with real clicks and keys on an X
# server, keeps screenshots of both windows and prints the IDE row the scoring wrote.
#   xvfb-run -a -s "-screen 0 1280x1024x24" tools/x11_scoring_run.sh build/bin /tmp/talvex-scoring
# Needs xdotool, ImageMagick's import and sqlite3. Works on a copy of the program folder.
set -eu
BIN=$(realpath "$1")
OUT=$(realpath -m "$2")
PROG=$OUT/program
rm -rf "$OUT" && mkdir -p "$OUT" && cp -r "$BIN" "$PROG"
rm -f "$PROG"/DBTX.mdb "$PROG"/Theme.adz "$PROG"/skin/skin.txt  # fresh files from the layout step
"$(dirname "$BIN")"/tools/talvex_layout "$(dirname "$0")"/../data "$PROG"

# Two subjects: 101 answered throughout, 102 with mixed answers and item 14 left open.
sqlite3 "$PROG"/DBTX.mdb <<'SQL'
INSERT INTO IDE (Code, FName, LName, Sen, Jens, Taahol, Tahsil, "Group", "Date", "Time")
VALUES ('101', 'مريم', 'رضايي', '29', 'زن', 'متاهل', 'کارشناسي', 'A', '1403/01/18', '10:42:05'),
       ('102', 'سارا', 'احمدي', '34', 'زن', 'مجرد', 'کارشناسي ارشد', 'B', '1403/02/03', '09:15:40');
INSERT INTO Answer (Code, "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16",
                    "17", "18", "19", "20", "21")
VALUES ('101', '1', '1', '0', '1', '0', '1', '1', '0', '0', '1', '1', '0', '1', '0', '1', '1', '0', '1', '0', '1', '0'),
       ('102', '1', '2', '0', '3', '1', '2', '1', '0', '2', '1', '3', '1', '2', NULL, '1', '2', '0', '1', '2', '1', '1');
SQL
sqlite3 "$PROG"/Theme.adz "UPDATE Theme SET T11 = 'شماره پرونده', Name = 'کلينيک روان‌درمانی آرامش'"

"$PROG"/Talvex >"$OUT"/talvex.log 2>&1 &
PID=$!
trap 'kill $PID 2>/dev/null || true' EXIT
xdotool search --sync --name '^Talvex-21$' >/dev/null
sleep 1
# Without a window manager the main window, the scoring window and the chart all
# sit at (156,51); the offsets below are their controls' places in pixels.
at() { xdotool mousemove $((156 + $1)) $((51 + $2)) click 1; sleep 0.4; }
key() { xdotool key --delay 80 "$@"; sleep 0.3; }
typ() { xdotool type --delay 80 "$1"; sleep 0.3; }

at 644 164                       # Command3 "کليد گذاري"
KLID=$(xdotool search --sync --name '^کليد گذاري$' | head -1)
sleep 0.8
at 606 368                       # Command1 "انتخاب آزمودني"
xdotool search --sync --name 'وارد' >/dev/null
sleep 0.5
typ "102"; key Return
xdotool search --sync --name '^خطا$' >/dev/null
sleep 0.5
import -window root "$OUT"/unanswered.png
key Return                       # the list of unanswered items
sleep 2                          # the saved notice closes itself
import -window "$KLID" "$OUT"/scoring.png
at 458 368                       # Command8 "مشاهده پروفايل"
sleep 1.2
# The chart has no caption to find it by: its client area is taken from the screen.
import -window root -crop 669x597+156+51 +repage "$OUT"/profile-chart.png
at 114 567                       # CmdExit "خروج"
sleep 0.8
at 66 368                        # Command4 " خروج": the main window is loaded anew
xdotool search --sync --onlyvisible --name '^Talvex-21$' >/dev/null
sleep 0.5
kill -0 $PID && echo "main window back, program running"

sqlite3 "$PROG"/DBTX.mdb "SELECT 'IDE', Code, Kol, '[' || comment || ']' FROM IDE;"
