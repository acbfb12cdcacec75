#!/bin/bash
# The report of all subjects written to PDF: time against a bare QPainter loop that
# draws the same cell texts onto a QPdfWriter (side by side in one process), and
# resident memory while pages are written, for 10,000 and 40,000 subjects.
# Writes bench/report_results.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for count in 10000 40000; do
    "$build/bench/fill_subjects" data "$work/$count" "$count" > /dev/null
    # Every subject scored: its verdict next to its total.
    sqlite3 "$work/$count/DBTX.mdb" "UPDATE IDE SET comment = CASE
        WHEN CAST(Kol AS INTEGER) = 0 THEN 'هيچگونه افسردگي ندارد'
        WHEN CAST(Kol AS INTEGER) <= 13 THEN 'افسردگي جزئي دارد'
        WHEN CAST(Kol AS INTEGER) <= 19 THEN 'افسردگي خفيف دارد'
        WHEN CAST(Kol AS INTEGER) <= 28 THEN 'افسردگي متوسط  دارد'
        ELSE 'افسردگي شديد دارد' END"
done
mkdir -p "$work/out"
export QT_QPA_PLATFORM=offscreen

{
    echo "Report of all subjects to PDF (A4), offscreen platform"
    echo "date: $(date -u +%Y-%m-%dT%H:%M:%SZ)  machine: $(nproc) cores, $(uname -m)"
    echo
    echo "Time, median of $runs alternating runs in one process: the report (layout, headers,"
    echo "footers, ruling, bands, cell texts) against a bare loop drawing the same cell texts"
    echo "with QPainter::drawText onto a QPdfWriter. Target: ratio at most 1.5."
    for count in 10000 40000; do
        "$build/bench/report_bench" time "$work/$count" "$work/out" "$runs" 2>/dev/null
    done
    echo
    echo "Resident memory (kB) after every tenth of the pages, and the peak."
    echo "streamed: each page laid out and written at once (the report writer);"
    echo "held: every page laid out first, as the preview window keeps them."
    for count in 10000 40000; do
        for how in streamed held; do
            echo -n "$how "
            "$build/bench/report_bench" memory "$work/$count" "$work/out/memory.pdf" "$how" 2>/dev/null
        done
    done
} | tee bench/report_results.txt
