#pragma once

#include <QWidget>

class ProfileChart;

// Shows a profile chart over the whole of the widget, painted anew at the widget's
// size and resolution whenever the chart changes.
class ChartCanvas : public QWidget {
    Q_OBJECT
public:
    ChartCanvas(const ProfileChart &chart, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const ProfileChart &m_chart;
};
