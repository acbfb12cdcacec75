/*
 * Runs the about dialog: the constructor builds the controls, then Load fills and places the four
 * credit labels and starts the sentence timer, after which three timers drive it. Timer10 moves
 * every label up and recycles one that has risen into the head band with the next credit line,
 * Timer1 recolours Label1 and Label3, and Timer3 edits Text1's sentence one step a tick. Places
 * and sizes are in twips. ShowModal opens it through the registry, which unloads it on close, so
 * each opening starts from Load again.
 */
#include "info/about.h"

#include "core/version.h"
#include "gui/window_setup.h"
#include "gui/app_context.h"
#include "gui/navigation.h"
#include "platform/twips.h"
#include "gui/window_registry.h"
#include "info/about_texts.h"
#include "info/artwork.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

namespace {

constexpr int kClientWidth = 8430;
constexpr int kClientHeight = 7200;

// The credit labels' places: each keeps its right edge and height; the width is
// what the longest credit line needs.
constexpr int kCreditLeft[4] = {6600, 6630, 6645, 6630};
constexpr int kCreditTop[4] = {1920, 2640, 3240, 3840};
constexpr int kCreditDesignWidth = 1005;
constexpr int kCreditWidth = 4905;
constexpr int kCreditHeight = 360;

// A label whose top has come this high is sent down to the bottom again.
constexpr int kRecycleTop = 1000;
// A recycled label restarts at 7200 - 1500 = 5700 twips, the same height as kFootTop, so it rises
// out from under the foot band.
constexpr int kBottomMargin = 1500;
constexpr int kScrollStep = 15;

// The bands over the credits' way in and way out.
constexpr int kHeadHeight = 1365;
constexpr int kFootTop = kClientHeight - kBottomMargin;

QTimer *MakeTimer(QObject *parent, const char *name, int intervalMs, bool enabled)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    if (enabled)
        timer->start();
    return timer;
}

void SetTextColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

const char *const kFootSheet = R"(
QLineEdit { background-color: #f4f7fa; color: #1d2b3a; border: 1px solid #8aa0b4; border-radius: 3px; padding: 0 4px; }
QPushButton { background-color: #f6c34a; color: #1d2b3a; border: 1px solid #c9962a; border-radius: 5px; font-weight: bold; }
QPushButton:hover { background-color: #ffd772; }
QPushButton:pressed { background-color: #e0ab2e; }
)";

}  // namespace

About::About(AppContext &)
    : QDialog(nullptr)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(AboutTexts::Caption());
    setLayoutDirection(Qt::RightToLeft);
    SetClientSizeTwips(this, kClientWidth, kClientHeight);
    // Set before Load; setRandomSource can replace it, for instance with a fixed sequence.
    m_random = [] { return QRandomGenerator::global()->generateDouble(); };
    BuildControls();
    // Load comes after BuildControls because it fills and places the widgets made there.
    Load();
}

About::~About() = default;

void Navigation::ShowAbout(AppContext &ctx)
{
    About::ShowModal(ctx);
}

void About::ShowModal(AppContext &ctx)
{
    // No prepare function is given, so the window is always shown; afterwards it is unloaded and
    // the next opening builds a new one.
    ctx.windows().execOnce<About>();
}

void About::BuildControls()
{
    // Made first, so that the bands made after them lie over the credits.
    QFont creditFont(QStringLiteral("Arial"));
    creditFont.setPointSize(10);
    creditFont.setBold(true);
    for (int i = 0; i < 4; ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setFont(creditFont);
        label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        SetTextColour(label, QColor(0x1d, 0x2b, 0x3a));
        m_labels[i] = label;
    }

    m_head = new ArtworkView(
        QStringLiteral("Picture1"),
        [](QPainter &p, const QRectF &r) { PaintAboutBanner(p, r, AboutTexts::Heading(), Version::Text()); }, this);
    PlaceTwips(m_head, 0, 0, kClientWidth, kHeadHeight);
    m_foot = new ArtworkView(QStringLiteral("Picture2"), PaintAboutFooter, this);
    PlaceTwips(m_foot, 0, kFootTop, kClientWidth, kClientHeight - kFootTop);

    m_text1 = new QLineEdit(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setLayoutDirection(Qt::LeftToRight);
    m_text1->setAlignment(Qt::AlignCenter);
    m_text1->setReadOnly(true);
    m_text1->setFocusPolicy(Qt::NoFocus);
    m_text1->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    m_text1->setStyleSheet(QString::fromLatin1(kFootSheet));
    PlaceTwips(m_text1, 2040, 6600, 4095, 285);

    m_command1 = new QPushButton(AboutTexts::Command1(), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setStyleSheet(QString::fromLatin1(kFootSheet));
    PlaceTwips(m_command1, 6885, 6390, 915, 630);
    connect(m_command1, &QPushButton::clicked, this, &About::Command1_Click);

    m_timer1 = MakeTimer(this, "Timer1", 700, true);
    // Created stopped and started by Load, with a 1 ms interval.
    m_timer3 = MakeTimer(this, "Timer3", 1, false);
    m_timer10 = MakeTimer(this, "Timer10", 55, true);
    connect(m_timer1, &QTimer::timeout, this, &About::Timer1_Timer);
    connect(m_timer3, &QTimer::timeout, this, &About::Timer3_Timer);
    connect(m_timer10, &QTimer::timeout, this, &About::Timer10_Timer);
}

void About::Load()
{
    m_timer3->start();
    m_text1->setText(AboutTexts::SpreadCreditSentence());
    m_text1->setCursorPosition(0);
    m_searchText = QStringLiteral(" ");
    m_replacementText = QString();
    MoveWindowTwips(this, 2300, 1200);
    for (int i = 0; i < 4; ++i) {
        m_labels[i]->setText(AboutTexts::CreditLine(i + 1));
        m_topTwips[i] = kCreditTop[i];
        PlaceCreditLabel(i);
    }
    m_lineNumber = 4;
}

void About::PlaceCreditLabel(int index)
{
    // Example for label 0: right edge 6600 + 1005 = 7605, so the label spans 2700 to 7605 twips
    // and is 360 high.
    const int right = kCreditLeft[index] + kCreditDesignWidth;
    PlaceTwips(m_labels[index], right - kCreditWidth, m_topTwips[index], kCreditWidth, kCreditHeight);
}

void About::setRandomSource(std::function<double()> next)
{
    m_random = std::move(next);
}

int About::RandomByte()
{
    // Maps [0, 1) onto 0 to 255 by rounding: 0.5 gives 128, 0.999 gives 255.
    return qRound(m_random() * 255);
}

QColor About::ClassicColour(int entry)
{
    static const QColor palette[16] = {
        {0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},
        {128, 0, 0},     {128, 0, 128},   {128, 128, 0},   {192, 192, 192},
        {128, 128, 128}, {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
        {255, 0, 0},     {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
    };
    // Out-of-range entries are clamped: -3 gives black, 20 gives white.
    return palette[qBound(0, entry, 15)];
}

void About::Timer1_Timer()
{
    // The counter steps by two, so Label1 shows entries 0, 2, up to 14, then starts over at 0 once
    // the counter reaches 16; odd entries never appear.
    if (m_colourCounter > 15)
        m_colourCounter = 0;
    SetTextColour(m_labels[0], ClassicColour(m_colourCounter));
    m_colourCounter += 2;
    // Red, green and blue are drawn in that order.
    const int red = RandomByte();
    const int green = RandomByte();
    const int blue = RandomByte();
    SetTextColour(m_labels[2], QColor(red, green, blue));
}

void About::Timer3_Timer()
{
    QString text = m_text1->text();
    // Example: "a b.c" loses its space and gives "ab.c"; the next tick finds no space and switches
    // to turning dots into spaces, and the tick after gives "ab c". Once no dot is left the ticks
    // change nothing.
    const int at = text.indexOf(m_searchText);
    if (at >= 0) {
        text.replace(at, m_searchText.size(), m_replacementText);
        m_text1->setText(text);
        m_text1->setCursorPosition(0);
        return;
    }
    m_searchText = QStringLiteral(".");
    m_replacementText = QStringLiteral(" ");
}

void About::Timer10_Timer()
{
    for (int i = 0; i < 4; ++i) {
        // At most one label is recycled per tick, the first found in index order.
        if (m_topTwips[i] <= kRecycleTop) {
            m_topTwips[i] = kClientHeight - kBottomMargin;
            ++m_lineNumber;
            m_labels[i]->setText(AboutTexts::CreditLine(m_lineNumber));
            break;
        }
    }
    if (m_lineNumber == 9)
        m_lineNumber = 0;
    for (int i = 0; i < 4; ++i) {
        m_topTwips[i] -= kScrollStep;
        PlaceCreditLabel(i);
    }
}

void About::Command1_Click()
{
    // reject ends exec, after which execOnce unloads the window.
    reject();
}

void About::keyPressEvent(QKeyEvent *event)
{
    // Esc clicks the window's cancel button.
    if (!HandleEscape(event, m_command1))
        QDialog::keyPressEvent(event);
}

void About::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF area = rect();
    // The emblem gets the left 2640 twips of the area between the head and foot bands.
    const QRectF emblemArea(0, Twips(kHeadHeight), Twips(2640), Twips(kFootTop - kHeadHeight));
    PaintAboutBackground(p, area, emblemArea);
}
