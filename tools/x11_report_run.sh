#!/bin/bash
# Prints both reports from the real program with real clicks and keys on an X
# server: the scoring window's "پرينت کل  آزمودني ها " and the profile chart's
# "پرينت", each showing its preview, kept as screenshots.
#   xvfb-run -a -s "-screen 0 1280x1024x24" tools/x11_report_run.sh build/bin /tmp/talvex-reports
# Needs xdotool, ImageMagick's import and sqlite3. Works on a copy of the program folder.
set -eu
BIN=$(realpath "$1")
OUT=$(realpath -m "$2")
PROG=$OUT/program
rm -rf "$OUT" && mkdir -p "$OUT" && cp -r "$BIN" "$PROG"
rm -f "$PROG"/DBTX.mdb "$PROG"/Theme.adz "$PROG"/skin/skin.txt  # fresh files from the layout step
"$(dirname "$BIN")"/tools/talvex_layout "$(dirname "$0")"/../data "$PROG"

sqlite3 "$PROG"/DBTX.mdb <<'SQL'
INSERT INTO IDE (Code, FName, LName, Sen, Jens, Taahol, Tahsil, "Group", "Date", "Time")
VALUES ('101', 'مريم', 'رضايي', '29', 'زن', 'متاهل', 'کارشناسي', 'A', '1403/01/18', '10:42:05'),
       ('102', 'سارا', 'احمدي', '34', 'زن', 'مجرد', 'کارشناسي ارشد', 'B', '1403/02/03', '09:15:40'),
       ('103', 'علي', 'کريمي', '41', 'مرد', 'متاهل', 'ديپلم', 'A', '1403/02/09', '16:40:05');
INSERT INTO Answer (Code, "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16",
                    "17", "18", "19", "20", "21")
VALUES ('101', '1', '1', '0', '1', '0', '1', '1', '0', '0', '1', '1', '0', '1', '0', '1', '1', '0', '1', '0', '1', '0'),
       ('102', '1', '2', '0', '3', '1', '2', '1', '0', '2', '1', '3', '1', '2', NULL, '1', '2', '0', '1', '2', '1', '1'),
       ('103', '0', '1', '0', '0', '1', '0', '0', '1', '0', '0', '1', '0', '0', '1', '0', '0', '1', '0', '0', '1', '0');
SQL
sqlite3 "$PROG"/Theme.adz "UPDATE Theme SET T11 = 'شماره پرونده', Name = 'کلينيک روان درماني آرامش',
    Adress = 'تهران، خيابان وليعصر، کوچه نسترن، پلاک 12', T1 = 'info@aramesh-clinic.ir', T6 = '021-88776655'"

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
select_subject() {
    at 606 368                   # Command1 "انتخاب آزمودني"
    xdotool search --sync --name 'وارد' >/dev/null
    sleep 0.5
    typ "$1"; key Return
    sleep 2                      # the saved notice closes itself
}

at 644 164                       # Command3 "کليد گذاري"
xdotool search --sync --name '^کليد گذاري$' >/dev/null
sleep 0.8
select_subject 101
select_subject 103
at 302 368                       # Command3 "پرينت کل  آزمودني ها "
PREVIEW=$(xdotool search --sync --name 'پيش نمايش چاپ' | head -1)
sleep 1
import -window "$PREVIEW" "$OUT"/preview-all-subjects.png
key Escape                       # the preview closes; the scoring window stays
sleep 0.5

select_subject 102
key Return                       # the list of unanswered items
sleep 2
at 458 368                       # Command8 "مشاهده پروفايل"
sleep 1.2
at 228 567                       # CmdPrint "پرينت"
PREVIEW=$(xdotool search --sync --name 'پيش نمايش چاپ' | head -1)
sleep 1
import -window "$PREVIEW" "$OUT"/preview-profile.png
key Escape
sleep 0.5
import -window root -crop 669x597+156+51 +repage "$OUT"/chart-after-print.png
kill -0 $PID && echo "chart back, program running"
