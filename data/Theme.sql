-- The one row of clinic settings.
CREATE TABLE Theme (
    id INTEGER PRIMARY KEY, TH INTEGER, T11 TEXT, Name TEXT, Adress TEXT,
    T1 TEXT, T2 TEXT, T3 TEXT, T4 TEXT, T5 TEXT, T6 TEXT, logo BLOB, Check1 INTEGER
);
INSERT INTO Theme (id, TH, T11, Name, Adress, T1, T2, T3, T4, T5, T6, logo, Check1)
VALUES (1, 0, 'کد آزمودني', '', '', '', '', '', '', '', '', NULL, 0);
