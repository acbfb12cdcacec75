#pragma once

#include <QColor>
#include <QString>
#include <optional>

// How the profile chart words and colours a result. Nothing means "leave the
// caption or colour as it is".
namespace ChartBands {

// One answer point is this long a bar; one point of the total this long.
constexpr int kItemPointTwips = 2000;
constexpr int kTotalPointTwips = 95;

// The band in words for the total x ("ميزان افسردگي: …").
std::optional<QString> Words(double x);

// The fill of the total bar for the total t.
std::optional<QColor> TotalBarColour(double t);

// The fill of an item's bar for its width in twips: only whole answers 1, 2 and 3
// (2000, 4000, 6000 twips) have a colour of their own.
std::optional<QColor> ItemBarColour(int widthTwips);

// The fills the bars have until an answer sets them: Shape1(0) for the total,
// Shape1(1) … Shape1(21) for the items.
QColor DesignBarColour(int bar);

}  // namespace ChartBands
