/*
 * Builds the questionnaire introduction dialog in twips. The constructor sets right-to-left
 * direction and the client size, BuildControls fills one frame with the picture, the texts, the
 * band table and the exit button, and Load then moves the window and applies the current skin.
 * ShowModal passes the dialog type to the window registry's execOnce, and Navigation's entry point
 * calls ShowModal. The exit button and Esc both end the dialog through reject.
 */
#include "info/frmravansanji.h"

#include "gui/window_setup.h"
#include "gui/app_context.h"
#include "gui/fonts.h"
#include "gui/navigation.h"
#include "gui/skin_apply.h"
#include "platform/twips.h"
#include "gui/window_registry.h"
#include "info/artwork.h"
#include "info/frmravansanji_texts.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// The right-hand column, where the words stand; the picture is on the left.
constexpr int kColumnLeft = 4050;
// All sizes are in twips. The column runs from 4050 to 11775, inside the frame's 11985 width. The
// table is centred in it at 4050 + (7725 − 5700) / 2 = 5062.
constexpr int kColumnWidth = 7725;
constexpr int kTableWidth = 5700;
constexpr int kRowHeight = 510;

// The band table keeps its own colours on every skin: white cells, dark words,
// headings on slate, thin grid lines.
const char *const kTableSheet = R"(
QFrame#Table1 { background-color: #7d8fa6; border: none; border-radius: 0; }
QLabel { background-color: #ffffff; color: #1b2430; border: none; padding: 0 8px; }
QLabel[cell="heading"] { background-color: #3d5a80; color: #ffffff; }
)";

// Creates a label as a child of parent, with an object name, font and alignment set before it is
// placed.
QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font, Qt::Alignment align)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(align);
    return label;
}

}  // namespace

Frmravansanji::Frmravansanji(AppContext &ctx)
    : QDialog(nullptr), m_ctx(ctx)
{
    setObjectName(QStringLiteral("Frmravansanji"));
    setWindowTitle(FrmravansanjiTexts::Caption());
    setLayoutDirection(Qt::RightToLeft);
    // The frame at (90, 45) measuring 11985×7875 leaves the same margin on each side of this
    // 12165×7965 client area.
    SetClientSizeTwips(this, 12165, 7965);
    BuildControls();
    Load();
}

Frmravansanji::~Frmravansanji() = default;

// Navigation's entry point for this dialog is defined here and goes straight to ShowModal.
void Navigation::ShowQuestionnaireIntroduction(AppContext &ctx)
{
    Frmravansanji::ShowModal(ctx);
}

void Frmravansanji::ShowModal(AppContext &ctx)
{
    ctx.windows().execOnce<Frmravansanji>();
}

void Frmravansanji::BuildControls()
{
    auto *frame = MakePanel(this, QStringLiteral("Frame1"));
    PlaceTwips(frame, 90, 45, 11985, 7875);

    auto *picture = new ArtworkView(QStringLiteral("Picture1"), PaintQuestionnaireArtwork, frame);
    PlaceTwips(picture, 210, 210, 3630, 6600);

    // AlignAbsolute stops the right-to-left layout from mirroring AlignRight to the left.
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;
    QLabel *title = MakeLabel(frame, QStringLiteral("Label1"), FrmravansanjiTexts::Title(), Fonts::Title(22), Qt::AlignCenter);
    // role is a dynamic property that style rules can select on.
    title->setProperty("role", QStringLiteral("title"));
    PlaceTwips(title, kColumnLeft, 105, kColumnWidth, 870);

    QLabel *heading = MakeLabel(frame, QStringLiteral("Label2"), FrmravansanjiTexts::InstructionsHeading(), Fonts::Title(14), right);
    heading->setProperty("role", QStringLiteral("title"));
    PlaceTwips(heading, kColumnLeft, 1005, kColumnWidth, 540);

    QLabel *instructions = MakeLabel(frame, QStringLiteral("Label3"), FrmravansanjiTexts::Instructions(), Fonts::Text(13),
                                     Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    // Word wrap lets the long instructions fill the 1590-twip box as several lines.
    instructions->setWordWrap(true);
    PlaceTwips(instructions, kColumnLeft, 1590, kColumnWidth, 1590);

    QLabel *tableTitle = MakeLabel(frame, QStringLiteral("Label4"), FrmravansanjiTexts::TableTitle(), Fonts::Text(12, true),
                                   Qt::AlignCenter);
    PlaceTwips(tableTitle, kColumnLeft, 3300, kColumnWidth, 420);

    BuildBandTable(frame);

    m_command1 = new QPushButton(FrmravansanjiTexts::Command1(), frame);
    m_command1->setObjectName(QStringLiteral("Command1"));
    PlaceTwips(m_command1, 5445, 7020, 1215, 495);
    connect(m_command1, &QPushButton::clicked, this, &Frmravansanji::Command1_Click);
}

void Frmravansanji::BuildBandTable(QWidget *frame)
{
    auto *table = new QFrame(frame);
    table->setObjectName(QStringLiteral("Table1"));
    // The sheet styles the frame and every label in it. The frame's slate colour shows through the
    // 1 px margins and spacing set below, and that is what forms the grid lines.
    table->setStyleSheet(QString::fromLatin1(kTableSheet));
    // One heading row plus one row per band, so five rows take 2550 twips, from 3810 down to 6360,
    // above the button at 7020.
    const int rows = FrmravansanjiTexts::kBandCount + 1;
    PlaceTwips(table, kColumnLeft + (kColumnWidth - kTableWidth) / 2, 3810, kTableWidth, rows * kRowHeight);

    auto *grid = new QGridLayout(table);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(1);
    const Qt::Alignment centred = Qt::AlignCenter;
    auto add = [&](const QString &name, const QString &text, int row, int column, bool isHeading) {
        QLabel *cell = MakeLabel(table, name, text, Fonts::Text(12, isHeading), centred);
        // Only heading cells get cell="heading", which the sheet's selector matches to give them
        // the slate colours.
        if (isHeading)
            cell->setProperty("cell", QStringLiteral("heading"));
        grid->addWidget(cell, row, column);
    };
    // Column 0 stands on the right: the score ranges, then the degrees.
    add(QStringLiteral("RangeHeading"), FrmravansanjiTexts::RangeHeading(), 0, 0, true);
    add(QStringLiteral("DegreeHeading"), FrmravansanjiTexts::DegreeHeading(), 0, 1, true);
    const FrmravansanjiTexts::Band *bands = FrmravansanjiTexts::Bands();
    for (int i = 0; i < FrmravansanjiTexts::kBandCount; ++i) {
        // Band i goes in grid row i + 1, under the headings in row 0.
        add(QStringLiteral("Range(%1)").arg(i), bands[i].range, i + 1, 0, false);
        add(QStringLiteral("Degree(%1)").arg(i), bands[i].degree, i + 1, 1, false);
    }
    // Equal stretches give every row the same height and split the width evenly between the two
    // columns.
    for (int row = 0; row < rows; ++row)
        grid->setRowStretch(row, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
}

void Frmravansanji::Load()
{
    MoveWindowTwips(this, 2340, 200);
    ApplyCurrentSkin(this, m_ctx.programFolder());
}

void Frmravansanji::Command1_Click()
{
    // The exit button only closes the dialog, since nothing here is edited.
    reject();
}

void Frmravansanji::keyPressEvent(QKeyEvent *event)
{
    // Esc clicks the window's cancel button.
    if (!HandleEscape(event, m_command1))
        QDialog::keyPressEvent(event);
}
