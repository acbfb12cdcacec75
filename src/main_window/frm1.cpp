/*
 * Builds and runs the main window. The constructor lays out the fixed labels and the button
 * column, attaches the hint bar and the link bar, then runs Load, whose refusal is kept in
 * m_loadRefused for ShowMainWindow and closeEvent. Load stops at a second running copy or at a
 * database file that fails its check; otherwise it opens seven data controls, applies the stored
 * skin, sets the close flag to "2" and fills the hidden contact block. The settings, theme,
 * clinic, registration and question panels are created on first use and wired by signal to this
 * window's handlers, and HidePanels hides whichever exist and brings the button column back.
 * Closing runs RunClosingSteps unless the program is ending or Load refused, and a close flag of
 * "1" skips the exit confirmation.
 */
#include "main_window/frm1.h"

#include "core/data_control.h"
#include "core/database.h"
#include "core/leading_number.h"
#include "core/queries.h"
#include "core/single_instance.h"
#include "core/version.h"
#include "gui/window_setup.h"
#include "gui/app_context.h"
#include "gui/bindings.h"
#include "gui/fonts.h"
#include "gui/messages.h"
#include "gui/navigation.h"
#include "gui/skin_apply.h"
#include "platform/twips.h"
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
    // Sizes are in twips; converted at 1440 twips per inch on a 96 dpi screen, 11040 by 8805 would
    // be 736 by 587 pixels.
    SetClientSizeTwips(this, 11040, 8805);
    BuildFixedParts();
    BuildButtonFrame();
    // Hint buttons are found by object name, so this must follow BuildButtonFrame; a name with no
    // matching button adds a null pointer to the list.
    QList<QPushButton *> hinted;
    for (const QString &name : ButtonHints::HintButtons())
        hinted << findChild<QPushButton *>(name);
    // The lambda calls codeTerm() each time it is invoked, so the hints get the term current at
    // that moment, not a copy taken during construction.
    new ButtonHints(m_skinLabel2, hinted, [this] { return codeTerm(); }, this);
    new LinkBar(m_ctx, this);
    // Load runs last, once every widget it touches exists. Its false result is only stored here;
    // ShowMainWindow reads it and unloads the window.
    m_loadRefused = !Load();
}

Frm1::~Frm1()
{
    // Each path was recorded before its check ran, so a file whose check failed is released here
    // too.
    for (const QString &file : std::as_const(m_heldFiles))
        Database::Release(file);
}

Frm1 *Frm1::ShowMainWindow(AppContext &ctx)
{
    Frm1 *frm = ctx.windows().get<Frm1>();
    // On refusal the window is unloaded and nullptr is returned, so callers must check the result.
    if (frm->loadRefused()) {
        ctx.windows().unload(frm);
        return nullptr;
    }
    frm->show();
    // The window is moved again after show, so it lands at 2340, 765 twips whether it was just
    // built or is being shown again.
    MoveWindowTwips(frm, 2340, 765);
    return frm;
}

QWidget *Navigation::ShowMainWindow(AppContext &ctx)
{
    // Lets code that only knows Navigation bring back the main window; it returns nullptr under
    // the same refusal.
    return Frm1::ShowMainWindow(ctx);
}

// The panels are made the first time they are shown: the first screen shows none
// of them, so the window comes up without building and styling them.
SettingsPanel *Frm1::Settings()
{
    if (!m_settings) {
        m_settings = new SettingsPanel(m_ctx, this);
        // The bindings are made once, at creation, so m_adodc1 and m_adodc13 (both on the Theme
        // source) must already be open; a refused Load never shows the window or its buttons.
        m_settings->BindLogo(m_adodc1);
        m_settings->BindCheck1(m_adodc13);
        connect(m_settings, &SettingsPanel::themeRequested, this, &Frm1::OpenThemePanel);
        connect(m_settings, &SettingsPanel::clinicRequested, this, &Frm1::OpenClinicPanel);
        connect(m_settings, &SettingsPanel::questionsRequested, this, &Frm1::OpenQuestionEditor);
        connect(m_settings, &SettingsPanel::closeRequested, this, &Frm1::HidePanels);
        connect(m_settings, &SettingsPanel::showAloneRequested, this, &Frm1::ShowSettingsAlone);
    }
    return m_settings;
}

ThemePanel *Frm1::Theme()
{
    if (!m_theme) {
        m_theme = new ThemePanel(m_ctx, this);
        // A chosen skin goes to ApplyChosenSkin, which also stores it in m_currentSkin for the
        // panel's next Open.
        connect(m_theme, &ThemePanel::skinChosen, this, &Frm1::ApplyChosenSkin);
    }
    return m_theme;
}

ClinicPanel *Frm1::Clinic()
{
    if (!m_clinic) {
        m_clinic = new ClinicPanel(m_ctx, this);
        m_clinic->BindBoxes(m_adodc1);
        // After a save, the hidden contact block is rebuilt from the Theme row. Closing the panel
        // reruns ApplyCurrentSkin, which reads the stored skin again.
        connect(m_clinic, &ClinicPanel::contactsSaved, this, &Frm1::BuildContactBlock);
        connect(m_clinic, &ClinicPanel::closed, this, &Frm1::ReapplySkin);
    }
    return m_clinic;
}

RegistrationPanel *Frm1::Registration()
{
    if (!m_registration) {
        m_registration = new RegistrationPanel(m_ctx, this);
        m_registration->BindBoxes(m_adodc2, m_adodc3, m_adodc5);
        // The code term is passed once here. Later changes arrive through CodeTerm_Change, which
        // checks m_registration because this panel may not exist yet.
        m_registration->setCodeTerm(codeTerm());
        connect(m_registration, &RegistrationPanel::saved, this, &Frm1::RegistrationSaved);
        connect(m_registration, &RegistrationPanel::cancelled, this, &Frm1::HidePanels);
    }
    return m_registration;
}

QuestionEditor *Frm1::Questions()
{
    if (!m_questions) {
        m_questions = new QuestionEditor(m_ctx, this);
        m_questions->BindBoxes(m_adodc12);
        // The editor's close shows the button column again directly, because OpenQuestionEditor
        // hid it.
        connect(m_questions, &QuestionEditor::closed, m_frame7, &QWidget::show);
    }
    return m_questions;
}

void Frm1::BuildFixedParts()
{
    m_skinLabel1 = new QLabel(this);
    m_skinLabel1->setObjectName(QStringLiteral("SkinLabel1"));
    m_skinLabel1->setProperty("role", QStringLiteral("title"));
    m_skinLabel1->setAlignment(Qt::AlignCenter);
    m_skinLabel1->setFont(Fonts::ScreenTitle());
    PlaceTwips(m_skinLabel1, 120, 90, 10800, 690);

    m_skinLabel2 = new QLabel(this);
    m_skinLabel2->setObjectName(QStringLiteral("SkinLabel2"));
    m_skinLabel2->setProperty("role", QStringLiteral("hint"));
    m_skinLabel2->setWordWrap(true);
    m_skinLabel2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(m_skinLabel2, 120, 7230, 8160, 660);
    // The hint bar starts hidden; HideHint empties and hides it again on each mouse move over the
    // window background or the button column.
    m_skinLabel2->hide();

    m_skinLabel9 = new QLabel(this);
    m_skinLabel9->setObjectName(QStringLiteral("SkinLabel9"));
    m_skinLabel9->setLayoutDirection(Qt::LeftToRight);
    m_skinLabel9->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PlaceTwips(m_skinLabel9, 150, 8400, 2400, 330);

    m_txtmosh = new QLineEdit(this);
    m_txtmosh->setObjectName(QStringLiteral("Txtmosh"));
    // Txtmosh is never shown; it only carries the block that BuildContactBlock builds and
    // contactBlock() reads.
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
    m_frame7 = MakePanel(this, QStringLiteral("Frame7"));
    m_frame7->setMouseTracking(true);
    // Mouse moves over Frame7 reach eventFilter, which hides the hint. Mouse tracking on the frame
    // and on the window makes moves count even with no button held.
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
        {"Command11", Frm1Texts::Command11(), &Frm1::Command11_Click},
        {"Command5", Frm1Texts::Command5(), &Frm1::Command5_Click},
        {"Command9", Frm1Texts::Command9(), &Frm1::Command9_Click},
        {"CmdPasokh", Frm1Texts::CmdPasokh(), &Frm1::CmdPasokh_Click},
        {"Command12", Frm1Texts::Command12(), &Frm1::Command12_Click},
        {"Command13", Frm1Texts::Command13(), &Frm1::Command13_Click},
        {"Command6", Frm1Texts::Exit(), &Frm1::Command6_Click},
    };
    // The buttons stack 600 twips apart, each 510 high. The eleven buttons start at 150, 750, 1350
    // and so on; the last starts at 150 + 10 × 600 = 6150 and ends at 6660, inside the 7140-high
    // frame.
    int top = 150;
    for (const ButtonDef &def : buttons) {
        auto *b = new QPushButton(def.caption, m_frame7);
        b->setObjectName(QString::fromLatin1(def.name));
        PlaceTwips(b, 150, top, 2220, 510);
        top += 600;
        // Every entry in the table has a handler, so each button is connected; an entry with a
        // null handler would give a button with no action.
        if (def.handler)
            connect(b, &QPushButton::clicked, this, def.handler);
    }

    // Text3 holds the close flag as text. It starts at "1" until Load sets "2", and
    // RunClosingSteps reads its leading number.
    m_text3 = new QLineEdit(QStringLiteral("1"), m_frame7);
    m_text3->setObjectName(QStringLiteral("Text3"));
    m_text3->setFrame(false);
    m_text3->hide();
}

QPushButton *Frm1::button(const char *name) const
{
    // Returns nullptr when no button has that name; HidePanels checks for it.
    return findChild<QPushButton *>(QString::fromLatin1(name));
}

bool Frm1::Load()
{
    // A second copy ends the program before any database file is acquired.
    if (AnotherCopyRunning(m_ctx.programFolder())) {
        m_ctx.dialogs().messageBox(this, Frm1Texts::AlreadyRunning(), QStringLiteral("Warnnig"), MsgButtons::Ok,
                                   MsgIcon::Information, true);
        m_ctx.shell().endProgram();
        return false;
    }
    m_skinLabel9->setText(ProgramTitle() + QLatin1Char(' ') + Version::Text());
    MoveWindowTwips(this, 2340, 765);
    // On failure, CheckDatabaseFiles has already shown its message and asked the shell to end the
    // program; Load only reports false.
    if (!CheckDatabaseFiles())
        return false;
    OpenDataControls();
    // The returned skin name is kept so the theme panel can open on it.
    m_currentSkin = ApplyCurrentSkin(this, m_ctx.programFolder());
    // Flag "2" marks a normal start; any flag whose leading number is not 1 lets closing show the
    // exit confirmation.
    setCloseFlag(QStringLiteral("2"));
    // This reads T1 to T6 of the Theme row, so it must follow OpenDataControls.
    BuildContactBlock();
    return true;
}

bool Frm1::CheckDatabaseFiles()
{
    const struct {
        QString path;
        QStringList tables;
    } files[] = {
        // The settings file first: opening the main file may add its lookup indexes,
        // which must not happen when the program then refuses to go on.
        {m_ctx.themeDatabase(), {QStringLiteral("Theme")}},
        {m_ctx.mainDatabase(), {QStringLiteral("IDE"), QStringLiteral("Answer"), QStringLiteral("QUS")}},
    };
    for (const auto &file : files) {
        // The checked connection stays open for the data controls, and closes with the window.
        Database::Acquire(file.path);
        // The path is recorded before the check, so the destructor releases it even when the check
        // fails.
        m_heldFiles << file.path;
        // An empty string means the file opened with every listed table present. Any other text
        // names the problem, which is shown together with the absolute path.
        const QString problem = Database::CheckConnection(file.path, file.tables);
        if (problem.isEmpty())
            continue;
        Messages::UnexpectedError(m_ctx, this,
                                  Frm1Texts::DatabaseUnreadable(QFileInfo(file.path).absoluteFilePath(), problem));
        m_ctx.shell().endProgram();
        // Returning at the first failure means the main file is never acquired when the settings
        // file fails.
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
    // The clinic name and the code term reach their captions as the row arrives,
    // and follow every edit of the row (the clinic panel's boxes are bound to it).
    connect(m_adodc1, &DataControl::currentRowChanged, this, &Frm1::ThemeRow_Change);
    connect(m_adodc1, &DataControl::fieldChanged, this, &Frm1::ThemeRow_Change);
    BindText(m_adodc4, m_code, QStringLiteral("Code"));
    ::OpenDataControls({m_adodc1, m_adodc2, m_adodc3, m_adodc4, m_adodc5, m_adodc12, m_adodc13});
}

QString Frm1::codeTerm() const
{
    // Returns an empty string while m_adodc1 is null, for example after Load stopped at a failed
    // database check.
    return m_adodc1 ? m_adodc1->text(QStringLiteral("T11")) : QString();
}

void Frm1::ThemeRow_Change()
{
    const QString name = m_adodc1->text(QStringLiteral("Name"));
    // Both values are compared before being set, because fieldChanged fires for edits to any field
    // while only Name and T11 matter here.
    if (m_skinLabel1->text() != name)
        m_skinLabel1->setText(name);
    const QString term = codeTerm();
    // CodeTerm_Change runs only when T11 differs from the last value passed on. m_shownCodeTerm
    // starts empty, so an empty T11 at start triggers nothing.
    if (term != m_shownCodeTerm) {
        m_shownCodeTerm = term;
        CodeTerm_Change(term);
    }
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
    // E-mail, messaging id, photo-sharing id, web site, micro-blog id, telephone.
    for (const char *field : {"T1", "T2", "T3", "T4", "T5", "T6"}) {
        const QString contact = m_adodc1->text(QString::fromLatin1(field));
        // Empty fields are skipped. With only T1 and T6 filled, the block is T1, CR LF, T6, CR LF;
        // with none filled, it is empty.
        if (!contact.isEmpty())
            block += contact + QStringLiteral("\r\n");
    }
    m_txtmosh->setText(block);
}

void Frm1::HidePanels()
{
    // Panels not yet created are null and are skipped.
    for (QFrame *frame : std::initializer_list<QFrame *>{m_questions, m_theme, m_registration, m_settings, m_clinic}) {
        if (frame)
            frame->hide();
    }
    m_frame7->show();
    if (QPushButton *b = button("Command1"))
        b->setEnabled(true);
    // Adodc2 is refreshed only when it has rows, so an empty Ide table is left alone.
    if (m_adodc2 && m_adodc2->HasRows())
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
    return m_adodc3 && m_adodc3->HasRows();
}

void Frm1::RunClosingSteps()
{
    // This first refresh happens whatever the flag is.
    if (m_adodc2)
        m_adodc2->Refresh();
    // A leading number of 1 (set by scoring, by a registration save, or left from the initial
    // text) stops here without the exit confirmation; "2" from Load, or any other value, goes on.
    if (LeadingNumber(closeFlag()) == 1)
        return;
    HidePanels();
    if (m_adodc2)
        m_adodc2->Refresh();
    // The two numbers are passed through as they are; Command6 passes 5000 and 4500 instead.
    Navigation::ShowExitConfirmation(m_ctx, 5000, 1500);
}

void Frm1::closeEvent(QCloseEvent *event)
{
    // The close is always accepted; the lines below only decide what else happens.
    event->accept();
    // When the shell is already ending, or Load refused, the window closes without the closing
    // steps and without being unloaded.
    if (m_ctx.shell().ending() || m_loadRefused)
        return;
    RunClosingSteps();
    // Unloading after the steps lets ShowMainWindow build a fresh window next time.
    m_ctx.windows().unload(this);
}

bool Frm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_frame7 && event->type() == QEvent::MouseMove)
        HideHint();
    // The base result is returned, so the mouse move still reaches Frame7.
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
    Registration()->Open();
    // Command1 stays disabled while registration is open (HidePanels above had enabled it).
    // HidePanels and RegistrationSaved enable it again.
    button("Command1")->setEnabled(false);
}

void Frm1::Command2_Click()
{
    // The buttons that need answers do nothing when Adodc3 is missing or has no rows.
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
    Navigation::OpenScoring(m_ctx, values());
    // Flag "1" is set before close(), so RunClosingSteps skips the exit confirmation once scoring
    // has opened.
    setCloseFlag(QStringLiteral("1"));
    close();
}

void Frm1::Command4_Click()
{
    if (!AnswersExist())
        return;
    HidePanels();
    Navigation::ShowSubjectLookup(m_ctx, values());
}

void Frm1::CmdPasokh_Click()
{
    Navigation::ShowAnswerSheet(m_ctx, values());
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
    ShowSettingsAlone();
}

void Frm1::ShowSettingsAlone()
{
    HidePanels();
    Settings()->Show();
}

void Frm1::OpenThemePanel()
{
    ShowSettingsAlone();
    // Settings stays shown beneath: ShowSettingsAlone hides the other panels first, then the theme
    // panel opens on the skin last applied.
    Theme()->Open(m_currentSkin);
}

void Frm1::OpenClinicPanel()
{
    ShowSettingsAlone();
    Clinic()->Open();
}

void Frm1::OpenQuestionEditor()
{
    HidePanels();
    Questions()->Open();
    // The editor's place covers most of the button column: the column steps aside
    // until the editor closes, and the editor's Cancel is the way back.
    m_frame7->hide();
}

void Frm1::ApplyChosenSkin(const QString &skin)
{
    // m_currentSkin is updated before the skin is applied, so later Open calls and currentSkin()
    // see the new choice.
    m_currentSkin = skin;
    ApplySkin(this, m_ctx.programFolder(), skin);
}

void Frm1::CodeTerm_Change(const QString &term)
{
    if (m_registration)
        m_registration->setCodeTerm(term);
    // Command4's caption becomes the fixed prefix followed directly by the term; an empty term
    // leaves only the prefix.
    button("Command4")->setText(Frm1Texts::ShowCodePrefix() + term);
}

void Frm1::RegistrationSaved()
{
    button("Command1")->setEnabled(true);
    HidePanels();
    // Flag "1" after a save makes the next close skip the exit confirmation.
    setCloseFlag(QStringLiteral("1"));
}

void Frm1::Command11_Click()
{
    Navigation::ShowQuestionnaireIntroduction(m_ctx);
}

void Frm1::Command12_Click()
{
    if (!AnswersExist())
        return;
    HidePanels();
    Navigation::ShowAbout(m_ctx);
}

void Frm1::Command13_Click()
{
    Navigation::ShowUpdateCheck(m_ctx);
}

