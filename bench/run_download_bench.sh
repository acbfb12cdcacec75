#!/bin/bash
# Downloads a 100 MB file from a loopback HTTP server with the updater's downloader
# and with curl, alternating, in the same run from the same server, and a 10 MB file
# with the downloader to show that its memory does not grow with the file. Writes
# the figures to bench/download_results.txt.
#
#   bench/run_download_bench.sh [RUNS]      (BUILD_DIR overrides ./build)
# Needs curl.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${BUILD_DIR:-$root/build}
runs=${1:-5}
results=$here/download_results.txt

cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target download_bench loopback_http_server -j2 >/dev/null
bench=$build/bench/download_bench
server=$build/tests/loopback_http_server

work=$(mktemp -d "${TMPDIR:-/tmp}/talvex-download-bench.XXXXXX")
server_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/served" "$work/got"
head -c $((100 * 1024 * 1024)) /dev/urandom >"$work/served/setup-100MB.exe"
head -c $((10 * 1024 * 1024)) /dev/urandom >"$work/served/setup-10MB.exe"
cat "$work"/served/* >/dev/null  # both clients read from the page cache

"$server" --root "$work/served" >"$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 50); do
    grep -q '^listening ' "$work/server.log" && break
    sleep 0.1
done
port=$(awk '/^listening / { print $2 }' "$work/server.log")
[ -n "$port" ] || { echo "the server did not start" >&2; exit 1; }
url=http://127.0.0.1:$port/setup-100MB.exe
bytes=$(stat -c %s "$work/served/setup-100MB.exe")

curl_times=()
program_times=()
program_rss=()
for ((i = 1; i <= runs; i++)); do
    rm -f "$work/got/"*
    sync
    seconds=$(curl -s -o "$work/got/curl.exe" -w '%{time_total}' "$url")
    cmp -s "$work/got/curl.exe" "$work/served/setup-100MB.exe" || { echo "curl's copy differs" >&2; exit 1; }
    curl_times+=("$(awk -v s="$seconds" 'BEGIN { printf "%d", s * 1e9 }')")

    rm -f "$work/got/"*
    sync
    line=$(QT_QPA_PLATFORM=offscreen "$bench" "$url" "$work/got/setup-Talvex.exe" 2>"$work/bench.err" | tail -n 1)
    cmp -s "$work/got/setup-Talvex.exe" "$work/served/setup-100MB.exe" || { echo "the downloader's copy differs" >&2; exit 1; }
    seconds=$(sed -E 's/.*seconds=([0-9.]+).*/\1/' <<<"$line")
    program_times+=("$(awk -v s="$seconds" 'BEGIN { printf "%d", s * 1e9 }')")
    program_rss+=("$(sed -E 's/.*peak_rss_kb=([0-9]+).*/\1/' <<<"$line")")
done
rm -f "$work/got/"*
small=$(QT_QPA_PLATFORM=offscreen "$bench" "http://127.0.0.1:$port/setup-10MB.exe" "$work/got/small.exe" 2>/dev/null | tail -n 1)
small_rss=$(sed -E 's/.*peak_rss_kb=([0-9]+).*/\1/' <<<"$small")

stats() {  # numbers... -> "best median" (best = smallest)
    printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { printf "%d %d", a[1], a[int((NR + 1) / 2)] }'
}
read -r curl_best curl_median <<<"$(stats "${curl_times[@]}")"
read -r pr_best pr_median <<<"$(stats "${program_times[@]}")"
read -r rss_min rss_max <<<"$(printf '%s\n' "${program_rss[@]}" | sort -n | awk '{ a[NR] = $1 } END { printf "%d %d", a[1], a[NR] }')"

mbps() { awk -v b="$bytes" -v ns="$1" 'BEGIN { printf "%.1f", b / (ns / 1e9) / 1e6 }'; }
ms() { awk -v ns="$1" 'BEGIN { printf "%.1f", ns / 1e6 }'; }
ratio=$(awk -v c="$curl_best" -v p="$pr_best" 'BEGIN { printf "%.2f", c / p }')
ratio_median=$(awk -v c="$curl_median" -v p="$pr_median" 'BEGIN { printf "%.2f", c / p }')
verdict=$(awk -v r="$ratio_median" 'BEGIN { print (r >= 0.8) ? "met" : "NOT met" }')
growth=$((rss_max - small_rss))

{
    echo "Download of a 100 MB file from a loopback HTTP server: the updater's downloader against curl,"
    echo "same server, same file, same run"
    echo "date:    $(date -u '+%Y-%m-%d %H:%M:%S UTC')"
    echo "machine: $(nproc) cores, $(uname -sr), $(df -T "$work" | awk 'NR == 2 { print $2 }') file system"
    echo "file:    $bytes bytes ($(awk -v b="$bytes" 'BEGIN { printf "%.1f", b / 1048576 }') MiB), in the page cache"
    echo "server:  build/tests/loopback_http_server on 127.0.0.1 (the tests' HTTP server), one process"
    echo "runs:    $runs of each, alternating, after a sync each"
    echo
    echo "program: FileDownloader::DownloadFile, 1024-byte chunks, a progress event after each (a"
    echo "         progress bar follows it), the window's events processed between chunks every 10 ms"
    echo "         and whenever it waits for the network, written to the partial file through a 64 kB"
    echo "         staging buffer and renamed into place; time of the call alone"
    echo "curl:    curl -o FILE URL, its own time_total"
    echo
    printf '%-8s %10s %10s %12s %12s\n' "" "best ms" "median ms" "best MB/s" "median MB/s"
    printf '%-8s %10s %10s %12s %12s\n' "curl" "$(ms "$curl_best")" "$(ms "$curl_median")" "$(mbps "$curl_best")" "$(mbps "$curl_median")"
    printf '%-8s %10s %10s %12s %12s\n' "program" "$(ms "$pr_best")" "$(ms "$pr_median")" "$(mbps "$pr_best")" "$(mbps "$pr_median")"
    echo
    echo "program throughput / curl throughput: best $ratio, median $ratio_median (target: at least 0.8, $verdict)"
    echo "all curl runs (ms):    $(for t in "${curl_times[@]}"; do printf '%s ' "$(ms "$t")"; done)"
    echo "all program runs (ms): $(for t in "${program_times[@]}"; do printf '%s ' "$(ms "$t")"; done)"
    echo
    echo "peak memory of the downloading process (whole process, Qt included):"
    echo "  100 MB file: ${rss_min}-${rss_max} kB over $runs runs"
    echo "   10 MB file: ${small_rss} kB"
    echo "  difference for 10 times the file: ${growth} kB (flat: the body passes through a 1 MB"
    echo "  socket buffer and a 64 kB staging buffer, never held whole)"
} >"$results"
cat "$results"
