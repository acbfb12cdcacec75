#pragma once

#include <QList>
#include <QObject>
#include <QSize>

class ChartItem;
class QPainter;
class QRectF;

// The profile chart of one subject as named items at places in twips: the title,
// the frame and guides, the scale, the 21 item names with their scores and bars,
// the total's frame and bar, the total and its band in words, and the unanswered
// count. The items carry the names the window's controls have (`Label2(0)`,
// `LblNomreh(1)`, `Shape1(1)`, `LblNom`, …). Painting them is the painter's job,
// onto the window or onto any other surface.
class ProfileChart : public QObject {
    Q_OBJECT
public:
    // The chart's whole area: the window's client area.
    static constexpr int kWidthTwips = 10035;
    static constexpr int kHeightTwips = 8952;

    explicit ProfileChart(QObject *parent = nullptr);

    QSize sizeTwips() const { return {kWidthTwips, kHeightTwips}; }

    // Every item, in painting order.
    const QList<ChartItem *> &items() const { return m_items; }
    ChartItem *item(const QString &name) const;

    ChartItem *title() const { return m_title; }                 // Label1
    ChartItem *score(int item) const { return m_scores.value(item - 1); }  // LblNomreh(1 … 21)
    ChartItem *bar(int item) const { return m_bars.value(item); }          // Shape1(1 … 21); Shape1(0) the total
    ChartItem *total() const { return m_total; }                 // LblNom
    ChartItem *band() const { return m_band; }                   // LblDep
    ChartItem *unanswered() const { return m_unanswered; }       // Lblpasokh

    // Marks item 9, suicidal ideas, when the subject answered it above 0.
    void markSuicidalIdeas(bool marked);
    bool suicidalIdeasMarked() const { return m_suicidalIdeasMarked; }

signals:
    // Some item changed: a painted chart is out of date.
    void changed();

private:
    ChartItem *add(ChartItem *item);

    QList<ChartItem *> m_items;
    QList<ChartItem *> m_scores;
    QList<ChartItem *> m_bars;
    ChartItem *m_title = nullptr;
    ChartItem *m_total = nullptr;
    ChartItem *m_band = nullptr;
    ChartItem *m_unanswered = nullptr;
    bool m_suicidalIdeasMarked = false;
};

namespace ChartPainter {

// Paints the chart on white into the target rectangle, its twips scaled to the
// rectangle: lines, shapes and text are drawn at the target's resolution, so the
// chart is as sharp on a printer page or a large picture as on the screen.
void Paint(QPainter &painter, const ProfileChart &chart, const QRectF &target);

}  // namespace ChartPainter
