#!/bin/bash
# Data controls at clinic scale: one registration on an empty database and on one of
# 1,000,000 subjects, and a walk through every IDE row of 100,000 subjects against
# the sqlite3 program reading the same rows. Runs interleaved; writes
# bench/data_results.txt. Needs a build (./scripts/build.sh) and sqlite3.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
rounds=${ROUNDS:-7}
work=${WORK:-$(mktemp -d)}
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}

for n in 0 100000 1000000; do
    [ -f "$work/s$n/DBTX.mdb" ] || "$build/bench/fill_subjects" data "$work/s$n" "$n" > /dev/null
done

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# A registration adds rows: every round starts from a fresh copy of each database.
: > "$work/reg0"; : > "$work/reg1m"
for _ in $(seq "$rounds"); do
    for n in 0 1000000; do
        rm -rf "$work/r$n"; cp -r "$work/s$n" "$work/r$n"
        "$build/bench/registration_bench" "$work/r$n" 11 2>/dev/null | awk '{print $2}' >> "$work/$([ $n = 0 ] && echo reg0 || echo reg1m)"
    done
done
reg0=$(median < "$work/reg0"); reg1m=$(median < "$work/reg1m")

: > "$work/walk"; : > "$work/cli"
for _ in $(seq "$rounds"); do
    "$build/bench/walk_bench" "$work/s100000/DBTX.mdb" 1 | awk '{print $2}' >> "$work/walk"
    start=$(date +%s%N)
    sqlite3 "$work/s100000/DBTX.mdb" 'SELECT * FROM IDE' > /dev/null
    echo "scale=1; ($(date +%s%N) - $start) / 1000000" | bc >> "$work/cli"
done
walk=$(median < "$work/walk"); cli=$(median < "$work/cli")

{
    echo "Data controls at clinic scale (offscreen platform), medians of $rounds interleaved rounds"
    echo "date: $(date -u +%Y-%m-%dT%H:%M:%SZ)  machine: $(nproc) cores, $(uname -m)"
    echo "one registration (open the panel, fill it, save both rows), median of 11 per round:"
    echo "  empty database: ${reg0} ms   1,000,000 subjects: ${reg1m} ms   ratio $(echo "scale=2; $reg1m / $reg0" | bc)"
    echo "walking every IDE row of 100,000 subjects with MoveNext:"
    echo "  data control: ${walk} ms   sqlite3 'SELECT * FROM IDE' > /dev/null: ${cli} ms   ratio $(echo "scale=2; $walk / $cli" | bc)"
} | tee bench/data_results.txt
