-- Subjects, their answers and the questionnaire texts. The QUS rows are loaded
-- from questions.tsv when the file is laid out.
CREATE TABLE IDE (
    Code TEXT, FName TEXT, LName TEXT, Sen TEXT, Jens TEXT, Taahol TEXT, Tahsil TEXT,
    "Group" TEXT, "Date" TEXT, "Time" TEXT, Kol TEXT, comment TEXT
);
CREATE INDEX IDE_Code ON IDE (Code);
CREATE INDEX IDE_LName ON IDE (LName);
CREATE INDEX IDE_FName ON IDE (FName);
CREATE INDEX IDE_Group ON IDE ("Group");
-- The names in Persian alphabetical order: the key moves the letters that Unicode
-- places out of that order next to their neighbours (see Database::PersianOrderKey).
CREATE INDEX IDE_LName_order ON IDE (replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace("LName", 'أ', 'ا'), 'إ', 'ا'), 'ؤ', 'و'), 'ئ', 'ي'), 'ة', 'ه'), 'ى', 'ي'), 'ی', 'ي'), 'پ', 'ب' || char(65535)), 'چ', 'ج' || char(65535)), 'ژ', 'ز' || char(65535)), 'ک', 'ق' || char(65535)), 'ك', 'ق' || char(65535)), 'گ', 'ق' || char(65535) || char(65535)), 'و', 'ن' || char(65535)), char(8204), ''), "LName");
CREATE INDEX IDE_FName_order ON IDE (replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace("FName", 'أ', 'ا'), 'إ', 'ا'), 'ؤ', 'و'), 'ئ', 'ي'), 'ة', 'ه'), 'ى', 'ي'), 'ی', 'ي'), 'پ', 'ب' || char(65535)), 'چ', 'ج' || char(65535)), 'ژ', 'ز' || char(65535)), 'ک', 'ق' || char(65535)), 'ك', 'ق' || char(65535)), 'گ', 'ق' || char(65535) || char(65535)), 'و', 'ن' || char(65535)), char(8204), ''), "FName");
CREATE TABLE Answer (
    Code TEXT,
    "1" TEXT, "2" TEXT, "3" TEXT, "4" TEXT, "5" TEXT, "6" TEXT, "7" TEXT,
    "8" TEXT, "9" TEXT, "10" TEXT, "11" TEXT, "12" TEXT, "13" TEXT, "14" TEXT,
    "15" TEXT, "16" TEXT, "17" TEXT, "18" TEXT, "19" TEXT, "20" TEXT, "21" TEXT
);
CREATE INDEX Answer_Code ON Answer (Code);
CREATE TABLE QUS (ID TEXT, QU1 TEXT, QU2 TEXT, QU3 TEXT, QU4 TEXT, QU5 TEXT);
