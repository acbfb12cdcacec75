#pragma once

#include "print/report_object.h"

// The report of all subjects: a table row per registered subject with its row
// number, code, group, age, gender, marital status, education, total and verdict,
// columns read from the right. The starting window sets the clinic's name
// (Section4.Label9), logo (Section4.Image4), address (Section3.Label12) and contact
// block (Section3.Label13), and the record set (all rows of IDE).
class DataRPrint : public ReportObject {
public:
    DataRPrint();
    static Report::Design Design();
};

// The profile report of one subject: the clinic's header, the subject's identity
// and test date in navy rows, the number of unanswered items and the captured
// profile chart. The starting window sets every value (labels of Section1 and
// Section3, images Image4 and Image2) and the record set (the one settings row).
class DR1 : public ReportObject {
public:
    DR1();
    static Report::Design Design();
};
