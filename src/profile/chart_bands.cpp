/*
 * Maps a total or an item bar's width to the chart's band caption and bar fills. A value that
 * falls outside every band gives nothing, and the caller then leaves that caption or fill as it
 * is.
 */
#include "profile/chart_bands.h"

#include "profile/frm_nemudar_texts.h"

namespace ChartBands {

namespace {

const QColor kLightGrey(224, 224, 224);
const QColor kGrey(192, 192, 192);
const QColor kDarkGrey(128, 128, 128);
const QColor kGreen(0, 192, 0);
const QColor kPurple(192, 0, 192);
const QColor kRed(255, 0, 0);

}  // namespace

std::optional<QString> Words(double x)
{
    if (x == 0)
        return FrmNemudarTexts::WordsNone();
    if (x < 14)
        return FrmNemudarTexts::WordsMinimal();
    if (x <= 19)
        return FrmNemudarTexts::WordsMild();
    // A total such as 19.5, or one above 63, matches no band, so the band caption keeps its
    // earlier text.
    if (x >= 20 && x <= 28)
        return FrmNemudarTexts::WordsModerate();
    if (x >= 29 && x <= 63)
        return FrmNemudarTexts::WordsSevere();
    return std::nullopt;
}

std::optional<QColor> TotalBarColour(double t)
{
    if (t < 14)
        return kLightGrey;
    if (t >= 14 && t <= 19)
        return kGreen;
    if (t >= 20 && t <= 28)
        return kPurple;
    if (t > 28)
        return kRed;
    return std::nullopt;
}

std::optional<QColor> ItemBarColour(int widthTwips)
{
    switch (widthTwips) {
    // Only exact multiples of kItemPointTwips match, so a 5000-twip bar from an answer of 2.5
    // keeps its current fill.
    case 3 * kItemPointTwips: return kDarkGrey;
    case 2 * kItemPointTwips: return kGrey;
    case 1 * kItemPointTwips: return kLightGrey;
    default: return std::nullopt;
    }
}

QColor DesignBarColour(int bar)
{
    if (bar == 0)
        return kRed;
    if (bar == 20)
        return kGrey;
    if (bar == 21)
        return kDarkGrey;
    return kLightGrey;
}

}  // namespace ChartBands
