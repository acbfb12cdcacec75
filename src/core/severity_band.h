#pragma once

#include <QString>

// The severity bands of a questionnaire total (0 to 63), each with the verdict text
// that the scoring window shows and stores on the subject.
enum class SeverityBand { None, NoDepression, Minimal, Mild, Moderate, Severe };

// The band of a total. The bounds are inclusive and compared as real numbers, so a
// total that falls between two bands (13.5) or outside 0 to 63 has no band.
SeverityBand BandOfTotal(double total);

// The verdict of a band as it is shown, with one blank at each end (the moderate
// verdict has two blanks inside); "" for no band.
QString VerdictText(SeverityBand band);
