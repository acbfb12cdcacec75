#pragma once

class QWidget;

// Positions and sizes are given in twips: 1440 per inch, 15 per pixel at 96 dpi.
constexpr int Twips(int twips) { return (twips + 7) / 15; }

// Places a child widget at a position and size given in twips.
void PlaceTwips(QWidget *widget, int left, int top, int width, int height);

// Moves a top-level window so that its frame's top-left corner is at a screen
// position given in twips.
void MoveWindowTwips(QWidget *window, int left, int top);

// Sets a top-level window's client area, in twips.
void SetClientSizeTwips(QWidget *window, int width, int height);
