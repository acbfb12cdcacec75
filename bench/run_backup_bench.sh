#!/bin/bash
# Backs up a 200 MB database with the program's copy and with cp, in the same run
# on the same file, and writes the timings to bench/backup_results.txt.
#
#   bench/run_backup_bench.sh [RUNS]      (BUILD_DIR overrides ./build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${BUILD_DIR:-$root/build}
runs=${1:-5}
results=$here/backup_results.txt

cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target backup_bench -j2 >/dev/null
bench=$build/bench/backup_bench

work=$(mktemp -d "${TMPDIR:-/tmp}/talvex-backup-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
db=$work/DBTX.mdb

# A real database of this program, about 200 MiB: the schema and ~151,500 subjects.
sqlite3 "$db" <"$root/data/DBTX.sql"
sqlite3 "$db" "PRAGMA journal_mode=DELETE;
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 151500)
  INSERT INTO IDE (Code, FName, LName, Sen, comment)
  SELECT CAST(i AS TEXT), 'Sara', 'Ahmadi', '30', hex(randomblob(500)) FROM n;" >/dev/null
bytes=$(stat -c %s "$db")
cat "$db" >/dev/null  # both copies start from a file in the page cache

now() { date +%s%N; }
cp_times=()
cp_sync_times=()
program_times=()
for ((i = 1; i <= runs; i++)); do
    # Each copy starts with no dirty data of an earlier one waiting for the disk.
    rm -f "$work/cp.mdbB" "$work/program.mdbB"
    sync
    start=$(now)
    cp "$db" "$work/cp.mdbB"
    end=$(now)
    cp_times+=($((end - start)))

    rm -f "$work/cp.mdbB"
    sync
    start=$(now)
    cp "$db" "$work/cp.mdbB"
    sync "$work/cp.mdbB"
    end=$(now)
    cp_sync_times+=($((end - start)))

    rm -f "$work/cp.mdbB"
    sync
    line=$(QT_QPA_PLATFORM=offscreen "$bench" "$db" "$work/program.mdbB" 1 2>/dev/null | tail -n 1)
    seconds=${line#best_seconds=}
    seconds=${seconds%% *}
    program_times+=($(awk -v s="$seconds" 'BEGIN { printf "%d", s * 1e9 }'))
done

stats() {  # nanoseconds... -> "best median"
    printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { printf "%d %d", a[1], a[int((NR + 1) / 2)] }'
}
read -r cp_best cp_median <<<"$(stats "${cp_times[@]}")"
read -r cs_best cs_median <<<"$(stats "${cp_sync_times[@]}")"
read -r pr_best pr_median <<<"$(stats "${program_times[@]}")"

mbps() { awk -v b="$bytes" -v ns="$1" 'BEGIN { printf "%.1f", b / (ns / 1e9) / 1e6 }'; }
ms() { awk -v ns="$1" 'BEGIN { printf "%.1f", ns / 1e6 }'; }
ratio=$(awk -v c="$cp_best" -v p="$pr_best" 'BEGIN { printf "%.2f", c / p }')
ratio_median=$(awk -v c="$cp_median" -v p="$pr_median" 'BEGIN { printf "%.2f", c / p }')
verdict=$(awk -v r="$ratio" 'BEGIN { print (r >= 1 / 3) ? "met" : "NOT met" }')

{
    echo "Backup copy of a 200 MB database: the program's copy against cp, same file, same run"
    echo "date:    $(date -u '+%Y-%m-%d %H:%M:%S UTC')"
    echo "machine: $(nproc) cores, $(uname -sr), $(df -T "$work" | awk 'NR == 2 { print $2 }') file system"
    echo "file:    $bytes bytes ($(awk -v b="$bytes" 'BEGIN { printf "%.1f", b / 1048576 }') MiB), in the page cache"
    echo "runs:    $runs of each, alternating, after a sync each"
    echo
    echo "program: shared lock on the database, 4048-byte chunks with the events processed between"
    echo "         chunks, written to a temporary file, synced to disk, renamed into place"
    echo "cp:      coreutils cp, no sync (the measure the target is set against)"
    echo "cp+sync: the same, then the copy synced to disk, as the program does"
    echo
    printf '%-8s %10s %10s %12s %12s\n' "" "best ms" "median ms" "best MB/s" "median MB/s"
    printf '%-8s %10s %10s %12s %12s\n' "cp" "$(ms "$cp_best")" "$(ms "$cp_median")" "$(mbps "$cp_best")" "$(mbps "$cp_median")"
    printf '%-8s %10s %10s %12s %12s\n' "cp+sync" "$(ms "$cs_best")" "$(ms "$cs_median")" "$(mbps "$cs_best")" "$(mbps "$cs_median")"
    printf '%-8s %10s %10s %12s %12s\n' "program" "$(ms "$pr_best")" "$(ms "$pr_median")" "$(mbps "$pr_best")" "$(mbps "$pr_median")"
    echo
    echo "program throughput / cp throughput: best $ratio, median $ratio_median (target: at least 0.33, $verdict)"
    echo "all cp runs (ms):      $(for t in "${cp_times[@]}"; do printf '%s ' "$(ms "$t")"; done)"
    echo "all cp+sync runs (ms): $(for t in "${cp_sync_times[@]}"; do printf '%s ' "$(ms "$t")"; done)"
    echo "all program runs (ms): $(for t in "${program_times[@]}"; do printf '%s ' "$(ms "$t")"; done)"
} >"$results"
cat "$results"
