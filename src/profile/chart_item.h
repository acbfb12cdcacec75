#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>

// One named part of the profile chart (a label, a shape or a line) with its place
// in twips and its look. Its owner paints it; whoever changes it hears nothing
// back but `changed`, on which the painted chart is redrawn.
class ChartItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QRect twips READ twips NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(QColor fillColor READ fillColor NOTIFY changed)
    Q_PROPERTY(QColor borderColor READ borderColor NOTIFY changed)
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
public:
    enum class Kind { Label, Shape, Line };

    ChartItem(Kind kind, const QString &name, const QRect &twips, QObject *parent);

    Kind kind() const { return m_kind; }

    // Left, top, width and height in twips. A line runs from the top-left corner
    // of its rectangle to the bottom-right one.
    QRect twips() const { return m_twips; }
    void setTwips(const QRect &twips);
    void setWidthTwips(int width);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    // Labels.
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);

    // Shapes: a solid fill (none when not filled) inside a border; lines use the
    // border. The border width is in screen points of 15 twips, 0 for none.
    bool isFilled() const { return m_filled; }
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor &color);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color);

signals:
    void changed();

private:
    void touch();

    Kind m_kind;
    QRect m_twips;
    bool m_visible = true;
    QString m_caption;
    QFont m_font;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    QColor m_textColor = Qt::black;
    bool m_filled = false;
    QColor m_fillColor = Qt::white;
    int m_borderWidth = 1;
    QColor m_borderColor = Qt::black;
};
