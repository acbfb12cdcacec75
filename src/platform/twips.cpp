/*
 * Converts twip values to pixels through Twips, which rounds to the nearest pixel: 1395 twips
 * becomes (1395 + 7) / 15 = 93 pixels.
 */
#include "platform/twips.h"

#include <QWidget>

void PlaceTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

void MoveWindowTwips(QWidget *window, int left, int top)
{
    window->move(Twips(left), Twips(top));
}

void SetClientSizeTwips(QWidget *window, int width, int height)
{
    window->setFixedSize(Twips(width), Twips(height));
}
