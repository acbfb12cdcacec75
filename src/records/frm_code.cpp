/*
 * Builds and runs the subject lookup window: a grid and two name lists fed by the subject source
 * Adodc2, three selection boxes that each narrow that source to one field value, and a panel that
 * deletes a subject by its code. The constructor builds the widgets, then Load opens the four data
 * controls, binds the hidden boxes to their fields and fills the grid and name lists. Each user
 * edit of a selection box sets one filter on Adodc2 and clears the other two boxes. Deletion
 * checks the code against the answer source Adodc3, asks for confirmation, removes the rows
 * through Adodc3 and Adodc4, and reads the list anew.
 */
#include "records/frm_code.h"

#include "core/data_control.h"
#include "core/queries.h"
#include "core/subject_rows.h"
#include "gui/app_context.h"
#include "gui/bindings.h"
#include "gui/caption_label.h"
#include "gui/messages.h"
#include "gui/navigation.h"
#include "gui/skin_apply.h"
#include "platform/twips.h"
#include "gui/window_registry.h"
#include "gui/window_setup.h"
#include "records/frm_code_texts.h"
#include "records/name_list_model.h"
#include "records/subject_grid_model.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

namespace {

// Height of every grid row in pixels; the vertical header's sections are fixed, so the user cannot
// resize rows.
constexpr int kRowPixels = 22;

// Builds a filter text matching one field to one quoted value, so Criterion("Group", "B") gives
// Group='B'.
QString Criterion(const QString &field, const QString &value)
{
    return field + QStringLiteral("='") + value + QLatin1Char('\'');
}

}  // namespace

FrmCode::FrmCode(AppContext &ctx)
    : QDialog(nullptr), m_ctx(ctx)
{
    SetUpWindow(this, QStringLiteral("FrmCode"), FrmCodeTexts::Caption(), 10530, 7650);
    BuildGrid();
    BuildSelectionBoxes();
    BuildDeletionPanel();
    BuildHiddenBoxes();
    // Enter belongs to the code box here: no button is pressed by it.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    // Load runs last because OpenDataControls finds the hidden boxes by object name, so
    // BuildHiddenBoxes must already have run, and because Load fills the grid and name boxes built
    // above.
    Load();
}

FrmCode::~FrmCode() = default;

void Navigation::ShowSubjectLookup(AppContext &ctx, const MainWindowValues &values)
{
    // The lambda hands the window the main window's code term, so the code column and the deletion
    // caption carry it.
    ctx.windows().execOnce<FrmCode>([&](FrmCode &lookup) {
        lookup.ApplyCodeTerm(values.codeTerm);
        return true;
    });
}

void FrmCode::BuildGrid()
{
    m_gridCaption = new QLabel(FrmCodeTexts::GridCaption(), this);
    m_gridCaption->setObjectName(QStringLiteral("DataGrid1Caption"));
    m_gridCaption->setAlignment(Qt::AlignCenter);
    m_gridCaption->setFrameShape(QFrame::StyledPanel);
    PlaceTwips(m_gridCaption, 45, 720, 7020, 330);

    // The model starts with the fixed code caption; ApplyCodeTerm later replaces it with the
    // installation's term.
    m_grid = new SubjectGridModel(this);
    m_grid->setCaptions(FrmCodeTexts::CodeColumn(), FrmCodeTexts::FNameColumn(), FrmCodeTexts::LNameColumn(),
                        FrmCodeTexts::GroupColumn());
    m_dataGrid1 = new QTableView(this);
    m_dataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    m_dataGrid1->setModel(m_grid);
    m_dataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_dataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_dataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_dataGrid1->setWordWrap(false);
    m_dataGrid1->setCornerButtonEnabled(false);
    QHeaderView *rows = m_dataGrid1->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(kRowPixels);
    rows->setFixedWidth(14);
    QHeaderView *columns = m_dataGrid1->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setHighlightSections(false);
    // Pixel widths of the first three columns in model order; these columns stay resizable by
    // dragging.
    const int widths[] = {100, 110, 140};
    for (int c = 0; c < int(std::size(widths)); ++c)
        m_dataGrid1->setColumnWidth(c, widths[c]);
    columns->setSectionResizeMode(SubjectGridModel::GroupColumn, QHeaderView::Stretch);  // takes the rest
    PlaceTwips(m_dataGrid1, 45, 1050, 7020, 6405);
    connect(m_dataGrid1, &QTableView::doubleClicked, this, &FrmCode::DataGrid1_DblClick);
}

void FrmCode::BuildSelectionBoxes()
{
    // Every selection box is an editable combo box at the same left edge, with its caption to its
    // right at the same top and height; NoInsert keeps typed text out of the list.
    auto makeBox = [this](const char *name, const QString &label, int top, int height) {
        auto *box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);  // a typed name is compared whole: no completion
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMaxVisibleItems(15);
        PlaceTwips(box, 7155, top, 1875, height);
        auto *caption = new CaptionLabel(label, this);
        caption->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
        PlaceTwips(caption, 9060, top, 1350, height);
        return box;
    };
    // Tops of 1140, 1620 and 2100 twips stack the three boxes 480 twips apart.
    m_dataCombo6 = makeBox("DataCombo6", FrmCodeTexts::FNameLabel(), 1140, 420);
    m_dataCombo1 = makeBox("DataCombo1", FrmCodeTexts::LNameLabel(), 1620, 420);
    m_combo3 = makeBox("Combo3", FrmCodeTexts::GroupLabel(), 2100, 405);
    // Only the group box has a fixed list; the two name boxes take their entries from the name
    // models bound below.
    m_combo3->addItems(FrmCodeTexts::Groups());
    m_combo3->setToolTip(FrmCodeTexts::GroupTip());

    m_firstNames = new NameListModel(this);
    m_familyNames = new NameListModel(this);
    m_dataCombo6->setModel(m_firstNames);
    m_dataCombo1->setModel(m_familyNames);

    // Only the user's own typing or choice filters: boxes cleared by program stay quiet.
    const struct {
        QComboBox *box;
        void (FrmCode::*handler)();
    } boxes[] = {{m_combo3, &FrmCode::Combo3_Change},
                 {m_dataCombo1, &FrmCode::DataCombo1_Change},
                 {m_dataCombo6, &FrmCode::DataCombo6_Change}};
    for (const auto &b : boxes) {
        // textEdited fires only for typing and activated only for a choice from the list. The
        // setEditText and setCurrentIndex calls in ClearBox emit neither, so clearing a box never
        // runs its handler, even here during construction.
        connect(b.box->lineEdit(), &QLineEdit::textEdited, this, b.handler);
        connect(b.box, &QComboBox::activated, this, b.handler);
        // Uniform item sizes let the drop-down list lay out its rows without measuring each one.
        if (auto *list = qobject_cast<QListView *>(b.box->view()))
            list->setUniformItemSizes(true);
        // Each box starts empty, with no list entry chosen.
        ClearBox(b.box);
    }
}

void FrmCode::BuildDeletionPanel()
{
    m_frame1 = new QGroupBox(FrmCodeTexts::DeletePanel(), this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setAlignment(Qt::AlignRight);
    PlaceTwips(m_frame1, 7095, 3600, 3315, 2655);

    m_skinLabel1 = new QLabel(FrmCodeTexts::CodeLabelDesign(), m_frame1);
    m_skinLabel1->setObjectName(QStringLiteral("SkinLabel1"));
    m_skinLabel1->setAlignment(Qt::AlignCenter);
    PlaceTwips(m_skinLabel1, 480, 420, 2175, 315);

    m_text5 = new QLineEdit(m_frame1);
    m_text5->setObjectName(QStringLiteral("Text5"));
    m_text5->setAlignment(Qt::AlignCenter);
    PlaceTwips(m_text5, 600, 960, 1935, 495);
    // Enter in the code box starts the same deletion as the Delete button.
    connect(m_text5, &QLineEdit::returnPressed, this, &FrmCode::Text5_KeyPress);

    m_command2 = new QPushButton(FrmCodeTexts::Delete(), m_frame1);
    m_command2->setObjectName(QStringLiteral("Command2"));
    PlaceTwips(m_command2, 1140, 1860, 1065, 555);
    connect(m_command2, &QPushButton::clicked, this, &FrmCode::Command2_Click);

    // The exit button belongs to the window itself, outside the deletion panel.
    m_command6 = new QPushButton(FrmCodeTexts::Exit(), this);
    m_command6->setObjectName(QStringLiteral("Command6"));
    PlaceTwips(m_command6, 8175, 6780, 1065, 555);
    connect(m_command6, &QPushButton::clicked, this, &FrmCode::Command6_Click);

    // Tab order: first name, family name, group, code, Delete, Exit, then the grid.
    QWidget::setTabOrder(m_dataCombo6, m_dataCombo1);
    QWidget::setTabOrder(m_dataCombo1, m_combo3);
    QWidget::setTabOrder(m_combo3, m_text5);
    QWidget::setTabOrder(m_text5, m_command2);
    QWidget::setTabOrder(m_command2, m_command6);
    QWidget::setTabOrder(m_command6, m_dataGrid1);
}

void FrmCode::BuildHiddenBoxes()
{
    // Bound boxes that only hold fields of the current rows; never shown.
    for (const char *name : {"Text4", "Text1", "Text2", "Text3", "Text6"}) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->hide();
    }
}

void FrmCode::OpenDataControls()
{
    using Queries::Source;
    const QString folder = m_ctx.programFolder();
    // Adodc2 and Adodc4 both read the subject source. Adodc2 feeds the grid, the filters and the
    // name lists, while Adodc4 is filtered only to the subject being deleted, so a deletion check
    // leaves the grid's filter alone.
    m_adodc1 = MakeDataControl(this, "Adodc1", Source::Theme, folder);
    m_adodc2 = MakeDataControl(this, "Adodc2", Source::Ide, folder);
    m_adodc3 = MakeDataControl(this, "Adodc3", Source::Answer, folder);
    m_adodc4 = MakeDataControl(this, "Adodc4", Source::Ide, folder);
    auto bind = [this](DataControl *control, const char *box, const char *field) {
        BindText(control, findChild<QLineEdit *>(QString::fromLatin1(box)), QString::fromLatin1(field));
    };
    // Each binding looks its box up by the object name that BuildHiddenBoxes gave it.
    bind(m_adodc1, "Text4", "Adress");
    bind(m_adodc1, "Text1", "TH");
    bind(m_adodc2, "Text2", "Code");
    bind(m_adodc3, "Text3", "Code");
    bind(m_adodc4, "Text6", "Code");
    ::OpenDataControls({m_adodc1, m_adodc2, m_adodc3, m_adodc4});
}

void FrmCode::Load()
{
    MoveWindowTwips(this, 2340, 765);
    ApplyCurrentSkin(this, m_ctx.programFolder());
    OpenDataControls();
    // The subject source is read before the grid binds to it, so the grid opens on the current
    // list.
    m_adodc2->Refresh();
    m_grid->bind(m_adodc2);
    ReadNameLists();
}

void FrmCode::ApplyCodeTerm(const QString &codeTerm)
{
    m_codeTerm = codeTerm;
    // With a code term X, the caption becomes X, a blank, then the request text, and the code
    // column caption becomes X.
    m_skinLabel1->setText(FrmCodeTexts::CodeLabel(codeTerm));
    m_grid->setCaptions(codeTerm, FrmCodeTexts::FNameColumn(), FrmCodeTexts::LNameColumn(),
                        FrmCodeTexts::GroupColumn());
}

void FrmCode::ClearBox(QComboBox *box)
{
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

void FrmCode::FilterSubjects(const QString &field, const QString &value)
{
    // The grid is bound again after each filter so it reads the narrowed rows. A box emptied by
    // typing filters on the empty value, giving a criterion such as Group=''.
    m_adodc2->setFilter(Criterion(field, value));
    m_grid->bind(m_adodc2);
}

void FrmCode::Combo3_Change()
{
    // The other two boxes are emptied so that the screen shows only the value that now filters.
    ClearBox(m_dataCombo1);
    ClearBox(m_dataCombo6);
    FilterSubjects(QStringLiteral("Group"), m_combo3->currentText());
}

void FrmCode::DataCombo1_Change()
{
    ClearBox(m_dataCombo6);
    ClearBox(m_combo3);
    FilterSubjects(QStringLiteral("LName"), m_dataCombo1->currentText());
}

void FrmCode::DataCombo6_Change()
{
    // Here the filter comes before the clearing. ClearBox starts no filter and does not touch this
    // box, so the result is the same as in the other two handlers.
    FilterSubjects(QStringLiteral("FName"), m_dataCombo6->currentText());
    ClearBox(m_dataCombo1);
    ClearBox(m_combo3);
}

void FrmCode::ReadNameLists()
{
    // The lists offer every name of the subject list, whatever filter follows.
    m_firstNames->bind(m_adodc2, QStringLiteral("FName"));
    m_familyNames->bind(m_adodc2, QStringLiteral("LName"));
    // The name boxes are emptied after their lists are bound, so no name appears chosen.
    ClearBox(m_dataCombo6);
    ClearBox(m_dataCombo1);
}

void FrmCode::ReadSubjectList()
{
    // The subject source is read again before the grid and name lists bind to it, and the group
    // box is emptied as well, so no box shows a filter value.
    m_adodc2->Refresh();
    m_grid->bind(m_adodc2);
    ReadNameLists();
    ClearBox(m_combo3);
}

void FrmCode::Command2_Click()
{
    DeleteSubject();
}

void FrmCode::Text5_KeyPress()
{
    DeleteSubject();
}

void FrmCode::DeleteSubject()
{
    const QString code = m_text5->text();
    if (code.isEmpty()) {
        ShowTimedNotice(m_ctx, this, FrmCodeTexts::CodeReminder(m_codeTerm));
        return;
    }
    // For code 17, the criterion Code='17' is used on both the answer source Adodc3 and the
    // subject source Adodc4.
    const QString criterion = Criterion(QStringLiteral("Code"), code);
    m_adodc3->setFilter(criterion);
    // A code counts as existing only when the answer source has a row for it; the subject source
    // is not consulted here.
    if (m_adodc3->RecordCount() == 0) {
        ShowTimedNotice(m_ctx, this, FrmCodeTexts::NoSuchCode());
        m_adodc3->Refresh();
        return;
    }
    m_adodc3->setFilter(criterion);
    m_adodc4->setFilter(criterion);
    // Declining deletes nothing: the full subject list is read again, and both deletion sources
    // are re-read before returning.
    if (!Messages::AskYesNo(m_ctx, this, FrmCodeTexts::ConfirmDelete())) {
        ReadSubjectList();
        m_adodc3->Refresh();
        m_adodc4->Refresh();
        return;
    }
    // Both rows go, or neither: a code whose subject row is missing deletes nothing.
    const bool noSubjectRow = m_adodc4->RecordCount() == 0;
    QString error;
    if (!SubjectRows::Delete(*m_adodc3, *m_adodc4, &error)) {
        // Nothing was deleted: the list stays as it is.
        const QString reason = noSubjectRow ? FrmCodeTexts::NoSubjectRow() : error;
        // The failure is shown as an exclamation box with only an OK button, and the window keeps
        // its current list.
        m_ctx.dialogs().messageBox(this, FrmCodeTexts::DeleteFailed(reason), QStringLiteral("Error"), MsgButtons::Ok,
                                   MsgIcon::Exclamation, true);
        return;
    }
    // After a deletion, the code box is emptied and focused for the next code. The list, the name
    // lists and both deletion sources are then read anew, so the deleted subject leaves the grid
    // and the name boxes.
    ShowTimedNotice(m_ctx, this, FrmCodeTexts::Deleted());
    m_text5->clear();
    m_text5->setFocus();
    ReadSubjectList();
    m_adodc3->Refresh();
    m_adodc4->Refresh();
}

void FrmCode::DataGrid1_DblClick(const QModelIndex &index)
{
    // A double-click on a subject puts its code in the deletion box; nothing more.
    if (!index.isValid())
        return;
    // The code column is read whichever cell was double-clicked, so any cell of a row gives that
    // row's code.
    m_text5->setText(m_grid->text(index.row(), SubjectGridModel::CodeColumn));
    m_text5->setFocus();
}

void FrmCode::Command6_Click()
{
    // Closing goes through the dialog's normal close; nothing is written here.
    close();
}

void FrmCode::keyPressEvent(QKeyEvent *event)
{
    // The window has no cancel button: Esc does not close it.
    if (!HandleEscape(event, nullptr))
        QDialog::keyPressEvent(event);
}
