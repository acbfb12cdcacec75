#!/bin/bash
# Times start-up to the shown main window, and its peak memory, on an empty
# database and on one of 100,000 registered subjects. Writes bench/startup_results.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
runs=${RUNS:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for case in empty 100k; do
    mkdir -p "$work/$case"
    "$build/tools/talvex_layout" data "$work/$case"
done
sqlite3 "$work/100k/DBTX.mdb" <<'SQL'
BEGIN;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
INSERT INTO IDE (Code, FName, LName, Sen, Jens, Taahol, Tahsil, "Group", "Date", "Time", Kol, comment)
SELECT i, 'نام ' || i, 'خانوادگی ' || i, 20 + i % 50, 'زن', 'مجرد', 'کارشناسی', 'A', '1403/01/01', '10:00:00',
       i % 64, 'افسردگی خفیف' FROM n;
INSERT INTO Answer (Code, "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16",
                    "17", "18", "19", "20", "21")
SELECT Code, '1', '2', '0', '3', '1', '2', '0', '3', '1', '2', '0', '3', '1', '2', '0', '3', '1', '2', '0', '3', '1'
FROM IDE;
COMMIT;
SQL

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
{
    echo "Start-up to the shown main window (offscreen platform), median of $runs runs"
    echo "date: $(date -u +%Y-%m-%dT%H:%M:%SZ)  machine: $(nproc) cores, $(uname -m)"
    for case in empty 100k; do
        : > "$work/$case.times"; : > "$work/$case.mem"
        for _ in $(seq "$runs"); do
            out=$(QT_QPA_PLATFORM=offscreen "$build/bench/startup_bench" "$work/$case")
            echo "$out" | awk '{print $2}' >> "$work/$case.times"
            echo "$out" | awk '{print $4}' >> "$work/$case.mem"
        done
        echo "$case: startup_ms $(median < "$work/$case.times")  peak_rss_kb $(median < "$work/$case.mem")  db_bytes $(stat -c %s "$work/$case/DBTX.mdb")"
    done
} | tee bench/startup_results.txt
