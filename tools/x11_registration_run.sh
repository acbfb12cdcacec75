#!/bin/bash
# Registers a subject and runs the questionnaire for it with real clicks and keys on
# an X server, then prints the rows left in DBTX.mdb and keeps screenshots.
#   xvfb-run -a -s "-screen 0 1280x1024x24" tools/x11_registration_run.sh build/bin /tmp/talvex-x11
# Needs xdotool, ImageMagick's import and sqlite3. Works on a copy of the program folder.
set -eu
BIN=$(realpath "$1")
OUT=$(realpath -m "$2")
PROG=$OUT/program
rm -rf "$OUT" && mkdir -p "$OUT" && cp -r "$BIN" "$PROG"
rm -f "$PROG"/DBTX.mdb "$PROG"/Theme.adz "$PROG"/skin/skin.txt  # fresh files from the layout step
"$(dirname "$BIN")"/tools/talvex_layout "$(dirname "$0")"/../data "$PROG"

"$PROG"/Talvex >"$OUT"/talvex.log 2>&1 &
PID=$!
trap 'kill $PID 2>/dev/null || true' EXIT
WIN=$(xdotool search --sync --name '^Talvex-21$' | head -1)
sleep 1
# The main window and the test window both sit at (156,51) with no window manager;
# the offsets below are their controls' places in pixels.
at() { xdotool mousemove $((156 + $1)) $((51 + $2)) click 1; sleep 0.4; }
key() { xdotool key --delay 80 "$@"; sleep 0.3; }
typ() { xdotool type --delay 80 "$1"; sleep 0.3; }

at 644 84                        # Command1 "ثبت نام آزمودني"
at $((45 + 370)) $((57 + 29))    # Text11, the code
typ "101"
at $((45 + 224)) $((57 + 29))    # Text6, first name
typ "سارا"
key Tab; typ "Ahmadi"            # Text4
key Tab; typ "3"; typ "a"        # Text5: the letter is refused with a beep and a notice
sleep 1.8; typ "4"
key Tab; key Down Down           # Combo1, marital status
key Tab                          # Text8, the date as proposed
key Tab; key Down Down           # Combo2, gender
key Tab; key Down Down Down      # Combo3, group
key Tab; typ "MA"                # Text7, education
sleep 0.5
import -window "$WIN" "$OUT"/registration.png
at $((45 + 296)) $((57 + 165))   # Command8 "ذخيره"
sleep 0.5

at 644 124                       # Command2 "اجراي تست"
xdotool search --sync --name 'وارد' >/dev/null
sleep 0.5
typ "101"; key Return
TEST=$(xdotool search --sync --name 'صفحه اجراي تست' | head -1)
sleep 0.8
import -window "$TEST" "$OUT"/test-title.png
at 374 550                       # Command1 "شروع"
at 684 354                       # Option2 of item 1
sleep 0.3
import -window "$TEST" "$OUT"/test-item.png
at 448 488                       # CmdNext
at 684 422                       # Option4 of item 2
at 448 488                       # CmdNext: item 3 is skipped
xdotool mousemove $((156 + 694)) $((51 + 238)) click --repeat 2 --delay 120 1; sleep 0.4
typ "5"                          # Text6: item 5
at 684 320                       # Option1 of item 5
at 394 550                       # Command5 "ذخيره و خروج"
sleep 0.8

sqlite3 "$PROG"/DBTX.mdb \
    "SELECT 'IDE', Code, FName, LName, Sen, Jens, Taahol, \"Group\", Tahsil, \"Date\", \"Time\" FROM IDE;
     SELECT 'Answer', Code, \"1\", \"2\", \"3\", \"4\", \"5\" FROM Answer;"
