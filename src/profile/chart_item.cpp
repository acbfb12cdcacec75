/*
 * Each setter stores the new value and emits changed so that the chart is repainted. Geometry,
 * visibility, caption and fill emit nothing when the value is unchanged, while font, alignment,
 * text colour and border settings always emit.
 */
#include "profile/chart_item.h"

ChartItem::ChartItem(Kind kind, const QString &name, const QRect &twips, QObject *parent)
    : QObject(parent), m_kind(kind), m_twips(twips)
{
    setObjectName(name);
    // Labels start without a border; shapes and lines keep the default width of 1.
    if (kind == Kind::Label)
        m_borderWidth = 0;
}

void ChartItem::touch()
{
    emit changed();
}

void ChartItem::setTwips(const QRect &twips)
{
    if (twips == m_twips)
        return;
    m_twips = twips;
    touch();
}

void ChartItem::setWidthTwips(int width)
{
    setTwips(QRect(m_twips.x(), m_twips.y(), width, m_twips.height()));
}

void ChartItem::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    touch();
}

void ChartItem::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    touch();
}

void ChartItem::setFont(const QFont &font)
{
    m_font = font;
    touch();
}

void ChartItem::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    touch();
}

void ChartItem::setTextColor(const QColor &color)
{
    m_textColor = color;
    touch();
}

void ChartItem::setFillColor(const QColor &color)
{
    // The first call always counts as a change, even with the default white, because it also
    // switches the fill on.
    if (m_filled && color == m_fillColor)
        return;
    m_filled = true;
    m_fillColor = color;
    touch();
}

void ChartItem::setBorderWidth(int width)
{
    m_borderWidth = width;
    touch();
}

void ChartItem::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    touch();
}
