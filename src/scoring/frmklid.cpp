/*
 * Scores a subject's answer sheet. A code typed by the user filters the Answer rows (Adodc2) and
 * the identity rows (Adodc3, Adodc5) to that subject. The 21 hidden boxes bound to the answers are
 * summed into Text2, whose change sets the verdict label from the total's severity band. The
 * verdict and total are then written back to the identity row, and an item 9 warning is shown when
 * it applies. Text5 keeps the code of the subject on screen; the profile chart, printing of all
 * subjects (Adodc6) and CSV export start from buttons. The constructor builds the widgets before
 * Load opens the data controls, because the bindings refer to those widgets.
 */
#include "scoring/frmklid.h"

#include "core/data_control.h"
#include "core/leading_number.h"
#include "core/queries.h"
#include "core/safety_flag.h"
#include "core/severity_band.h"
#include "core/subject_export.h"
#include "core/subject_rows.h"
#include "gui/app_context.h"
#include "gui/bindings.h"
#include "gui/caption_label.h"
#include "gui/file_to_write.h"
#include "gui/fonts.h"
#include "gui/messages.h"
#include "gui/skin_apply.h"
#include "platform/twips.h"
#include "gui/window_registry.h"
#include "gui/window_setup.h"
#include "print/report_designs.h"
#include "scoring/frmklid_texts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// The client size in twips, the unit that every PlaceTwips and MoveWindowTwips call here uses.
constexpr int kClientWidth = 10380;
constexpr int kClientHeight = 6900;
constexpr int kBoxHeight = 390;
constexpr int kAnswerBox = 555;

// A number as the window writes totals and counts: plain decimals, no blank.
QString NumberText(double value)
{
    // Fifteen significant digits with 'g' print a whole total without a decimal point: 17.0 gives
    // "17".
    return QString::number(value, 'g', 15);
}

QPushButton *AddButton(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
                       int height)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // With autoDefault off, no button becomes the dialog's default when it takes the focus.
    button->setAutoDefault(false);
    PlaceTwips(button, left, top, width, height);
    return button;
}

QLineEdit *AddHiddenBox(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->hide();
    return box;
}

}  // namespace

FrmkLID::FrmkLID(AppContext &ctx)
    : QDialog(nullptr), m_ctx(ctx)
{
    SetUpWindow(this, QStringLiteral("FrmkLID"), FrmkLIDTexts::Caption(), kClientWidth, kClientHeight);
    BuildIdentityPanel();
    BuildResultPanel();
    BuildButtons();
    BuildHelpPanel();
    BuildSettingsItems();
    Load();
}

FrmkLID::~FrmkLID() = default;

FrmkLID *FrmkLID::Open(AppContext &ctx, const MainWindowValues &values)
{
    // The registry hands back the one instance it holds. The values are set before show() so that
    // the code term label is right when the window appears.
    FrmkLID *w = ctx.windows().get<FrmkLID>();
    w->setMainWindowValues(values);
    w->show();
    MoveWindowTwips(w, 2340, 765);
    return w;
}

QWidget *Navigation::OpenScoring(AppContext &ctx, const MainWindowValues &values)
{
    return FrmkLID::Open(ctx, values);
}

void Navigation::ShowScoring(AppContext &ctx)
{
    // Returning here needs the window to be loaded already; when it is not, the main window is
    // shown instead.
    FrmkLID *w = ctx.windows().loaded<FrmkLID>();
    if (!w) {
        Navigation::ShowMainWindow(ctx);
        return;
    }
    w->show();
    w->raise();
    w->activateWindow();
}

void FrmkLID::setMainWindowValues(const MainWindowValues &values)
{
    m_values = values;
    // Load also sets this label, but a reused window needs the new code term here.
    m_skinLbl->setText(values.codeTerm);
}

void FrmkLID::BuildIdentityPanel()
{
    m_frame1 = MakePanel(this, QStringLiteral("Frame1"));
    PlaceTwips(m_frame1, 240, 240, 9900, 2280);

    struct Field {
        const char *box;
        const char *field;
        QString label;  // empty: the code term's label SkinLbl
    };
    // Three rows of three, read right to left.
    const Field fields[] = {
        {"Text15", "Code", QString()},
        {"Text3(3)", "FName", FrmkLIDTexts::FNameLabel()},
        {"Text12", "LName", FrmkLIDTexts::LNameLabel()},
        {"Text10", "Jens", FrmkLIDTexts::GenderLabel()},
        {"Text6", "Sen", FrmkLIDTexts::AgeLabel()},
        {"Text11", "Taahol", FrmkLIDTexts::MaritalLabel()},
        {"Text7", "Tahsil", FrmkLIDTexts::EducationLabel()},
        {"Text8", "Date", FrmkLIDTexts::DateLabel()},
        {"Text9", "Time", FrmkLIDTexts::TimeLabel()},
    };
    // Entry i goes to column i % 3 and row i / 3. For example, i = 4 (Text6, Sen) has its right
    // edge at 6540 and its top at 945. The label takes the rightmost 1380 twips, and the box's
    // 1740 twips end 60 twips left of the label.
    const int rightEdges[] = {9780, 6540, 3300};
    const int tops[] = {300, 945, 1590};
    for (int i = 0; i < int(std::size(fields)); ++i) {
        const int right = rightEdges[i % 3];
        const int top = tops[i / 3];
        QLabel *label = nullptr;
        if (fields[i].label.isEmpty()) {
            m_skinLbl = new QLabel(m_frame1);
            m_skinLbl->setObjectName(QStringLiteral("SkinLbl"));
            m_skinLbl->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);  // hugs its box
            label = m_skinLbl;
        } else {
            label = new CaptionLabel(fields[i].label, m_frame1);
            // The index is i - 1 because the code entry at i = 0 has no caption label, so FName's
            // label is SkinLabel1(0).
            label->setObjectName(QStringLiteral("SkinLabel1(%1)").arg(i - 1));
        }
        PlaceTwips(label, right - 1380, top, 1380, kBoxHeight);
        auto *box = new QLineEdit(m_frame1);
        box->setObjectName(QString::fromLatin1(fields[i].box));
        // OpenDataControls reads this property to bind each identity box to its Ide column.
        box->setProperty("field", QString::fromLatin1(fields[i].field));
        box->setReadOnly(true);
        PlaceTwips(box, right - 3180, top, 1740, kBoxHeight);
    }
    // Text17 is a line edit inside Frame1, so the findChildren binding loop in OpenDataControls
    // binds it to Group as well.
    m_text17 = AddHiddenBox(m_frame1, "Text17");
    m_text17->setProperty("field", QStringLiteral("Group"));
}

void FrmkLID::BuildResultPanel()
{
    m_frame3 = MakePanel(this, QStringLiteral("Frame3"));
    PlaceTwips(m_frame3, 240, 2760, 9900, 2160);

    auto *heading = new QLabel(FrmkLIDTexts::ResultLabel(), m_frame3);
    heading->setObjectName(QStringLiteral("SkinLabel2"));
    heading->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    PlaceTwips(heading, 7380, 300, 2280, 600);

    m_text2 = new QLineEdit(m_frame3);
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->setAlignment(Qt::AlignCenter);
    m_text2->setReadOnly(true);
    m_text2->setFont(headingFont);
    PlaceTwips(m_text2, 5700, 300, 1500, 600);
    // Each change of the total, including every step of CountAndTotal's running sum, recomputes
    // the verdict.
    connect(m_text2, &QLineEdit::textChanged, this, &FrmkLID::Text2_Change);

    m_skinLabel3 = new QLabel(QStringLiteral(" "), m_frame3);
    m_skinLabel3->setObjectName(QStringLiteral("SkinLabel3"));
    m_skinLabel3->setProperty("role", QStringLiteral("title"));
    m_skinLabel3->setAlignment(Qt::AlignCenter);
    QFont verdictFont = m_skinLabel3->font();
    verdictFont.setPointSizeF(verdictFont.pointSizeF() * 1.6);
    verdictFont.setBold(true);
    m_skinLabel3->setFont(verdictFont);
    PlaceTwips(m_skinLabel3, 240, 1080, 9420, 840);

    // The item 9 warning, beside the total: red, in plain words, never a box to click away.
    m_lblSafety = new QLabel(m_frame3);
    m_lblSafety->setObjectName(QStringLiteral("LblSafety"));
    m_lblSafety->setWordWrap(true);
    m_lblSafety->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    m_lblSafety->setStyleSheet(QStringLiteral("QLabel { background-color: #b00020; color: #ffffff; "
                                              "border: 2px solid #5c0010; border-radius: 4px; padding: 2px 6px; }"));
    QFont safetyFont = m_lblSafety->font();
    safetyFont.setBold(true);
    m_lblSafety->setFont(safetyFont);
    PlaceTwips(m_lblSafety, 240, 240, 5280, 780);
    m_lblSafety->hide();

    m_lblKhali = new QLabel(FrmkLIDTexts::LblKhaliDesign(), m_frame3);
    m_lblKhali->setObjectName(QStringLiteral("LblKhali"));
    m_lblKhali->hide();

    // The answer boxes lie below the panel's visible area, items 1 to 13 in the
    // first row and 14 to 21 in the second, and are never shown.
    for (int k = 1; k <= 21; ++k) {
        auto *box = new QLineEdit(m_frame3);
        box->setObjectName(QStringLiteral("Txt3(%1)").arg(k));
        // Item 5 takes column 4 of the first row, and item 15 takes column 1 of the second. Each
        // column steps 615 twips (box plus gap) to the left of the panel's right edge less 120.
        const int column = k <= 13 ? k - 1 : k - 14;
        const int top = k <= 13 ? 2220 : 2220 + kAnswerBox + 60;
        PlaceTwips(box, 9900 - 120 - (column + 1) * (kAnswerBox + 60), top, kAnswerBox, kAnswerBox);
        box->setFocusPolicy(Qt::NoFocus);
        box->hide();
        // m_txt3[k - 1] holds item k; AnswerTexts, CountAndTotal and ShowSafetyFlag all index it
        // this way.
        m_txt3 << box;
    }
}

void FrmkLID::BuildButtons()
{
    constexpr int top = 5220;
    constexpr int height = 600;
    auto *command1 = AddButton(this, "Command1", FrmkLIDTexts::Command1(), 8040, top, 2100, height);
    auto *command8 = AddButton(this, "Command8", FrmkLIDTexts::Command8(), 5820, top, 2100, height);
    auto *command3 = AddButton(this, "Command3", FrmkLIDTexts::Command3(), 3360, top, 2340, height);
    auto *command5 = AddButton(this, "Command5", FrmkLIDTexts::Command5(), 1860, top, 1380, height);
    auto *command4 = AddButton(this, "Command4", FrmkLIDTexts::Command4(), 240, top, 1500, height);
    auto *cmdExport = AddButton(this, "CmdExport", FrmkLIDTexts::CmdExport(), 240, 5940, 4200, height);
    connect(cmdExport, &QPushButton::clicked, this, &FrmkLID::CmdExport_Click);
    // Command2 is hidden and has no size. Its handler runs from Command1_Click after each
    // successful selection.
    auto *command2 = AddButton(this, "Command2", FrmkLIDTexts::Command2(), 0, 0, 0, 0);
    command2->hide();
    connect(command1, &QPushButton::clicked, this, &FrmkLID::Command1_Click);
    connect(command8, &QPushButton::clicked, this, &FrmkLID::Command8_Click);
    connect(command3, &QPushButton::clicked, this, &FrmkLID::Command3_Click);
    connect(command5, &QPushButton::clicked, this, &FrmkLID::Command5_Click);
    connect(command4, &QPushButton::clicked, this, &FrmkLID::Command4_Click);
    connect(command2, &QPushButton::clicked, this, &FrmkLID::Command2_Click);

    // Text5 holds the code of the subject on screen and stays empty until the first selection
    // succeeds. Command8_Click tests it.
    m_text5 = AddHiddenBox(this, "Text5");
}

void FrmkLID::BuildHelpPanel()
{
    m_frame2 = MakePanel(this, QStringLiteral("Frame2"));
    m_frame2->hide();

    m_text4 = new QPlainTextEdit(m_frame2);
    m_text4->setObjectName(QStringLiteral("Text4"));
    m_text4->setReadOnly(true);
    m_text4->setLayoutDirection(Qt::RightToLeft);
    m_text4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text4->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: rgb(0, 192, 0); }"));
    // The help face is used if it is installed; otherwise the general text family is used.
    QFont helpFont(Fonts::FirstInstalled({FrmkLIDTexts::HelpFace(), Fonts::TextFamily()}));
    helpFont.setPointSizeF(18);
    helpFont.setBold(true);
    m_text4->setFont(helpFont);
    QString help;
    for (const QString &line : FrmkLIDTexts::HelpLines())
        help += line + QLatin1Char('\n');
    m_text4->setPlainText(help);
    // Right alignment with right-to-left direction lays the Persian help lines out from the right
    // edge.
    QTextOption option = m_text4->document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    option.setTextDirection(Qt::RightToLeft);
    m_text4->document()->setDefaultTextOption(option);
    PlaceTwips(m_text4, 120, 120, 7395, 4035);

    auto *command7 = AddButton(m_frame2, "Command7", FrmkLIDTexts::Command7(), 3068, 4260, 1500, 495);
    connect(command7, &QPushButton::clicked, this, &FrmkLID::Command7_Click);
}

void FrmkLID::BuildSettingsItems()
{
    // What the printouts read of the clinic: never shown.
    m_text13 = AddHiddenBox(this, "Text13");
    m_text14 = AddHiddenBox(this, "Text14");
    m_text16 = AddHiddenBox(this, "Text16");
    m_check1 = new QCheckBox(FrmkLIDTexts::Check1Design(), this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->hide();
    // The logo lies outside the window's visible area.
    m_image2 = new QLabel(this);
    m_image2->setObjectName(QStringLiteral("Image2"));
    // Placed past kClientWidth, the logo still loads through its binding for printing but lies
    // outside the visible area.
    PlaceTwips(m_image2, kClientWidth + 240, 240, 1515, 1395);
}

void FrmkLID::OpenDataControls()
{
    using Queries::Source;
    const QString folder = m_ctx.programFolder();
    m_adodc1 = MakeDataControl(this, "Adodc1", Source::Theme, folder);
    m_adodc2 = MakeDataControl(this, "Adodc2", Source::Answer, folder);
    m_adodc3 = MakeDataControl(this, "Adodc3", Source::Ide, folder);
    m_adodc4 = MakeDataControl(this, "Adodc4", Source::Answer, folder);
    m_adodc5 = MakeDataControl(this, "Adodc5", Source::Ide, folder);
    m_adodc6 = MakeDataControl(this, "Adodc6", Source::Ide, folder);

    BindText(m_adodc1, m_text13, QStringLiteral("Name"));
    BindText(m_adodc1, m_text14, QStringLiteral("Adress"));
    // Text14 and Text16 are both bound to Adress; the printouts read Text16.
    BindText(m_adodc1, m_text16, QStringLiteral("Adress"));
    BindCheck(m_adodc1, m_check1, QStringLiteral("Check1"));
    BindPicture(m_adodc1, m_image2, QStringLiteral("logo"));
    for (int k = 1; k <= 21; ++k)
        BindText(m_adodc2, m_txt3[k - 1], QString::number(k));
    for (QLineEdit *box : m_frame1->findChildren<QLineEdit *>())
        BindText(m_adodc3, box, box->property("field").toString());

    ::OpenDataControls({m_adodc1, m_adodc2, m_adodc3, m_adodc4, m_adodc5, m_adodc6});
}

void FrmkLID::Load()
{
    MoveWindowTwips(this, 2340, 765);
    OpenDataControls();
    ApplyCurrentSkin(this, m_ctx.programFolder());
    PlaceTwips(m_frame2, 1380, 1080, 7635, 4935);
    m_skinLbl->setText(m_values.codeTerm);
}

QStringList FrmkLID::AnswerTexts() const
{
    QStringList texts;
    for (const QLineEdit *box : m_txt3)
        texts << box->text();
    return texts;
}

bool FrmkLID::ShowSubject(const QString &code)
{
    // Both the answers and the identity are narrowed to the code. Success means an answer row
    // exists; an identity row alone does not count.
    const QString criterion = SubjectRows::CodeCriterion(code);
    m_adodc2->setFilter(criterion);
    m_adodc3->setFilter(criterion);
    return m_adodc2->RecordCount() > 0;
}

void FrmkLID::Command1_Click()
{
    const QString term = m_values.codeTerm;
    const std::optional<QString> typed =
        m_ctx.dialogs().inputBox(this, FrmkLIDTexts::CodePrompt(), FrmkLIDTexts::CodeTitle(term), QString());
    // A cancelled box and an empty code both end in the reminder, and nothing changes.
    if (!typed || typed->isEmpty()) {
        ShowTimedNotice(m_ctx, this, FrmkLIDTexts::CodeReminder(term));
        return;
    }
    const QString code = *typed;
    // The Answer set is read again before filtering, so rows stored since the window opened are
    // found.
    m_adodc2->Refresh();
    if (!ShowSubject(code)) {
        // The subject selected before stays on screen with its answers, so that its
        // profile still shows what its total was made of.
        if (!m_text5->text().isEmpty())
            ShowSubject(m_text5->text());
        ShowTimedNotice(m_ctx, this, FrmkLIDTexts::NoSuchSubject());
        return;
    }
    m_text5->setText(code);
    const QString criterion = SubjectRows::CodeCriterion(code);
    m_adodc3->setFilter(criterion);
    // Adodc5 is narrowed too, because Command2_Click writes the verdict and total to its current
    // row.
    m_adodc5->setFilter(criterion);
    // The count runs before Command2_Click so that the total and verdict it writes belong to the
    // newly selected subject.
    const QString unanswered = CountAndTotal();
    if (!unanswered.isEmpty())
        Messages::InputError(m_ctx, this, FrmkLIDTexts::Unanswered(unanswered));
    Command2_Click();
    ShowSafetyFlag();
}

void FrmkLID::ShowSafetyFlag()
{
    // The score is taken from the box of SafetyFlag::kItem. An empty warning hides the label.
    const QString warning =
        SafetyFlag::Warning(SafetyFlag::SuicidalIdeasScore(m_txt3[SafetyFlag::kItem - 1]->text()));
    m_lblSafety->setText(warning);
    m_lblSafety->setVisible(!warning.isEmpty());
}

void FrmkLID::CmdExport_Click()
{
    FileDialogRequest request;
    request.title = FrmkLIDTexts::ExportTitle();
    request.fileName = FrmkLIDTexts::ExportFileName();
    request.filter = FrmkLIDTexts::ExportFilter();
    const QString path = ChooseFileToWrite(m_ctx, this, request, QStringLiteral("csv"));
    // An empty path means the user cancelled the file choice.
    if (path.isEmpty())
        return;
    QString error;
    bool saved = false;
    {
        // The busy pointer lasts only for the save, so the message that follows gets the normal
        // cursor.
        BusyScope busy(m_ctx.busyPointer());
        saved = SubjectExport::Save(m_ctx.mainDatabase(), path, &error);
    }
    if (saved)
        ShowTimedNotice(m_ctx, this, FrmkLIDTexts::Exported());
    else
        Messages::Show(m_ctx, this, FrmkLIDTexts::ExportFailed(QDir::toNativeSeparators(path), error), MsgIcon::Critical);
}

QString FrmkLID::CountAndTotal()
{
    // Both counters restart at "0" because each step adds to the text already shown. For example,
    // if items 4 and 9 are empty and the rest add up to 30, Text2 ends at "30", LblKhali ends at
    // "2", and the result is " 4   9  ".
    m_text2->setText(QStringLiteral("0"));
    m_lblKhali->setText(QStringLiteral("0"));
    QString unanswered;
    for (int k = 1; k <= 21; ++k) {
        const QString answer = m_txt3[k - 1]->text();
        if (answer.isEmpty()) {
            unanswered += QLatin1Char(' ') + QString::number(k) + QStringLiteral("  ");
            // The label's own text serves as the counter of unanswered items, read back with
            // LeadingNumber.
            m_lblKhali->setText(NumberText(LeadingNumber(m_lblKhali->text()) + 1));
        }
        m_text2->setText(NumberText(LeadingNumber(m_text2->text()) + LeadingNumber(answer)));
    }
    return unanswered;
}

void FrmkLID::Text2_Change(const QString &text)
{
    const SeverityBand band = BandOfTotal(LeadingNumber(text));
    // When the total falls in no band, the verdict label keeps the text it had before.
    if (band != SeverityBand::None)
        m_skinLabel3->setText(VerdictText(band));
}

void FrmkLID::Command2_Click()
{
    QString error;
    // Without a current identity row, nothing is written and the failure message names the missing
    // row.
    if (!m_adodc5->hasCurrentRow()) {
        error = FrmkLIDTexts::NoIdentityRow();
    } else {
        // Outer blanks are trimmed, so the verdict label's initial " " is stored as an empty
        // comment.
        m_adodc5->setField(QStringLiteral("comment"), SubjectRows::WithoutOuterBlanks(m_skinLabel3->text()));
        m_adodc5->setField(QStringLiteral("Kol"), SubjectRows::WithoutOuterBlanks(m_text2->text()));
        if (!m_adodc5->Update())
            error = m_adodc5->lastError();
    }
    if (error.isEmpty())
        ShowTimedNotice(m_ctx, this, FrmkLIDTexts::Saved());
    else
        Messages::UnexpectedError(m_ctx, this, FrmkLIDTexts::SaveFailed(error));
}

void FrmkLID::Command8_Click()
{
    // The chart needs a selected subject: Text5 is set only by a successful selection.
    if (m_text5->text().isEmpty()) {
        ShowTimedNotice(m_ctx, this, FrmkLIDTexts::SelectFirst(), 2000);
        return;
    }
    ProfileChartValues values;
    values.total = m_text2->text();
    values.unansweredCaption = FrmkLIDTexts::UnansweredCount(m_lblKhali->text());
    // The chart reads the answers when it calls the function, not when it opens. The QPointer
    // makes the call return an empty list once this window is gone.
    const QPointer<FrmkLID> self(this);
    values.answers = [self] { return self ? self->AnswerTexts() : QStringList(); };
    values.print = PrintValues();
    Navigation::ShowProfileChart(m_ctx, values);
    // The window only hides, so Navigation::ShowScoring can bring it back with the subject still
    // on screen.
    hide();
}

SubjectPrintValues FrmkLID::PrintValues() const
{
    const auto text = [this](const char *box) {
        // The identity boxes are looked up by object name because only Text17 and SkinLbl are kept
        // as members.
        const QLineEdit *edit = findChild<QLineEdit *>(QString::fromLatin1(box));
        return edit ? edit->text() : QString();
    };
    SubjectPrintValues v;
    v.code = text("Text15");
    v.group = m_text17->text();
    v.firstName = text("Text3(3)");
    v.lastName = text("Text12");
    v.gender = text("Text10");
    v.age = text("Text6");
    v.maritalStatus = text("Text11");
    v.education = text("Text7");
    v.date = text("Text8");
    v.unanswered = m_lblKhali->text();
    v.codeTerm = m_skinLbl->text();
    v.clinicName = m_text13->text();
    v.clinicAddress = m_text16->text();
    v.logoSwitch = m_check1->isChecked();
    v.logo = LogoBytes();
    v.contactBlock = m_values.contactBlock;
    return v;
}

QByteArray FrmkLID::LogoBytes() const
{
    // The picture Image2 shows, as stored: printed at its own resolution.
    return m_adodc1->hasCurrentRow() ? m_adodc1->field(QStringLiteral("logo")).toByteArray() : QByteArray();
}

void FrmkLID::Command3_Click()
{
    PrintAllSubjects();
}

void FrmkLID::PrintAllSubjects()
{
    // Re-reading the Ide set first lets the report list the subjects as they are stored now.
    m_adodc6->Refresh();
    DataRPrint report;
    report.setRecordSet(m_adodc6);
    report.setCaption(QStringLiteral("Section4"), QStringLiteral("Label9"), m_text13->text());
    // The logo is printed only when the Theme row's Check1 switch is on.
    if (m_check1->isChecked())
        report.setPicture(QStringLiteral("Section4"), QStringLiteral("Image4"), QImage::fromData(LogoBytes()));
    report.setCaption(QStringLiteral("Section3"), QStringLiteral("Label12"), m_text16->text());
    report.setCaption(QStringLiteral("Section3"), QStringLiteral("Label13"), m_values.contactBlock);
    report.Show(m_ctx, this);
    m_adodc6->Refresh();
}

void FrmkLID::Command5_Click()
{
    m_frame2->show();
    m_frame2->raise();
}

void FrmkLID::Command7_Click()
{
    m_frame2->hide();
}

void FrmkLID::Command4_Click()
{
    close();
}

void FrmkLID::closeEvent(QCloseEvent *event)
{
    event->accept();
    // While the whole program is ending, the window is neither unloaded nor swapped for the main
    // window.
    if (m_ctx.shell().ending())
        return;
    m_ctx.windows().unload(this);
    Navigation::ShowMainWindow(m_ctx);
}

void FrmkLID::keyPressEvent(QKeyEvent *event)
{
    // The window has no cancel button: Esc does not close it.
    if (!HandleEscape(event, nullptr))
        QDialog::keyPressEvent(event);
}
