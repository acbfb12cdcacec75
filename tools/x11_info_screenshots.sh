#!/bin/bash
# Opens the questionnaire introduction and the about window of the real program
# with real clicks on an X server, keeps a screenshot of each and closes both
# with Esc.
#   xvfb-run -a -s "-screen 0 1280x1024x24" tools/x11_info_screenshots.sh build/bin /tmp/talvex-info
# Needs xdotool, ImageMagick's import and sqlite3. Works on a copy of the program folder.
set -eu
BIN=$(realpath "$1")
OUT=$(realpath -m "$2")
PROG=$OUT/program
rm -rf "$OUT" && mkdir -p "$OUT" && cp -r "$BIN" "$PROG"
rm -f "$PROG"/DBTX.mdb "$PROG"/Theme.adz "$PROG"/skin/skin.txt  # fresh files from the layout step
"$(dirname "$BIN")"/tools/talvex_layout "$(dirname "$0")"/../data "$PROG"
# "درباره ما" opens the about window only once an answer row exists.
sqlite3 "$PROG"/DBTX.mdb "INSERT INTO IDE (Code, FName, LName) VALUES ('1', 'Sara', 'Ahmadi');
                          INSERT INTO Answer (Code) VALUES ('1');"

"$PROG"/Talvex >"$OUT"/talvex.log 2>&1 &
PID=$!
trap 'kill $PID 2>/dev/null || true' EXIT
xdotool search --sync --name '^Talvex-21$' >/dev/null
sleep 1
# The main window sits at (156,51) with no window manager; the offsets below are
# the places of its buttons in pixels.
at() { xdotool mousemove $((156 + $1)) $((51 + $2)) click 1; sleep 0.4; }

at 644 244                       # Command11 "معرفي پرسشنامه"
INTRO=$(xdotool search --sync --name 'معرفي پرسشنامه' | head -1)
sleep 0.8
import -window "$INTRO" "$OUT"/introduction.png
xdotool key Escape; sleep 0.5
if xdotool search --name 'معرفي پرسشنامه' >/dev/null; then echo "introduction still open"; exit 1; fi

at 644 404                       # Command12 "درباره ما"
ABOUT=$(xdotool search --sync --name '^about$' | head -1)
sleep 4                          # the sentence puts itself together, the credits move on
import -window "$ABOUT" "$OUT"/about.png
xdotool key Escape; sleep 0.5
if xdotool search --name '^about$' >/dev/null; then echo "about window still open"; exit 1; fi
echo "both windows opened and closed with Esc"
