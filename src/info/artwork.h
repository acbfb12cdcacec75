#pragma once

#include <QRectF>
#include <QWidget>
#include <functional>

class QPainter;

// The pictures of the information windows, drawn as shapes in code, so that they
// stay sharp at any size and on any screen's pixel ratio.

// The about window's head band: the emblem, the program's name and version, and
// a Persian heading on the right.
void PaintAboutBanner(QPainter &p, const QRectF &r, const QString &heading, const QString &version);
// The about window's foot band, under the credit sentence and the exit button.
void PaintAboutFooter(QPainter &p, const QRectF &r);
// The about window's background between the bands: a soft field with the emblem
// and its ripples on the left, where the credit lines do not pass.
void PaintAboutBackground(QPainter &p, const QRectF &r, const QRectF &emblemArea);
// The emblem alone: a head in profile with a sprout growing inside it.
void PaintEmblem(QPainter &p, const QPointF &centre, qreal radius, const QColor &head, const QColor &sprout);

// The questionnaire introduction's picture: a clipboard with a sheet of groups of
// statements, one ticked in each, a pencil, a morning sun over green hills. It
// keeps its proportions and is centred in the rectangle.
void PaintQuestionnaireArtwork(QPainter &p, const QRectF &r);
// Width over height of that picture.
constexpr qreal kQuestionnaireArtworkAspect = 240.0 / 440.0;

// A widget that paints one of the pictures above over its whole area. It lets the
// mouse through to what lies under it.
class ArtworkView : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter &, const QRectF &)>;
    ArtworkView(const QString &name, Painter painter, QWidget *parent);

    // The picture at a size in pixels, for a screen's pixel ratio.
    QImage render(const QSize &size, qreal pixelRatio = 1.0) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Painter m_painter;
};
