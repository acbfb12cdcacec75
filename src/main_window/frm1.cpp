#include "main_window/frm1.h"

#include "core/data_control.h"
#include "core/database.h"
#include "core/leading_number.h"
#include "core/queries.h"
#include "core/single_instance.h"
#include "core/version.h"
#include "gui/app_context.h"
#include "gui/bindings.h"
#include "gui/messages.h"
#include "gui/navigation.h"
#include "gui/skin_apply.h"
#include "gui/twips.h"
#include "gui/window_registry.h"
#include "main_window/button_hints.h"
#include "main_window/calculator.h"
#include "main_window/clinic_panel.h"
#include "main_window/frm1_texts.h"
#include "main_window/link_bar.h"
#include "main_window/question_editor.h"
#include "main_window/registration_panel.h"
#include "main_window/settings_panel.h"
#include "main_window/test_launch.h"
#include "main_window/theme_panel.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

Frm1::Frm1(AppContext &ctx)
    : QWidget(nullptr), m_ctx(ctx)
{
    setObjectName(QStringLiteral("Frm1"));
    setWindowTitle(QStringLiteral("Talvex-21"));
    setLayoutDirection(Qt::RightToLeft);
    SetClientSizeTwips(this, 11040, 8805);
    BuildFixedParts();
    BuildButtonFrame();
    BuildPanels();
    QList<QPushButton *> hinted;
    for (const QString &name : ButtonHints::HintButtons())
        hinted << findChild<QPushButton *>(name);
    new ButtonHints(m_skinLabel2, hinted, [this] { return codeTerm(); }, this);
    new LinkBar(m_ctx, this);
    m_loadRefused = !Load();
}

Frm1::~Frm1() = default;

Frm1 *Frm1::ShowMainWindow(AppContext &ctx)
{
    Frm1 *frm = ctx.windows().get<Frm1>();
    if (frm->loadRefused()) {
        ctx.windows().unload(frm);
        return nullptr;
    }
    frm->show();
    MoveWindowTwips(frm, 2340, 765);
    return frm;
}

QWidget *Navigation::ShowMainWindow(AppContext &ctx)
{
    return Frm1::ShowMainWindow(ctx);
}

void Frm1::BuildPanels()
{
    m_settings = new SettingsPanel(m_ctx, this);
    m_theme = new ThemePanel(m_ctx, this);
    m_clinic = new ClinicPanel(m_ctx, this);
    m_registration = new RegistrationPanel(m_ctx, this);
    m_questions = new QuestionEditor(m_ctx, this);

    connect(m_settings, &SettingsPanel::themeRequested, this, &Frm1::OpenThemePanel);
    connect(m_settings, &SettingsPanel::clinicRequested, this, &Frm1::OpenClinicPanel);
    connect(m_settings, &SettingsPanel::questionsRequested, this, &Frm1::OpenQuestionEditor);
    connect(m_settings, &SettingsPanel::closeRequested, this, &Frm1::HidePanels);
    connect(m_settings, &SettingsPanel::showAloneRequested, this, &Frm1::ShowSettingsAlone);
    connect(m_theme, &ThemePanel::skinChosen, this, &Frm1::ApplyChosenSkin);
    connect(m_clinic, &ClinicPanel::codeTermChanged, this, &Frm1::CodeTerm_Change);
    connect(m_clinic, &ClinicPanel::clinicNameChanged, m_skinLabel1, &QLabel::setText);
    connect(m_clinic, &ClinicPanel::contactsSaved, this, &Frm1::BuildContactBlock);
    connect(m_clinic, &ClinicPanel::closed, this, &Frm1::ReapplySkin);
    connect(m_registration, &RegistrationPanel::saved, this, &Frm1::RegistrationSaved);
    connect(m_registration, &RegistrationPanel::cancelled, this, &Frm1::HidePanels);
}

void Frm1::BuildFixedParts()
{
    m_skinLabel1 = new QLabel(this);
    m_skinLabel1->setObjectName(QStringLiteral("SkinLabel1"));
    m_skinLabel1->setProperty("role", QStringLiteral("title"));
    m_skinLabel1->setAlignment(Qt::AlignCenter);
    QFont titleFont = m_skinLabel1->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    m_skinLabel1->setFont(titleFont);
    PlaceTwips(m_skinLabel1, 120, 90, 10800, 690);

    m_skinLabel2 = new QLabel(this);
    m_skinLabel2->setObjectName(QStringLiteral("SkinLabel2"));
    m_skinLabel2->setProperty("role", QStringLiteral("hint"));
    m_skinLabel2->setWordWrap(true);
    m_skinLabel2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(m_skinLabel2, 120, 7230, 8160, 660);
    m_skinLabel2->hide();

    m_skinLabel9 = new QLabel(this);
    m_skinLabel9->setObjectName(QStringLiteral("SkinLabel9"));
    m_skinLabel9->setLayoutDirection(Qt::LeftToRight);
    m_skinLabel9->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PlaceTwips(m_skinLabel9, 150, 8400, 2400, 330);

    m_txtmosh = new QLineEdit(this);
    m_txtmosh->setObjectName(QStringLiteral("Txtmosh"));
    m_txtmosh->hide();

    // Bound to Answer.Code of Adodc4; nothing reads it.
    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("TxtAnswerCode"));
    m_code->setFrame(false);
    m_code->hide();

    setMouseTracking(true);
}

void Frm1::BuildButtonFrame()
{
    m_frame7 = new QFrame(this);
    m_frame7->setObjectName(QStringLiteral("Frame7"));
    m_frame7->setProperty("panel", true);
    m_frame7->setFrameShape(QFrame::StyledPanel);
    m_frame7->setMouseTracking(true);
    m_frame7->installEventFilter(this);
    PlaceTwips(m_frame7, 8400, 855, 2520, 7140);

    struct ButtonDef {
        const char *name;
        QString caption;
        void (Frm1::*handler)();
    };
    const ButtonDef buttons[] = {
        {"Command1", Frm1Texts::Command1(), &Frm1::Command1_Click},
        {"Command2", Frm1Texts::Command2(), &Frm1::Command2_Click},
        {"Command3", Frm1Texts::Command3(), &Frm1::Command3_Click},
        {"Command4", Frm1Texts::Command4(), &Frm1::Command4_Click},
        {"Command11", Frm1Texts::Command11(), nullptr},
        {"Command5", Frm1Texts::Command5(), &Frm1::Command5_Click},
        {"Command9", Frm1Texts::Command9(), &Frm1::Command9_Click},
        {"CmdPasokh", Frm1Texts::CmdPasokh(), nullptr},
        {"Command12", Frm1Texts::Command12(), &Frm1::Command12_Click},
        {"Command13", Frm1Texts::Command13(), &Frm1::Command13_Click},
        {"Command6", Frm1Texts::Exit(), &Frm1::Command6_Click},
    };
    int top = 150;
    for (const ButtonDef &def : buttons) {
        auto *b = new QPushButton(def.caption, m_frame7);
        b->setObjectName(QString::fromLatin1(def.name));
        PlaceTwips(b, 150, top, 2220, 510);
        top += 600;
        if (def.handler)
            connect(b, &QPushButton::clicked, this, def.handler);
    }

    m_text3 = new QLineEdit(QStringLiteral("1"), m_frame7);
    m_text3->setObjectName(QStringLiteral("Text3"));
    m_text3->setFrame(false);
    m_text3->hide();
}

QPushButton *Frm1::button(const char *name) const
{
    return findChild<QPushButton *>(QString::fromLatin1(name));
}

bool Frm1::Load()
{
    if (AnotherCopyRunning(m_ctx.programFolder())) {
        m_ctx.dialogs().messageBox(this, Frm1Texts::AlreadyRunning(), QStringLiteral("Warnnig"), MsgButtons::Ok,
                                   MsgIcon::Information, true);
        m_ctx.shell().endProgram();
        return false;
    }
    m_skinLabel9->setText(ProgramTitle() + QLatin1Char(' ') + Version::Text());
    MoveWindowTwips(this, 2340, 765);
    if (!CheckDatabaseFiles())
        return false;
    OpenDataControls();
    m_currentSkin = ApplyCurrentSkin(this, m_ctx.programFolder());
    setCloseFlag(QStringLiteral("2"));
    m_settings->BindLogo(m_adodc1);
    BuildContactBlock();
    return true;
}

bool Frm1::CheckDatabaseFiles()
{
    const struct {
        QString path;
        QStringList tables;
    } files[] = {
        {m_ctx.mainDatabase(), {QStringLiteral("IDE"), QStringLiteral("Answer"), QStringLiteral("QUS")}},
        {m_ctx.themeDatabase(), {QStringLiteral("Theme")}},
    };
    for (const auto &file : files) {
        const QString problem = Database::CheckFile(file.path, file.tables);
        if (problem.isEmpty())
            continue;
        Messages::UnexpectedError(m_ctx, this,
                                  Frm1Texts::DatabaseUnreadable(QFileInfo(file.path).absoluteFilePath(), problem));
        m_ctx.shell().endProgram();
        return false;
    }
    return true;
}

void Frm1::OpenDataControls()
{
    using Queries::Source;
    const QString folder = m_ctx.programFolder();
    m_adodc1 = MakeDataControl(this, "Adodc1", Source::Theme, folder);
    m_adodc2 = MakeDataControl(this, "Adodc2", Source::Ide, folder);
    m_adodc3 = MakeDataControl(this, "Adodc3", Source::Answer, folder);
    m_adodc4 = MakeDataControl(this, "Adodc4", Source::Answer, folder);
    m_adodc5 = MakeDataControl(this, "Adodc5", Source::Ide, folder);
    m_adodc12 = MakeDataControl(this, "Adodc12", Source::Qus, folder);
    m_adodc13 = MakeDataControl(this, "Adodc13", Source::Theme, folder);
    // Bound boxes follow their control from the first Refresh on, so the clinic
    // name and the code term reach their captions as the row arrives.
    m_clinic->BindBoxes(m_adodc1);
    m_registration->BindBoxes(m_adodc2, m_adodc3, m_adodc5);
    m_questions->BindBoxes(m_adodc12);
    BindText(m_adodc4, m_code, QStringLiteral("Code"));
    m_settings->BindCheck1(m_adodc13);
    ::OpenDataControls({m_adodc1, m_adodc2, m_adodc3, m_adodc4, m_adodc5, m_adodc12, m_adodc13});
}

QString Frm1::codeTerm() const
{
    return m_clinic->codeTerm();
}

MainWindowValues Frm1::values() const
{
    return {codeTerm(), contactBlock()};
}

QString Frm1::contactBlock() const
{
    return m_txtmosh->text();
}

void Frm1::BuildContactBlock()
{
    m_txtmosh->setText(QString());
    QString block;
    for (const QString &contact : m_clinic->contactTexts()) {
        if (!contact.isEmpty())
            block += contact + QStringLiteral("\r\n");
    }
    m_txtmosh->setText(block);
}

void Frm1::HidePanels()
{
    for (QFrame *frame : std::initializer_list<QFrame *>{m_questions, m_theme, m_registration, m_settings, m_clinic})
        frame->hide();
    if (QPushButton *b = button("Command1"))
        b->setEnabled(true);
    if (m_adodc2 && m_adodc2->RecordCount() >= 1)
        m_adodc2->Refresh();
}

void Frm1::ReapplySkin()
{
    m_currentSkin = ApplyCurrentSkin(this, m_ctx.programFolder());
}

void Frm1::setCloseFlag(const QString &flag)
{
    m_text3->setText(flag);
}

QString Frm1::closeFlag() const
{
    return m_text3->text();
}

bool Frm1::AnswersExist() const
{
    return m_adodc3 && m_adodc3->RecordCount() >= 1;
}

void Frm1::RunClosingSteps()
{
    if (m_adodc2)
        m_adodc2->Refresh();
    if (LeadingNumber(closeFlag()) == 1)
        return;
    HidePanels();
    if (m_adodc2)
        m_adodc2->Refresh();
    Navigation::ShowExitConfirmation(m_ctx, 5000, 1500);
}

void Frm1::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_ctx.shell().ending() || m_loadRefused)
        return;
    RunClosingSteps();
    m_ctx.windows().unload(this);
}

bool Frm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_frame7 && event->type() == QEvent::MouseMove)
        HideHint();
    return QWidget::eventFilter(watched, event);
}

void Frm1::mouseMoveEvent(QMouseEvent *event)
{
    HideHint();
    QWidget::mouseMoveEvent(event);
}

void Frm1::HideHint()
{
    m_skinLabel2->setText(QString());
    m_skinLabel2->hide();
}

void Frm1::Command1_Click()
{
    HidePanels();
    m_registration->Open();
    button("Command1")->setEnabled(false);
}

void Frm1::Command2_Click()
{
    if (!AnswersExist())
        return;
    HidePanels();
    LaunchTestRun(m_ctx, this, codeTerm());
}

void Frm1::Command3_Click()
{
    if (!AnswersExist())
        return;
    HidePanels();
}

void Frm1::Command4_Click()
{
    if (!AnswersExist())
        return;
    HidePanels();
}

void Frm1::Command5_Click()
{
    HidePanels();
    StartCalculator(m_ctx, this);
}

void Frm1::Command6_Click()
{
    HidePanels();
    Navigation::ShowExitConfirmation(m_ctx, 5000, 4500);
    close();
}

void Frm1::Command9_Click()
{
    HidePanels();
    m_settings->Show();
}

void Frm1::ShowSettingsAlone()
{
    HidePanels();
    m_settings->Show();
}

void Frm1::OpenThemePanel()
{
    ShowSettingsAlone();
    m_theme->Open(m_currentSkin);
}

void Frm1::OpenClinicPanel()
{
    ShowSettingsAlone();
    m_clinic->Open();
}

void Frm1::OpenQuestionEditor()
{
    HidePanels();
    m_questions->Open();
}

void Frm1::ApplyChosenSkin(const QString &skin)
{
    m_currentSkin = skin;
    ApplySkin(this, m_ctx.programFolder(), skin);
}

void Frm1::CodeTerm_Change(const QString &term)
{
    m_registration->setCodeTerm(term);
    button("Command4")->setText(Frm1Texts::ShowCodePrefix() + term);
}

void Frm1::RegistrationSaved()
{
    button("Command1")->setEnabled(true);
    HidePanels();
    setCloseFlag(QStringLiteral("1"));
}

void Frm1::Command12_Click()
{
    if (!AnswersExist())
        return;
    HidePanels();
}

void Frm1::Command13_Click()
{
    Navigation::ShowUpdateCheck(m_ctx);
}

