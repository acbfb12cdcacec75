#pragma once

#include <QString>

// Item 9 of the inventory asks about suicidal ideas: any answer above 0 there calls
// for a risk assessment, whatever the total. The flag is worked out from the answer
// row each time; nothing of it is stored.
namespace SafetyFlag {

constexpr int kItem = 9;

// The score of item 9 when it is 1, 2 or 3; 0 for anything else (unanswered, 0,
// text that is not one of those numbers).
int SuicidalIdeasScore(const QString &answer);

// The warning shown and printed for a flagged score; "" for 0.
QString Warning(int score);

}  // namespace SafetyFlag
