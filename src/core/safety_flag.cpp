/*
 * Scores the answer to the suicidal-ideas item and builds the warning text for a flagged score,
 * working from the answer text alone.
 */
#include "core/safety_flag.h"

#include "core/leading_number.h"

namespace SafetyFlag {

int SuicidalIdeasScore(const QString &answer)
{
    const QString trimmed = answer.trimmed();
    if (trimmed.isEmpty())
        return 0;
    const QString number = LeadingDecimal(trimmed);
    // Only a leading number reading exactly 1, 2 or 3 counts; 0, 4 or any other text scores 0.
    if (number == QLatin1String("1") || number == QLatin1String("2") || number == QLatin1String("3"))
        return number.toInt();
    return 0;
}

QString Warning(int score)
{
    if (score < 1 || score > 3)
        return QString();
    return QStringLiteral("هشدار: آزمودني به سوال 9 (افکار خودکشي) نمره %1 داده است؛ "
                          "ارزيابي خطر خودکشي توصيه مي شود.")
        .arg(score);
}

}  // namespace SafetyFlag
