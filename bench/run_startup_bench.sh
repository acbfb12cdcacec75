#!/bin/bash
# Start-up to the first painted main window, from fork/exec, against a bare Qt
# Widgets program of our own that shows as many right-to-left Persian labels and
# buttons: Talvex on an empty database and on databases of 100,000 and 1,000,000
# subjects, all interleaved in one run, on the offscreen platform and under Xvfb.
# The programs are unchanged: a probe plugin loaded through QT_QPA_GENERIC_PLUGINS
# reports the first paint. Writes bench/startup_results.txt. Needs a build
# (./scripts/build.sh) and xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$PWD/build
runs=${RUNS:-21}
work=${WORK:-$(mktemp -d)}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}

programs=("bare=$build/bench/bare_window")
for n in 0 100000 1000000; do
    [ -f "$work/s$n/DBTX.mdb" ] || "$build/bench/fill_subjects" data "$work/s$n" "$n" > /dev/null
    # The program folder is the executable's folder: each database gets its own copy.
    rm -rf "$work/t$n"; cp -r "$work/s$n" "$work/t$n"; cp "$build/bin/Talvex" "$work/t$n/"
    programs+=("talvex-$n=$work/t$n/Talvex")
done

ratio() { echo "scale=2; $1 / $2" | bc; }
report() {
    local platform=$1 out=$2
    local bare e h m
    bare=$(awk '$1 == "bare" {print $3}' <<< "$out")
    e=$(awk '$1 == "talvex-0" {print $3}' <<< "$out")
    h=$(awk '$1 == "talvex-100000" {print $3}' <<< "$out")
    m=$(awk '$1 == "talvex-1000000" {print $3}' <<< "$out")
    echo "$platform:"
    echo "$out" | sed 's/^/  /'
    echo "  Talvex empty / bare: $(ratio "$e" "$bare")   100,000 / empty: $(ratio "$h" "$e")   1,000,000 / empty: $(ratio "$m" "$e")"
    echo "  peak memory, 1,000,000 over empty: $(( $(awk '$1 == "talvex-1000000" {print $5}' <<< "$out") - $(awk '$1 == "talvex-0" {print $5}' <<< "$out") )) kB"
}

offscreen=$(QT_QPA_PLATFORM=offscreen "$build/bench/startup_bench" "$runs" "${programs[@]}" 2>/dev/null)
xvfb=$(QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/startup_bench" "$runs" "${programs[@]}" 2>/dev/null)
{
    echo "Start-up from fork/exec to the first paint of the main window, medians of $runs interleaved runs"
    echo "date: $(date -u +%Y-%m-%dT%H:%M:%SZ)  machine: $(nproc) cores, $(uname -m)"
    report "offscreen platform" "$offscreen"
    report "Xvfb (xcb)" "$xvfb"
} | tee bench/startup_results.txt
