#!/bin/bash
# Subject lookup at clinic scale: opens FrmCode and runs its three filters on a
# database of 100,000 subjects with realistic Persian names ("clinic"), and on one
# where every subject's names are different ("distinct", the longest name lists),
# side by side with the sqlite3 program answering the same queries on the same
# file, and compares the memory of the open window with the same window on an
# empty database. Writes bench/records_results.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
runs=${RUNS:-7}
subjects=${SUBJECTS:-100000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cases="clinic distinct"
for case in empty $cases; do
    mkdir -p "$work/$case"
    "$build/tools/talvex_layout" data "$work/$case"
done

# First and family names in use in Iran (family names also with their usual
# endings, -پور, -زاده, -نژاد …); subjects get them in a spread that repeats no
# simple cycle, groups A to G, ages, dates, scores and verdicts.
sqlite3 "$work/clinic/DBTX.mdb" <<SQL
BEGIN;
CREATE TEMP TABLE first_names (n INTEGER PRIMARY KEY, name TEXT, gender TEXT);
INSERT INTO first_names (name, gender) VALUES
 ('مریم','زن'),('فاطمه','زن'),('زهرا','زن'),('سارا','زن'),('نرگس','زن'),('لیلا','زن'),('مهسا','زن'),
 ('الهام','زن'),('سمیرا','زن'),('نازنین','زن'),('معصومه','زن'),('طاهره','زن'),('شیوا','زن'),('پریسا','زن'),
 ('مینا','زن'),('نسرین','زن'),('آزاده','زن'),('هانیه','زن'),('ریحانه','زن'),('کوثر','زن'),('ژاله','زن'),
 ('گلناز','زن'),('یاسمن','زن'),('بهاره','زن'),('فرشته','زن'),('سمانه','زن'),('پروانه','زن'),('شیرین','زن'),
 ('چکاوک','زن'),('آیدا','زن'),
 ('علی','مرد'),('محمد','مرد'),('حسین','مرد'),('رضا','مرد'),('مهدی','مرد'),('امیر','مرد'),('حمید','مرد'),
 ('سعید','مرد'),('مجید','مرد'),('احمد','مرد'),('جواد','مرد'),('کاظم','مرد'),('پویا','مرد'),('پیمان','مرد'),
 ('بهروز','مرد'),('فرهاد','مرد'),('کامران','مرد'),('گودرز','مرد'),('یوسف','مرد'),('داوود','مرد'),('ابراهیم','مرد'),
 ('مصطفی','مرد'),('هادی','مرد'),('وحید','مرد'),('ژیار','مرد'),('چنگیز','مرد'),('آرش','مرد'),('بابک','مرد'),
 ('سیاوش','مرد'),('کیوان','مرد');
CREATE TEMP TABLE family_names (n INTEGER PRIMARY KEY, name TEXT);
INSERT INTO family_names (name) VALUES
 ('احمدی'),('محمدی'),('حسینی'),('رضایی'),('موسوی'),('کریمی'),('جعفری'),('صادقی'),('رحیمی'),('نوری'),
 ('قاسمی'),('عباسی'),('حیدری'),('کاظمی'),('مرادی'),('زارعی'),('یوسفی'),('ابراهیمی'),('هاشمی'),('اکبری'),
 ('سلطانی'),('شریفی'),('ملکی'),('فتحی'),('بهرامی'),('پورمحمدی'),('پاکزاد'),('چمنی'),('ژیان'),('گودرزی'),
 ('یزدانی'),('طاهری'),('امیری'),('نجفی'),('اسدی'),('رستمی'),('فرهادی'),('منصوری'),('عزیزی'),('خسروی'),
 ('نظری'),('کرمی'),('شاکری'),('دهقان'),('وحیدی'),('باقری'),('سبحانی'),('توکلی'),('قربانی'),('نیک‌نام'),
 ('میرزایی'),('آقایی'),('بابایی'),('جلالی'),('خلیلی'),('دلاوری'),('رنجبر'),('سالاری'),('شفیعی'),('صالحی'),
 ('ضیایی'),('طالبی'),('ظهیری'),('علوی'),('غفاری'),('فاضلی'),('قنبری'),('کیانی'),('گلستانی'),('لطفی'),
 ('مختاری'),('نصیری'),('وکیلی'),('هدایتی'),('یگانه'),('افشار'),('برزگر'),('تهرانی'),('ثابتی'),('جهانگیری');
CREATE TEMP TABLE endings (n INTEGER PRIMARY KEY, ending TEXT);
INSERT INTO endings (ending) VALUES (''),(''),(''),(' پور'),('‌زاده'),(' نژاد'),(' نیا'),(' فر'),(' منش'),(' راد'),
 ('‌کیا'),(' فرد'),('‌یان'),(' لو');
WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < $subjects)
INSERT INTO IDE (Code, FName, LName, Sen, Jens, Taahol, Tahsil, "Group", "Date", "Time", Kol, comment)
SELECT i, f.name, l.name || e.ending, 18 + (i * 7) % 50, f.gender,
       CASE i % 4 WHEN 0 THEN 'مجرد' WHEN 1 THEN 'متأهل' WHEN 2 THEN 'مطلقه' ELSE 'بيوه' END,
       CASE i % 3 WHEN 0 THEN 'کارشناسی' WHEN 1 THEN 'دیپلم' ELSE 'کارشناسی ارشد' END,
       char(65 + (i * 11) % 7), '1403/0' || (1 + i % 9) || '/' || printf('%02d', 1 + i % 28), '10:' || printf('%02d', i % 60) || ':00',
       (i * 13) % 64, 'افسردگی خفیف'
FROM s
JOIN first_names f ON f.n = 1 + (i * 37 + i / 61) % 60
JOIN family_names l ON l.n = 1 + (i * 53 + i / 7) % 80
JOIN endings e ON e.n = 1 + (i * 31 + i / 113) % 14;
INSERT INTO Answer (Code, "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16",
                    "17", "18", "19", "20", "21")
SELECT Code, '1', '2', '0', '3', '1', '2', '0', '3', '1', '2', '0', '3', '1', '2', '0', '3', '1', '2', '0', '3', '1'
FROM IDE;
COMMIT;
SQL

# Every subject with names of its own: as many names in each list as subjects.
sqlite3 "$work/distinct/DBTX.mdb" <<SQL
BEGIN;
WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < $subjects)
INSERT INTO IDE (Code, FName, LName, Sen, Jens, Taahol, Tahsil, "Group", "Date", "Time", Kol, comment)
SELECT i, 'نام ' || i, 'خانوادگی ' || ((i * 7919) % $subjects), 18 + (i * 7) % 50, 'زن', 'مجرد', 'کارشناسی',
       char(65 + (i * 11) % 7), '1403/01/01', '10:00:00', (i * 13) % 64, 'افسردگی خفیف'
FROM s;
INSERT INTO Answer (Code) SELECT Code FROM IDE;
COMMIT;
SQL

value() { awk -v k="$2" '$1 == k {print $2}' "$work/$1.out"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
row() {  # case name window_key cli_key rows_key
    local w c
    w=$(value "$1" "$3"); c=$(value "$1" "$4")
    printf '%-28s %10s %10s %8s %8s\n' "$2" "$w" "$c" "$(ratio "$w" "$c")" "$(value "$1" "$5")"
}
# Filters as a user picks them: group C, the most common family and first names.
QT_QPA_PLATFORM=offscreen "$build/bench/records_bench" "$work/empty" C "احمدی" "مریم" "$runs" > "$work/empty.out"
{
    echo "Subject lookup (FrmCode) at clinic scale, offscreen platform, median of $runs runs"
    echo "date: $(date -u +%Y-%m-%dT%H:%M:%SZ)  machine: $(nproc) cores, $(uname -m)  sqlite3 $(sqlite3 --version | cut -d' ' -f1)"
    echo "time in ms: the window from its opening (or the user's pick) until its grid has painted"
    echo "the rows it shows, against the sqlite3 program answering the same query on the same"
    echo "file (all rows of the set), in the same run"
    for case in $cases; do
        db="$work/$case/DBTX.mdb"
        family=$(sqlite3 "$db" "SELECT LName FROM IDE GROUP BY LName ORDER BY count(*) DESC, LName LIMIT 1")
        first=$(sqlite3 "$db" "SELECT FName FROM IDE GROUP BY FName ORDER BY count(*) DESC, FName LIMIT 1")
        names=$(sqlite3 "$db" "SELECT count(DISTINCT FName) || ' first names, ' || count(DISTINCT LName) || ' family names' FROM IDE")
        QT_QPA_PLATFORM=offscreen "$build/bench/records_bench" "$work/$case" C "$family" "$first" "$runs" > "$work/$case.out"
        echo
        echo "$case: $(value "$case" rows) subjects ($names), $(stat -c %s "$db") bytes"
        echo "filters: Group='C', LName='$family', FName='$first'"
        printf '%-28s %10s %10s %8s %8s\n' operation window sqlite3 ratio rows
        row "$case" "open FrmCode" open_ms cli_open_ms rows
        row "$case" "group C" group_ms cli_group_ms group_rows
        row "$case" "family name" family_name_ms cli_family_name_ms family_name_rows
        row "$case" "first name" first_name_ms cli_first_name_ms first_name_rows
        echo "first open of the process (fonts, style): $(value "$case" open_first_ms) ms"
        echo "sqlite3 reading only the first screen (count and 128 rows): $(value "$case" cli_first_screen_ms) ms"
    done
    echo
    echo "empty database: open $(value empty open_ms) ms ($(value empty open_first_ms) ms the first time)"
    echo
    echo "memory (resident, kB): the open window, after the filters, and the peak"
    printf '%-28s %10s %10s %10s %14s\n' database open filtered peak "open - empty"
    for case in empty $cases; do
        printf '%-28s %10s %10s %10s %14s\n' "$case" "$(value $case rss_open_kb)" "$(value $case rss_after_filters_kb)" \
            "$(value $case peak_rss_kb)" "$(( $(value $case rss_open_kb) - $(value empty rss_open_kb) ))"
    done
} | tee bench/records_results.txt
