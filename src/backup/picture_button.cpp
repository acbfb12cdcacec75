/*
 * Makes a QLabel act as a clickable picture and draws the two choice pictures of the exit
 * confirmation. PictureButton remembers a left press in m_pressed and emits clicked only when the
 * left release lands inside its own rectangle. Every mouse move emits mouseMoved, and mouse
 * tracking makes moves arrive even with no button held. ChoiceArtwork takes colours from
 * ChoicePalette and draws a rounded gradient body. It places DrawMark's tick or cross at the right
 * and the choice word from ExitproTexts to its left.
 */
#include "backup/picture_button.h"

#include "backup/exitpro_texts.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

PictureButton::PictureButton(const QString &name, const QPixmap &picture, QWidget *parent)
    : QLabel(parent)
{
    setObjectName(name);
    setPixmap(picture);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
}

void PictureButton::mousePressEvent(QMouseEvent *event)
{
    // Any other button clears m_pressed, so a right press followed by a left release is not a
    // click.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that is dragged out of the label and released outside gives no click. The release
    // position is rounded to a whole point before the rectangle test.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void PictureButton::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit mouseMoved();
}

namespace {

struct Palette {
    QColor top, bottom, border, text, mark;
};

Palette ChoicePalette(ChoiceKind kind, bool highlighted)
{
    if (kind == ChoiceKind::Yes) {
        // Highlighted palettes use white for both text and mark. ChoiceArtwork also draws them
        // with a thicker border, 2.0 instead of 1.2.
        return highlighted ? Palette{QColor(0x66, 0xbb, 0x6a), QColor(0x2e, 0x7d, 0x32), QColor(0x1b, 0x5e, 0x20),
                                     Qt::white, Qt::white}
                           : Palette{QColor(0xf1, 0xf8, 0xe9), QColor(0xc8, 0xe6, 0xc9), QColor(0x43, 0xa0, 0x47),
                                     QColor(0x1b, 0x5e, 0x20), QColor(0x2e, 0x7d, 0x32)};
    }
    return highlighted ? Palette{QColor(0xef, 0x53, 0x50), QColor(0xc6, 0x28, 0x28), QColor(0x8e, 0x1b, 0x1b),
                                 Qt::white, Qt::white}
                       : Palette{QColor(0xff, 0xeb, 0xee), QColor(0xff, 0xcd, 0xd2), QColor(0xe5, 0x39, 0x35),
                                 QColor(0x8e, 0x1b, 0x1b), QColor(0xc6, 0x28, 0x28)};
}

void DrawMark(QPainter &painter, ChoiceKind kind, const QRectF &box, const QColor &color)
{
    // The stroke is 16% of the mark's width: a 20 px mark gets a 3.2 px pen. Round caps and joins
    // soften the tick's corner.
    QPen pen(color, box.width() * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(box.adjusted(1, 1, -1, -1));
    // Insets 28% on each side, so the tick or cross fills the middle 44% of the ring. For a 20 px
    // box that is 8.8 px.
    const QRectF in = box.adjusted(box.width() * 0.28, box.height() * 0.28, -box.width() * 0.28, -box.height() * 0.28);
    if (kind == ChoiceKind::Yes) {
        QPainterPath tick;
        // The tick runs from the middle of the left edge down to the bottom at 38% of the width,
        // then up to the top-right corner.
        tick.moveTo(in.left(), in.center().y());
        tick.lineTo(in.left() + in.width() * 0.38, in.bottom());
        tick.lineTo(in.right(), in.top());
        painter.drawPath(tick);
    } else {
        painter.drawLine(in.topLeft(), in.bottomRight());
        painter.drawLine(in.topRight(), in.bottomLeft());
    }
}

}  // namespace

QPixmap ChoiceArtwork(ChoiceKind kind, bool highlighted, const QSize &size, const QFont &font)
{
    // With a device pixel ratio of 2, the pixmap's logical size is still `size`, while it holds
    // twice the pixels in each direction.
    const qreal scale = 2.0;  // drawn at twice the size, so it stays sharp when scaled
    QPixmap pixmap(size * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    const Palette colours = ChoicePalette(kind, highlighted);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 1.5 px inset keeps the border pen, up to 2.0 px wide, from being clipped at the pixmap's
    // edge.
    const QRectF body = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, colours.top);
    fill.setColorAt(1, colours.bottom);
    painter.setPen(QPen(colours.border, highlighted ? 2.0 : 1.2));
    painter.setBrush(fill);
    painter.drawRoundedRect(body, body.height() * 0.3, body.height() * 0.3);

    // The mark stands at the right, where a right-to-left reader starts.
    const qreal markSize = body.height() * 0.62;
    // Worked example for size 120×40: body is 117×37, markSize is about 22.9, and the mark's left
    // is 118.5 − 22.9 − 9.25 ≈ 86.3, vertically centred on the body.
    const QRectF mark(body.right() - markSize - body.height() * 0.25, body.center().y() - markSize / 2, markSize,
                      markSize);
    DrawMark(painter, kind, mark, colours.mark);

    QFont wordFont = font;
    wordFont.setBold(true);
    // The word is 46% of the body height, at least 10 px: a 37 px body gives 17 px.
    wordFont.setPixelSize(qMax(10, int(body.height() * 0.46)));
    painter.setFont(wordFont);
    painter.setPen(colours.text);
    // The word's area runs from a left inset of 0.2 × height up to the mark's left edge, so the
    // word never overlaps the mark.
    const QRectF wordArea(body.left() + body.height() * 0.2, body.top(), mark.left() - body.left() - body.height() * 0.2,
                          body.height());
    painter.setLayoutDirection(Qt::RightToLeft);
    painter.drawText(wordArea, Qt::AlignCenter, kind == ChoiceKind::Yes ? ExitproTexts::Yes() : ExitproTexts::No());
    painter.end();
    return pixmap;
}
