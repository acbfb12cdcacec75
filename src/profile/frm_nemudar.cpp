/*
 * Window that shows one subject's profile chart and prints it as a report. ShowProfileChart passes
 * the scoring window's values to Receive, and the total reaches the total and band captions
 * through a hidden line edit. Every Show or activation runs Form_Activate, which reads the 21
 * answers from a callback and then sizes and colours the bars. Printing hides the buttons, title
 * and unanswered caption, captures the window, fills the profile report, and then shows the hidden
 * parts again.
 */
#include "profile/frm_nemudar.h"

#include "core/data_control.h"
#include "core/leading_number.h"
#include "core/safety_flag.h"
#include "core/queries.h"
#include "gui/app_context.h"
#include "platform/ui_seams.h"
#include "gui/bindings.h"
#include "gui/fonts.h"
#include "gui/navigation.h"
#include "platform/twips.h"
#include "gui/window_registry.h"
#include "print/report_designs.h"
#include "print/window_capture.h"
#include "profile/chart_bands.h"
#include "profile/chart_canvas.h"
#include "profile/chart_item.h"
#include "profile/frm_nemudar_texts.h"
#include "profile/profile_chart.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A bar's length for a number read from a caption: never negative, and never so
// long that it overflows a width.
int BarWidth(double value, int twipsPerPoint)
{
    // The one-million-twip cap keeps a huge leading number from overflowing int in qRound; an
    // answer of -2 gives width 0.
    constexpr double kLongest = 1000000;
    return qRound(qBound(0.0, value * twipsPerPoint, kLongest));
}

// A subject code as part of a file name: characters no file system takes become "_".
QString SafeFileName(const QString &code)
{
    QString name = code.trimmed();
    for (QChar &c : name) {
        // Control characters and the nine characters that Windows file names forbid become
        // underscores, so " 12/3 " becomes "12_3" after trimming.
        if (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    }
    return name;
}

}  // namespace

FrmNemudar::FrmNemudar(AppContext &ctx)
    : QWidget(nullptr), m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrmNemudar"));
    setWindowTitle(QString());
    setLayoutDirection(Qt::RightToLeft);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    // The client size must be set before BuildControls, because the canvas takes its geometry from
    // rect() there.
    SetClientSizeTwips(this, ProfileChart::kWidthTwips, ProfileChart::kHeightTwips);
    BuildControls();
    Load();
}

FrmNemudar::~FrmNemudar() = default;

QWidget *Navigation::ShowProfileChart(AppContext &ctx, const ProfileChartValues &values)
{
    // Receive runs before show, so the Form_Activate that the Show event triggers already sees the
    // new answers and total.
    FrmNemudar *chart = ctx.windows().get<FrmNemudar>();
    chart->Receive(values);
    chart->show();
    MoveWindowTwips(chart, 2340, 765);
    chart->raise();
    chart->activateWindow();
    return chart;
}

void FrmNemudar::BuildControls()
{
    m_chart = new ProfileChart(this);
    m_canvas = new ChartCanvas(*m_chart, this);
    // The canvas gets the whole client area and is created before the buttons, so as a later
    // sibling each button stacks above it.
    m_canvas->setGeometry(rect());

    const QFont buttonFont = Fonts::Text(12, true);
    m_cmdPrint = new QPushButton(FrmNemudarTexts::CmdPrint(), this);
    m_cmdPrint->setObjectName(QStringLiteral("CmdPrint"));
    m_cmdPrint->setFont(buttonFont);
    PlaceTwips(m_cmdPrint, 2970, 8280, 915, 465);
    m_cmdExit = new QPushButton(FrmNemudarTexts::CmdExit(), this);
    m_cmdExit->setObjectName(QStringLiteral("CmdExit"));
    m_cmdExit->setFont(buttonFont);
    PlaceTwips(m_cmdExit, 1710, 8280, 915, 465);
    connect(m_cmdExit, &QPushButton::clicked, this, &FrmNemudar::CmdExit_Click);
    connect(m_cmdPrint, &QPushButton::clicked, this, &FrmNemudar::CmdPrint_Click);
    for (QPushButton *b : {m_cmdPrint, m_cmdExit})
        b->setAutoDefault(false);

    // Hidden boxes: the settings row's id and the total handed over.
    m_text1 = new QLineEdit(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->hide();
    m_txtNomreh = new QLineEdit(this);
    m_txtNomreh->setObjectName(QStringLiteral("TxtNomreh"));
    m_txtNomreh->hide();
    // Receive sets this hidden box's text, and this connection carries the text on to the total
    // and band captions.
    connect(m_txtNomreh, &QLineEdit::textChanged, this, &FrmNemudar::TxtNomreh_Change);
}

void FrmNemudar::Load()
{
    MoveWindowTwips(this, 2340, 765);
    // The theme data control's id column feeds the hidden Text1 box; the profile report later
    // reads its rows from the same control.
    m_adodc1 = MakeDataControl(this, "Adodc1", Queries::Source::Theme, m_ctx.programFolder());
    BindText(m_adodc1, m_text1, QStringLiteral("id"));
    ::OpenDataControls({m_adodc1});
}

void FrmNemudar::Receive(const ProfileChartValues &values)
{
    m_answers = values.answers;
    m_print = values.print;
    m_txtNomreh->setText(values.total);
    m_chart->unanswered()->setCaption(values.unansweredCaption);
}

void FrmNemudar::TxtNomreh_Change(const QString &text)
{
    m_chart->total()->setCaption(text);
    // The number read from the text picks the band: 25 gives the WordsModerate caption, while 70
    // matches no band and leaves the earlier caption.
    if (const auto words = ChartBands::Words(LeadingNumber(text)))
        m_chart->band()->setCaption(*words);
}

void FrmNemudar::Form_Activate()
{
    // With no answer source, or with a list of any length but 21, the item bars keep their earlier
    // widths and fills; only the total bar is updated.
    const QStringList answers = m_answers ? m_answers() : QStringList();
    if (answers.size() == 21) {
        for (int k = 1; k <= 21; ++k) {
            ChartItem *score = m_chart->score(k);
            score->setCaption(answers.at(k - 1));
            // An answer of 2 gives a 4000-twip bar with the plain grey fill. A fill is only ever
            // set and never cleared, so a bar that drops to width 0 keeps its old fill but is not
            // painted.
            const int width = BarWidth(LeadingNumber(score->caption()), ChartBands::kItemPointTwips);
            ChartItem *bar = m_chart->bar(k);
            bar->setWidthTwips(width);
            if (const auto fill = ChartBands::ItemBarColour(width))
                bar->setFillColor(*fill);
        }
        // The safety item's answer is read once to mark the chart and again for the warning text
        // the profile report prints.
        m_chart->markSuicidalIdeas(SafetyFlag::SuicidalIdeasScore(answers.at(SafetyFlag::kItem - 1)) > 0);
        m_safetyWarning =
            SafetyFlag::Warning(SafetyFlag::SuicidalIdeasScore(answers.at(SafetyFlag::kItem - 1)));
    }
    // The total is read from the total label's caption, so the total bar is sized even without
    // answers: 20 gives a 1900-twip purple bar.
    const double total = LeadingNumber(m_chart->total()->caption());
    ChartItem *totalBar = m_chart->bar(0);
    totalBar->setWidthTwips(BarWidth(total, ChartBands::kTotalPointTwips));
    if (const auto fill = ChartBands::TotalBarColour(total))
        totalBar->setFillColor(*fill);
}

bool FrmNemudar::event(QEvent *event)
{
    // The first showing counts as an activation even where the platform does not
    // make a newly shown window active.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        Form_Activate();
    return QWidget::event(event);
}

void FrmNemudar::CmdPrint_Click()
{
    // These four parts are hidden before the capture so they stay out of the printed picture;
    // RestoreAfterSnapshot shows them again.
    m_cmdPrint->hide();
    m_cmdExit->hide();
    m_chart->title()->setVisible(false);
    m_chart->unanswered()->setVisible(false);
    TakeSnapshot();
}

void FrmNemudar::TakeSnapshot()
{
    {
        // The inner block ends the BusyScope before RestoreAfterSnapshot runs.
        BusyScope busy(m_ctx.busyPointer());
        // The capture paints the window anew as it now stands, so no wait for the
        // screen's repaint is needed; it is the client area alone, with no frame.
        m_picture1 = WindowCapture::ClientArea(this);
        ShowProfileReport();
    }
    RestoreAfterSnapshot();
}

void FrmNemudar::ShowProfileReport()
{
    DR1 report;
    report.setRecordSet(m_adodc1);
    const QString section1 = QStringLiteral("Section1");
    // The logo is decoded from the stored bytes only when the switch is on; bytes that do not
    // decode give a null image.
    if (m_print.logoSwitch)
        report.setPicture(section1, QStringLiteral("Image4"), QImage::fromData(m_print.logo));
    report.setPicture(section1, QStringLiteral("Image2"), m_picture1);
    report.setCaption(section1, QStringLiteral("Label170"), m_print.code);
    report.setCaption(section1, QStringLiteral("Label184"), m_print.group);
    report.setCaption(section1, QStringLiteral("Label172"), m_print.firstName);
    report.setCaption(section1, QStringLiteral("Label174"), m_print.lastName);
    report.setCaption(section1, QStringLiteral("Label176"), m_print.gender);
    report.setCaption(section1, QStringLiteral("Label178"), m_print.age);
    report.setCaption(section1, QStringLiteral("Label180"), m_print.maritalStatus);
    report.setCaption(section1, QStringLiteral("Label182"), m_print.education);
    report.setCaption(section1, QStringLiteral("Label2"), m_print.unanswered);
    report.setCaption(section1, QStringLiteral("Label8"), m_print.clinicName);
    report.setCaption(section1, QStringLiteral("Label169"), m_print.codeTerm);
    report.setCaption(QStringLiteral("Section3"), QStringLiteral("Label5"), m_print.clinicAddress);
    report.setCaption(section1, QStringLiteral("Label188"), m_print.date);
    report.setCaption(QStringLiteral("Section3"), QStringLiteral("Label10"), m_print.contactBlock);
    report.setCaption(section1, QStringLiteral("LblSafety"), m_safetyWarning);
    // With no code, no file name is set; a code of "12/3" gives profile-12_3.pdf.
    if (!m_print.code.isEmpty())
        report.setPdfFileName(QStringLiteral("profile-%1.pdf").arg(SafeFileName(m_print.code)));
    report.Show(m_ctx, this);
    m_adodc1->Refresh();
}

void FrmNemudar::RestoreAfterSnapshot()
{
    m_chart->title()->setVisible(true);
    m_chart->unanswered()->setVisible(true);
    m_cmdExit->show();
    m_cmdPrint->show();
}

void FrmNemudar::CmdExit_Click()
{
    Navigation::ShowScoring(m_ctx);
    // The scoring window is shown here, and closeEvent then calls ShowScoring again unless the
    // shell is ending.
    close();
}

void FrmNemudar::closeEvent(QCloseEvent *event)
{
    event->accept();
    // While the shell is ending, the close is only accepted: the scoring window is not shown and
    // the window is not unloaded.
    if (m_ctx.shell().ending())
        return;
    Navigation::ShowScoring(m_ctx);
    m_ctx.windows().unload(this);
}
