/*
 * Paints a widget and its children into a new off-screen RGB image at a raised pixel ratio, which
 * gives a sharp picture of the client area.
 */
#include "print/window_capture.h"

#include <QPainter>
#include <QWidget>

namespace WindowCapture {

QImage ClientArea(QWidget *window, qreal pixelRatio)
{
    if (!window || window->size().isEmpty())
        return QImage();
    // A ratio below 1 is raised to 1.
    const qreal ratio = qMax<qreal>(1, pixelRatio);
    QImage picture(window->size() * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(window->palette().color(window->backgroundRole()));
    QPainter painter(&picture);
    window->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
    return picture;
}

}  // namespace WindowCapture
