/*
 * Widget that paints a shared ProfileChart scaled over its whole rectangle. Every change of the
 * chart schedules a repaint.
 */
#include "profile/chart_canvas.h"

#include "profile/profile_chart.h"

#include <QPainter>

ChartCanvas::ChartCanvas(const ProfileChart &chart, QWidget *parent)
    : QWidget(parent), m_chart(chart)
{
    setObjectName(QStringLiteral("ChartCanvas"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&chart, &ProfileChart::changed, this, qOverload<>(&QWidget::update));
}

void ChartCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ChartPainter::Paint(painter, m_chart, QRectF(rect()));
}
