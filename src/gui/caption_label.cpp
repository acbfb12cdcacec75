/*
 * Draws a caption left-aligned in absolute terms and in left-to-right order, even when the layout
 * direction is right-to-left.
 */
#include "gui/caption_label.h"

#include <QPainter>
#include <QStyle>

CaptionLabel::CaptionLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    // Hugs the box on its left.
    setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
}

void CaptionLabel::paintEvent(QPaintEvent *event)
{
    // QFrame's painting draws only the frame and skips QLabel's own text drawing, which is
    // replaced below with text forced into left-to-right order.
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, area, int(alignment()) | Qt::TextForceLeftToRight, palette(), isEnabled(), text(),
                          foregroundRole());
}
