#pragma once

#include "gui/navigation.h"

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <functional>

class AppContext;
class ChartCanvas;
class DataControl;
class ProfileChart;
class QLineEdit;
class QPushButton;

// The profile chart of the subject selected in the scoring window: a bar per item,
// the total as a bar coloured by its band, and the band in words. White, without a
// caption. The scoring window hands over the total, the unanswered count and where
// to read the 21 answers, which the chart reads anew whenever it becomes active.
// Leaving it, by "خروج" or by its close box, brings the scoring window back.
class FrmNemudar : public QWidget {
    Q_OBJECT
public:
    explicit FrmNemudar(AppContext &ctx);
    ~FrmNemudar() override;

    // Takes what the scoring window hands over: the total goes through TxtNomreh,
    // the unanswered caption onto Lblpasokh.
    void Receive(const ProfileChartValues &values);

    ProfileChart *chart() const { return m_chart; }
    DataControl *Adodc1() const { return m_adodc1; }

    // The activation: the answers into the score labels and bars, the total into
    // the total bar.
    void Form_Activate();

    // Picture1: the chart as last captured for the profile report.
    QImage Picture1() const { return m_picture1; }

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Load();
    void BuildControls();

    void TxtNomreh_Change(const QString &text);
    void CmdExit_Click();
    void CmdPrint_Click();
    // The print: the chart without its title, buttons and unanswered count is
    // captured into Picture1 and shown in the profile report; then the window is as
    // it was.
    void TakeSnapshot();
    void ShowProfileReport();
    void RestoreAfterSnapshot();

    AppContext &m_ctx;
    ProfileChart *m_chart = nullptr;
    ChartCanvas *m_canvas = nullptr;
    DataControl *m_adodc1 = nullptr;
    QLineEdit *m_text1 = nullptr;
    QLineEdit *m_txtNomreh = nullptr;
    QPushButton *m_cmdPrint = nullptr;
    QPushButton *m_cmdExit = nullptr;
    std::function<QStringList()> m_answers;
    SubjectPrintValues m_print;
    // The item 9 warning of the subject shown, for the profile report; "" for none.
    QString m_safetyWarning;
    QImage m_picture1;
};
