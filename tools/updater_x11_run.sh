#!/bin/bash
# Runs the real Orvelupdate on an X server against the update server's own host
# name, resolved to 127.0.0.1 for this run only: the run gets mount and network
# namespaces of its own (unshare), with a private /etc/hosts bind-mounted over the
# machine's and only the loopback interface, where a loopback HTTP server answers
# on port 80. A test setup script, signed with a key made for this run, is
# downloaded slowly (screenshots of Progress mid-download), verified and started;
# it leaves a mark file that proves it ran. The run begins in Talvex: its update
# check finds no newer version, then a newer one, and hands over to Orvelupdate.
#
#   tools/updater_x11_run.sh BUILD_DIR OUT_DIR
# Run as root (unshare). Needs Xvfb (xvfb-run), xdotool, ImageMagick's import,
# openssl, iproute2. Keys and the program copy live under OUT_DIR only.
set -eu

if [ "${UPDATER_X11_STAGE:-}" = "" ]; then
    BUILD=$(realpath "$1")
    OUT=$(realpath -m "$2")
    rm -rf "$OUT" && mkdir -p "$OUT"
    exec unshare --mount --net --fork env UPDATER_X11_STAGE=namespace BUILD="$BUILD" OUT="$OUT" "$0"
fi

ROOT=$(cd "$(dirname "$0")/.." && pwd)
PROG=$OUT/program
SERVED=$OUT/served
MARK=$OUT/setup-started.mark

if [ "$UPDATER_X11_STAGE" = namespace ]; then
    # Nothing done here reaches the machine: the mounts are private to this
    # namespace, and its network is a loopback interface of its own.
    mount --make-rprivate /
    ip link set lo up
    HOST=$(sed -n 's|.*UpdateServer() { return QStringLiteral("http://\([^"/:]*\).*|\1|p' \
        "$ROOT/src/platform/maker_addresses.h")
    printf '127.0.0.1 localhost\n127.0.0.1 %s\n' "$HOST" >"$OUT/hosts"
    mount --bind "$OUT/hosts" /etc/hosts
    getent hosts "$HOST" | tee "$OUT/resolved.txt"

    # The program folder, with the public half of a key made for this run.
    cp -r "$BUILD/bin" "$PROG"
    mkdir -p "$OUT/keys"
    openssl genpkey -algorithm ed25519 -out "$OUT/keys/maker.pem"
    openssl pkey -in "$OUT/keys/maker.pem" -pubout -out "$PROG/update_key.pem"

    # The setup: a script that leaves the mark, padded to a few megabytes so the
    # download can be watched.
    mkdir -p "$SERVED/Soft/HaldenDepression/21"
    SETUP=$SERVED/Soft/HaldenDepression/21/setup-Talvex.exe
    {
        echo '#!/bin/sh'
        echo "echo \"setup started at \$(date -u +%H:%M:%S) from \$0\" >'$MARK'"
        echo 'exit 0'
        head -c 3000000 /dev/urandom | base64
    } >"$SETUP"
    openssl pkeyutl -sign -rawin -inkey "$OUT/keys/maker.pem" -in "$SETUP" -out "$SETUP.sig"
    echo 26 >"$SERVED/Soft/HaldenDepression/21/LastVersion.txt"

    "$BUILD/tests/loopback_http_server" --root "$SERVED" --port 80 --rate 1000000 >"$OUT/server.log" 2>&1 &
    SERVER=$!
    trap 'kill $SERVER 2>/dev/null || true' EXIT
    for _ in $(seq 50); do grep -q '^listening' "$OUT/server.log" && break; sleep 0.1; done

    UPDATER_X11_STAGE=display xvfb-run -a -s "-screen 0 1280x1024x24" "$0"
    kill $SERVER 2>/dev/null || true
    wait $SERVER 2>/dev/null || true
    echo "--- requests the server received"
    grep '^request' "$OUT/server.log" || true
    echo "--- program folder after the run"
    ls -l "$PROG" | grep -v -e skin -e Back
    echo "--- mark"
    cat "$MARK"
    exit 0
fi

# On the X server: Talvex checks for an update, first finding none, then a newer
# version; it starts Orvelupdate and ends. In the updater: "دانلود", watch, confirm.
VERSION_FILE=$SERVED/Soft/HaldenDepression/21/LastVersion.txt
echo 24 >"$VERSION_FILE"
"$PROG/Talvex" >"$OUT/talvex.log" 2>&1 &
TALVEX=$!
MAIN=$(xdotool search --sync --name '^Talvex-21$' | head -1)
sleep 1
# Command13 "بروز رساني" in the main window's button frame.
xdotool mousemove --window "$MAIN" 644 444 click 1
CHECK=$(xdotool search --sync --name '^Talvex V: ' | head -1)
sleep 0.5
import -window "$CHECK" "$OUT/update-check.png"
# Command1 "بررسي آپديت جديد" at 1935, 2385 twips.
xdotool mousemove --window "$CHECK" 210 174 click 1
sleep 1
import -window root -crop 700x400+150+120 "$OUT/update-check-no-update.png"
xdotool key Return
sleep 0.5
import -window "$CHECK" "$OUT/update-check-after.png"
echo 26 >"$VERSION_FILE"
xdotool mousemove --window "$CHECK" 210 174 click 1

WIN=$(xdotool search --sync --name '^Downloading File' | head -1)
for _ in $(seq 50); do kill -0 $TALVEX 2>/dev/null || break; sleep 0.1; done
if kill -0 $TALVEX 2>/dev/null; then
    echo "Talvex did not end after starting the updater" >&2
    exit 1
fi
echo "Talvex started the updater and ended"
UPDATER=$(xdotool getwindowpid "$WIN")
sleep 1
import -window "$WIN" "$OUT/progress-idle.png"
# cmdUpdate sits at 4995, 2070 twips (333, 138 px) and is 121 x 25 px.
xdotool mousemove --window "$WIN" 393 150 click 1
sleep 1.6
import -window "$WIN" "$OUT/progress-downloading.png"
sleep 1
import -window "$WIN" "$OUT/progress-downloading-later.png"
BOX=$(xdotool search --sync --name '^Success$' | head -1)
sleep 0.5
import -window "$BOX" "$OUT/progress-success.png"
xdotool windowfocus --sync "$BOX" key Return
for _ in $(seq 100); do [ -e "$MARK" ] && break; sleep 0.1; done
for _ in $(seq 50); do kill -0 "$UPDATER" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$UPDATER" 2>/dev/null; then
    echo "Orvelupdate did not end" >&2
    kill "$UPDATER"
    exit 1
fi
echo "Orvelupdate ended"
