#pragma once

#include <QImage>

class QWidget;

namespace WindowCapture {

// The client area of a window as a picture: the window's background and its visible
// children, without frame or title bar. The window is painted anew into the picture,
// so the picture shows the window as it stands at the call, whether or not the screen
// has caught up. The picture's size in device-independent pixels is the client area's
// size; it holds `pixelRatio` pixels per such pixel, so that it stays sharp on paper.
QImage ClientArea(QWidget *window, qreal pixelRatio = 3);

}  // namespace WindowCapture
