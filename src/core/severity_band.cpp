/*
 * Maps a questionnaire total to a severity band through inclusive ranges, and each band to its
 * fixed verdict text.
 */
#include "core/severity_band.h"

SeverityBand BandOfTotal(double total)
{
    // These are exact comparisons on a double: 0.5, 13.5, any negative total and anything above 63
    // fall through every test to None.
    if (total == 0)
        return SeverityBand::NoDepression;
    if (total >= 1 && total <= 13)
        return SeverityBand::Minimal;
    if (total >= 14 && total <= 19)
        return SeverityBand::Mild;
    if (total >= 20 && total <= 28)
        return SeverityBand::Moderate;
    if (total >= 29 && total <= 63)
        return SeverityBand::Severe;
    return SeverityBand::None;
}

QString VerdictText(SeverityBand band)
{
    switch (band) {
    case SeverityBand::NoDepression: return QStringLiteral(" هيچگونه افسردگي ندارد ");
    case SeverityBand::Minimal: return QStringLiteral(" افسردگي جزئي دارد ");
    case SeverityBand::Mild: return QStringLiteral(" افسردگي خفيف دارد ");
    case SeverityBand::Moderate: return QStringLiteral(" افسردگي متوسط  دارد ");
    case SeverityBand::Severe: return QStringLiteral(" افسردگي شديد دارد ");
    // None, like any value outside the listed cases, yields an empty verdict.
    case SeverityBand::None: break;
    }
    return QString();
}
