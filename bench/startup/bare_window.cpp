// The yardstick of the start-up benchmark: a bare Qt Widgets program that shows a
// window of the main window's size with as many right-to-left Persian labels and
// buttons as the main window shows at start, in the same fonts (the window's large
// bold title, its captions, its small print), with no data and no style sheet.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setLayoutDirection(Qt::RightToLeft);
    QFont font(QStringLiteral("Nazli"));
    font.setPointSize(11);
    QApplication::setFont(font);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Talvex-21"));
    window.resize(736, 587);
    const QString captions[] = {
        QStringLiteral("ثبت نام آزمودني"), QStringLiteral("اجراي تست"),   QStringLiteral("کليد گذاري"),
        QStringLiteral("نمايش کد آزمودني"), QStringLiteral("معرفي پرسشنامه"), QStringLiteral("ماشين حساب"),
        QStringLiteral("تنظيمات"),          QStringLiteral("پاسخنامه"),      QStringLiteral("درباره ما"),
        QStringLiteral("بروز رساني"),       QStringLiteral("خروج"),          QStringLiteral("کانال تلگرام"),
        QStringLiteral("ليست نرم افزارها"), QStringLiteral("راهنما"),
    };
    int top = 60;
    for (const QString &caption : captions) {
        auto *button = new QPushButton(caption, &window);
        button->setGeometry(570, top, 148, 34);
        top += 38;
    }
    const QString labels[] = {QStringLiteral("نام کلينيک"), QStringLiteral("Talvex V: 2.4"),
                              QStringLiteral("کانال ما را در پيام رسان دنبال کنيد"),
                              QStringLiteral("نرم افزار تست افسردگي")};
    top = 8;
    for (const QString &text : labels) {
        auto *label = new QLabel(text, &window);
        label->setGeometry(20, top, 500, 40);
        top += 140;
    }
    QFont title = font;
    title.setPointSizeF(font.pointSizeF() * 1.6);
    title.setBold(true);
    window.findChildren<QLabel *>().first()->setFont(title);
    QFont small = font;
    small.setPointSizeF(font.pointSizeF() * 0.8);
    window.findChildren<QLabel *>().at(2)->setFont(small);
    window.show();
    return app.exec();
}
