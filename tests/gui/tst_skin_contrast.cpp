/*
 * Checks that every skin keeps text readable, with a WCAG 2 contrast ratio of at least 4.5:1.
 * everyTextReadable parses each skin file with Sheet and builds, through Pairs, the list of text
 * colours against what they are drawn on. It does this once for the skin's windows and once per
 * standard dialog class, and fails on any unset colour or any pair below the ratio.
 * fileDialogReadable instead opens a real non-native file dialog over a skinned window for four
 * skins. It measures the drawn pixels of its list, boxes, button, label and details view with
 * BackgroundAndInk.
 */
#include "core/skin_files.h"
#include "gui/skin_apply.h"
#include "test_folder.h"
#include "test_main.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeView>
#include <cmath>

namespace {

// 4.5:1 is the WCAG 2 minimum for normal text.
constexpr double kMinimumRatio = 4.5;

// WCAG 2 relative luminance and contrast ratio.
double Luminance(const QColor &c)
{
    // Each channel in 0..1 is linearised, with a straight segment up to 0.04045, then weighted by
    // the standard factors; white gives 1.0 and black gives 0.
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double Ratio(const QColor &a, const QColor &b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top, so the ratio runs from 1 for equal colours to 21 for black
    // on white: (1+0.05)/(0+0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A skin file read as rules: for every single selector, its declarations, later
// rules overriding earlier ones as they do in the style sheet.
class Sheet {
public:
    explicit Sheet(const QString &text)
    {
        QString body = text;
        // Comments are stripped first, lazily and across lines, so braces or rules inside them are
        // never parsed.
        body.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
        // A rule is a selector list followed by one brace block with no nested braces.
        const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^{}]*)\\}"));
        for (auto it = rule.globalMatch(body); it.hasNext();) {
            const auto m = it.next();
            const QStringList selectors = m.captured(1).split(QLatin1Char(','));
            const QStringList declarations = m.captured(2).split(QLatin1Char(';'));
            // Each comma-separated selector gets its own entry with whitespace normalised, so a
            // rule for "QLineEdit, QTextEdit" is found under either name.
            for (QString selector : selectors) {
                selector = selector.simplified();
                for (const QString &declaration : declarations) {
                    const int colon = declaration.indexOf(QLatin1Char(':'));
                    // A declaration with no colon, or one that starts with a colon, is dropped. A
                    // later rule for the same selector and property overwrites the earlier value.
                    if (colon > 0)
                        m_rules[selector][declaration.left(colon).trimmed()] = declaration.mid(colon + 1).trimmed();
                }
            }
        }
    }

    // The colour that the first of the selectors to set `property` gives it.
    QColor colour(const QStringList &selectors, const QString &property) const
    {
        // Selectors are tried in order, and the first that sets the property decides. If its value
        // holds no #rrggbb colour, the result is invalid; the code does not fall back to the next
        // selector.
        for (const QString &selector : selectors) {
            const QString value = m_rules.value(selector).value(property);
            if (value.isEmpty())
                continue;
            // Only six-digit hex colours are recognised; named colours, rgb() or three-digit forms
            // read as unset.
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("#[0-9a-fA-F]{6}")).match(value);
            return m.hasMatch() ? QColor(m.captured()) : QColor();
        }
        return QColor();
    }

private:
    // Maps each selector to its properties and their values.
    QHash<QString, QHash<QString, QString>> m_rules;
};

// One text of the skin and what is behind it: selectors tried in order.
struct Pair {
    // Label used in failure messages.
    QString what;
    // Selectors searched in order for the text colour under foregroundProperty.
    QStringList foreground;
    QString foregroundProperty;
    // Selectors searched in order for the colour behind under backgroundProperty.
    QStringList background;
    QString backgroundProperty;
};

QStringList Scoped(const QString &scope, const QStringList &selectors)
{
    QStringList scoped;
    // With an empty scope the selectors are kept as they are; otherwise each becomes a descendant
    // selector, for example "QMessageBox QPushButton".
    for (const QString &s : selectors)
        scoped << (scope.isEmpty() ? s : scope + QLatin1Char(' ') + s);
    return scoped;
}

// Every text a skin colours against everything it is drawn on; `scope` is a
// dialog class for the dialogs' own look, empty for the skin's windows.
QList<Pair> Pairs(const QString &scope)
{
    const QString color = QStringLiteral("color");
    const QString background = QStringLiteral("background-color");
    // in() applies the scope to a literal selector list, so dialog pairs read only the rules
    // written for that dialog.
    const auto in = [&](std::initializer_list<const char *> selectors) {
        QStringList list;
        for (const char *s : selectors)
            list << QString::fromLatin1(s);
        return Scoped(scope, list);
    };
    // What texts lie on directly: the window (or the dialog), panels and group boxes.
    QList<QStringList> grounds;
    QStringList text;
    // For windows, text falls back to the bare QWidget rule; for a dialog, to the rule for its
    // descendants and then to the dialog itself.
    if (scope.isEmpty()) {
        grounds << QStringList{"QWidget#Frm1"} << QStringList{"QWidget#FrmTest"} << QStringList{"QWidget#Frmbackup"}
                << QStringList{"QDialog"} << QStringList{"QFrame[panel=\"true\"]"} << QStringList{"QGroupBox"};
        text << "QWidget";
    } else {
        grounds << QStringList{scope} << in({"QGroupBox"});
        text << scope + " *" << scope;
    }
    QList<Pair> pairs;
    for (const QStringList &ground : grounds) {
        // Check boxes and options fall back to the general text colour, while group titles must
        // set their own.
        const QString on = QStringLiteral(" on ") + ground.first();
        pairs << Pair{"text" + on, text, color, ground, background};
        pairs << Pair{"check box" + on, in({"QCheckBox"}) + text, color, ground, background};
        pairs << Pair{"option" + on, in({"QRadioButton"}) + text, color, ground, background};
        pairs << Pair{"group title" + on, in({"QGroupBox::title"}), color, ground, background};
        // Title labels are checked only for the windows, so dialog scopes skip this pair.
        if (scope.isEmpty())
            pairs << Pair{"title" + on, QStringList{"QLabel[role=\"title\"]"}, color, ground, background};
    }
    if (scope.isEmpty())
        pairs << Pair{"hint bar", QStringList{"QLabel[role=\"hint\"]", "QWidget"}, color,
                      QStringList{"QLabel[role=\"hint\"]"}, background};
    // Each button state is read first from its own rule and then from the plain button rule, for
    // both caption and face. So a :hover rule that sets only the background still pairs with the
    // plain caption colour. For the empty state the two lists are the same selector twice.
    for (const char *state : {"", ":hover", ":pressed", ":disabled"}) {
        const QStringList button = in({"QPushButton"});
        const QStringList stated = Scoped(scope, {QStringLiteral("QPushButton") + QString::fromLatin1(state)}) + button;
        pairs << Pair{QStringLiteral("button caption") + QString::fromLatin1(state), stated, color, stated, background};
    }
    // Each input box is checked for normal text and for selected text, the latter as
    // selection-color on selection-background-color.
    for (const char *box : {"QLineEdit", "QPlainTextEdit", "QTextEdit", "QComboBox", "QAbstractSpinBox",
                            "QAbstractItemView", "QComboBox QAbstractItemView"}) {
        const QStringList s = Scoped(scope, {QString::fromLatin1(box)});
        pairs << Pair{QString::fromLatin1(box), s, color, s, background};
        pairs << Pair{QString::fromLatin1(box) + " selection", s, "selection-color", s, "selection-background-color"};
    }
    // Alternate rows use the same text colour on alternate-background-color.
    pairs << Pair{"list, other rows", in({"QAbstractItemView"}), color, in({"QAbstractItemView"}),
                  "alternate-background-color"};
    pairs << Pair{"list header", in({"QHeaderView::section"}), color, in({"QHeaderView::section"}), background};
    pairs << Pair{"menu", in({"QMenu"}), color, in({"QMenu"}), background};
    pairs << Pair{"menu, chosen item", in({"QMenu::item:selected"}), color, in({"QMenu::item:selected"}), background};
    // A disabled menu item's colour comes from the item rule but is measured against the menu's
    // own background.
    pairs << Pair{"menu, disabled item", in({"QMenu::item:disabled"}), color, in({"QMenu"}), background};
    pairs << Pair{"tooltip", in({"QToolTip"}), color, in({"QToolTip"}), background};
    // An arrow's colour is read from one border side of the arrow rule and measured against the
    // line button that holds it.
    pairs << Pair{"scroll-bar arrow up", in({"QScrollBar::up-arrow:vertical"}), "border-bottom",
                  in({"QScrollBar::sub-line:vertical"}), background};
    pairs << Pair{"scroll-bar arrow down", in({"QScrollBar::down-arrow:vertical"}), "border-top",
                  in({"QScrollBar::add-line:vertical"}), background};
    pairs << Pair{"scroll-bar arrow left", in({"QScrollBar::left-arrow:horizontal"}), "border-right",
                  in({"QScrollBar::sub-line:horizontal"}), background};
    pairs << Pair{"scroll-bar arrow right", in({"QScrollBar::right-arrow:horizontal"}), "border-left",
                  in({"QScrollBar::add-line:horizontal"}), background};
    return pairs;
}

const QStringList &Dialogs()
{
    // The dialog classes whose scoped rules every skin is checked for.
    static const QStringList dialogs{"QFileDialog", "QMessageBox", "QInputDialog", "QPrintDialog",
                                     "QPageSetupDialog", "QPrintPreviewDialog"};
    return dialogs;
}

QString SkinText(const QString &folder, int skin)
{
    // A missing or unreadable skin file gives an empty string, which the test rejects.
    QFile f(SkinFiles::SkinFolder(folder) + QStringLiteral("/%1.skn").arg(skin));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The background of a picture (its most common colour) and the colour of it that
// stands out most from it: for a picture of text, the colour of the glyphs.
std::pair<QColor, QColor> BackgroundAndInk(const QImage &picture)
{
    // Pixels are counted per exact RGB value, so the most frequent one is taken as the background.
    QHash<QRgb, int> counts;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    // The ink starts as the background itself, at ratio 1, and moves to any colour with a higher
    // ratio. So a one-colour picture returns the same colour twice, which the waits below rely on.
    QColor ink = QColor(background);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (Ratio(QColor(it.key()), QColor(background)) > Ratio(ink, QColor(background)))
            ink = QColor(it.key());
    }
    return {QColor(background), ink};
}

// A part of a window as the window draws it, backgrounds behind it included.
QImage Picture(QWidget *window, QWidget *part)
{
    // Grabbing from the window rather than the part itself paints the parents' backgrounds under
    // the part.
    return window->grab(QRect(part->mapTo(window, QPoint(0, 0)), part->size())).toImage();
}

}  // namespace

class TestSkinContrast : public QObject {
    Q_OBJECT
private slots:
    void everyTextReadable_data();
    void everyTextReadable();
    void fileDialogReadable_data();
    void fileDialogReadable();
};

void TestSkinContrast::everyTextReadable_data()
{
    QTest::addColumn<int>("skin");
    for (int skin = SkinFiles::kFirstSkin; skin <= SkinFiles::kLastSkin; ++skin)
        QTest::newRow(qPrintable(QString::number(skin))) << skin;
}

void TestSkinContrast::everyTextReadable()
{
    QFETCH(int, skin);
    TestFolder p;
    const QString text = SkinText(p.folder(), skin);
    // A missing skin file fails the row instead of passing with nothing to check.
    QVERIFY(!text.isEmpty());
    const Sheet sheet(text);
    // The empty scope stands for the skin's windows; the six dialog classes follow.
    QStringList scopes{QString()};
    scopes << Dialogs();
    QStringList failures;
    int checked = 0;
    for (const QString &scope : scopes) {
        for (const Pair &pair : Pairs(scope)) {
            const QString what = (scope.isEmpty() ? QString() : scope + QStringLiteral(": ")) + pair.what;
            const QColor fg = sheet.colour(pair.foreground, pair.foregroundProperty);
            const QColor bg = sheet.colour(pair.background, pair.backgroundProperty);
            // An unset colour counts as a failure and is not measured.
            if (!fg.isValid() || !bg.isValid()) {
                failures << what + QStringLiteral(": colour not set");
                continue;
            }
            ++checked;
            const double ratio = Ratio(fg, bg);
            // Failures are collected rather than stopping the test, so one run lists every bad
            // pair, for example "QMessageBox: menu: #777777 on #666666 is 1.28:1".
            if (ratio < kMinimumRatio)
                failures << QStringLiteral("%1: %2 on %3 is %4:1").arg(what, fg.name(), bg.name()).arg(ratio, 0, 'f', 2);
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    // Pairs yields 59 pairs for the windows and 36 for each of the six dialogs, 275 in all. This
    // floor catches a run that measured far fewer.
    QVERIFY(checked >= 250);
}

void TestSkinContrast::fileDialogReadable_data()
{
    QTest::addColumn<int>("skin");
    // Only these four skins are drawn on screen; the rule-based test covers all 48.
    for (int skin : {1, 21, 25, 48})
        QTest::newRow(qPrintable(QString::number(skin))) << skin;
}

void TestSkinContrast::fileDialogReadable()
{
    QFETCH(int, skin);
    TestFolder p;
    // The three files give the list rows to draw; notes.txt is listed too, since no name filter is
    // set.
    for (const char *name : {"Haldendepression.mdbB", "weekly.mdbB", "notes.txt"})
        QVERIFY(WriteBytes(p.folder() + "/Back/" + QString::fromLatin1(name), "x"));
    // A skinned window opens the file dialog, as the backup window and the logo choice do.
    QWidget window;
    // The object name matches the QWidget#Frmbackup selector in the skins, so the window takes the
    // backup window's look.
    window.setObjectName("Frmbackup");
    ApplySkin(&window, p.folder(), QString::number(skin));
    QVERIFY(!window.styleSheet().isEmpty());
    window.resize(300, 200);
    window.show();
    // The dialog is a child of the skinned window and so inherits its style sheet. The non-native
    // dialog provides the named child widgets that are found and grabbed below.
    QFileDialog dialog(&window, QString(), p.folder() + "/Back");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::List);
    dialog.resize(640, 420);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *list = dialog.findChild<QListView *>("listView");
    QVERIFY(list);
    // QTRY waits, up to its default timeout, until the dialog's list shows all three files.
    QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 3);
    // The names are laid out and drawn a moment after they arrive.
    QTRY_VERIFY(BackgroundAndInk(Picture(&dialog, list->viewport())).first !=
                BackgroundAndInk(Picture(&dialog, list->viewport())).second);

    // What the list resolves to, and what it draws.
    const QPalette palette = list->palette();
    // Both the palette the list resolves and the pixels it draws must reach the ratio.
    const double resolved = Ratio(palette.color(QPalette::Text), palette.color(QPalette::Base));
    QVERIFY2(resolved >= kMinimumRatio, qPrintable(QStringLiteral("list text %1 on %2: %3:1")
                                                        .arg(palette.color(QPalette::Text).name(),
                                                             palette.color(QPalette::Base).name())
                                                        .arg(resolved)));
    // The parts measured are the list's rows, the name box, the folder combo, the first dialog
    // button and the look-in label.
    QWidget *parts[] = {list->viewport(), dialog.findChild<QLineEdit *>("fileNameEdit"),
                        dialog.findChild<QComboBox *>("lookInCombo"),
                        dialog.findChild<QDialogButtonBox *>("buttonBox")->buttons().first(),
                        dialog.findChild<QLabel *>("lookInLabel")};
    for (QWidget *part : parts) {
        QVERIFY(part);
        // The name box is given text, since an empty box draws no ink and would measure its
        // background against itself.
        if (auto *edit = qobject_cast<QLineEdit *>(part))
            edit->setText("Haldendepression.mdbB");
        const auto [background, ink] = BackgroundAndInk(Picture(&dialog, part));
        const double drawn = Ratio(ink, background);
        QVERIFY2(drawn >= kMinimumRatio, qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                                                        .arg(part->objectName(), ink.name(), background.name())
                                                        .arg(drawn)));
    }
    // The details view lists the same files with the same look.
    dialog.setViewMode(QFileDialog::Detail);
    auto *tree = dialog.findChild<QTreeView *>("treeView");
    QVERIFY(tree);
    // Switching to the details view must show the tree view.
    QVERIFY(tree->isVisible());
    QTRY_VERIFY(BackgroundAndInk(Picture(&dialog, tree->viewport())).first !=
                BackgroundAndInk(Picture(&dialog, tree->viewport())).second);
    // The tree's drawn rows must meet the same ratio as the list.
    const auto [treeBackground, treeInk] = BackgroundAndInk(Picture(&dialog, tree->viewport()));
    QVERIFY2(Ratio(treeInk, treeBackground) >= kMinimumRatio, qPrintable(treeInk.name() + " on " + treeBackground.name()));
    dialog.close();
}

TALVEX_REGISTER_TEST(TestSkinContrast);
#include "tst_skin_contrast.moc"
