/*
 * Adds a row of link buttons, a channel note and a drawn banner to the main window, and opens a
 * web address through the shell when one of them is clicked. LinkBar is a child object of the
 * window, and every widget it creates is parented to the window too, so all of them live as long
 * as the window does. The banner and the help icon are painted in code at the screen's pixel ratio
 * rather than loaded from files. The banner repaints only when it is shown, or resized while
 * visible, and only when its pixmap no longer matches its size.
 */
#include "main_window/link_bar.h"

#include "gui/app_context.h"
#include "gui/fonts.h"
#include "main_window/links_texts.h"
#include "platform/maker_addresses.h"
#include "platform/twips.h"

#include <QApplication>
#include <QFont>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>

Banner::Banner(QWidget *parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
}

void Banner::mouseReleaseEvent(QMouseEvent *event)
{
    // clicked fires only when the left button is released inside the banner, so pressing and then
    // dragging off cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void Banner::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // Drawn when shown; while hidden a resize draws nothing.
    if (isVisible())
        Redraw();
}

void Banner::showEvent(QShowEvent *event)
{
    Redraw();
    QLabel::showEvent(event);
}

void Banner::Redraw()
{
    const qreal ratio = devicePixelRatioF();
    // The comparison is in device pixels: at ratio 2, a 176 by 100 widget needs a 352 by 200
    // pixmap. A pixmap that already matches is kept, so repeated shows do not repaint.
    if (pixmap().size() != size() * ratio)
        setPixmap(DrawBanner(size(), ratio));
}

QPixmap DrawBanner(const QSize &size, qreal pixelRatio)
{
    // The pixmap is sized in device pixels and tagged with the ratio, so the drawing below works
    // in logical coordinates and stays sharp on high-density screens.
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    // An empty size returns the transparent pixmap without painting anything.
    if (size.isEmpty())
        return pixmap;
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The half-pixel inset makes the one-pixel border fall on whole pixels instead of blurring
    // across two.
    const QRectF r(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);

    // A calm teal-to-indigo card.
    QLinearGradient background(r.topLeft(), r.bottomRight());
    background.setColorAt(0.0, QColor(0x1f, 0x8a, 0x8a));
    background.setColorAt(1.0, QColor(0x2c, 0x3e, 0x7a));
    QPainterPath card;
    card.addRoundedRect(r, 8, 8);
    p.fillPath(card, background);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawPath(card);

    // The motif, on the left: a head in profile with a small sun of thought.
    const qreal h = r.height();
    // Every motif coordinate scales with the card's height. For h = 100, the centre sits at about
    // 42, 52 from the corner, rad is 30, and the glow reaches 48 out.
    const qreal cx = r.left() + h * 0.42;
    const qreal cy = r.top() + h * 0.52;
    const qreal rad = h * 0.30;
    QRadialGradient glow(QPointF(cx, cy), rad * 1.6);
    glow.setColorAt(0.0, QColor(255, 255, 255, 70));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(cx, cy), rad * 1.6, rad * 1.6);

    QPainterPath head;
    head.moveTo(cx - rad * 0.55, cy + rad * 1.25);
    head.cubicTo(cx - rad * 0.6, cy + rad * 0.5, cx - rad * 1.05, cy + rad * 0.1, cx - rad * 0.95, cy - rad * 0.45);
    head.cubicTo(cx - rad * 0.8, cy - rad * 1.2, cx + rad * 0.35, cy - rad * 1.3, cx + rad * 0.75, cy - rad * 0.6);
    head.cubicTo(cx + rad * 0.9, cy - rad * 0.3, cx + rad * 0.85, cy - rad * 0.1, cx + rad * 1.05, cy + rad * 0.2);
    head.lineTo(cx + rad * 0.8, cy + rad * 0.3);
    head.cubicTo(cx + rad * 0.85, cy + rad * 0.6, cx + rad * 0.6, cy + rad * 0.75, cx + rad * 0.35, cy + rad * 0.7);
    head.lineTo(cx + rad * 0.35, cy + rad * 1.25);
    head.closeSubpath();
    p.setBrush(QColor(255, 255, 255, 215));
    p.drawPath(head);

    p.setBrush(QColor(0xf6, 0xc3, 0x4a));
    const QPointF sun(cx - rad * 0.12, cy - rad * 0.42);
    p.drawEllipse(sun, rad * 0.22, rad * 0.22);
    p.setPen(QPen(QColor(0xf6, 0xc3, 0x4a), qMax(1.0, rad * 0.06), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        // Eight rays at 45-degree steps. Each ray keeps only the part from 0.7 of its length to
        // its end, so for rad 30 a ray spans about 8.8 to 12.6 from the sun's centre, clear of the
        // sun's 6.6 radius.
        QLineF ray = QLineF::fromPolar(rad * 0.42, i * 45.0).translated(sun);
        ray.setP1(sun + (ray.p2() - sun) * 0.7);
        p.drawLine(ray);
    }

    // The words, right-aligned on the right of the motif.
    const QRectF textArea(cx + rad * 1.5, r.top() + 4, r.right() - (cx + rad * 1.5) - 8, h - 8);
    // The captions' font and the small print: their glyphs are already drawn for the window.
    p.setFont(QApplication::font());
    p.setPen(Qt::white);
    QTextOption rtl(Qt::AlignRight | Qt::AlignVCenter);
    rtl.setTextDirection(Qt::RightToLeft);
    rtl.setWrapMode(QTextOption::WordWrap);
    // The height is split into bands: the title takes the top 34%, the line below takes the next
    // 36%, and the address takes 22% starting at 70%.
    p.drawText(QRectF(textArea.left(), textArea.top(), textArea.width(), h * 0.34), LinksTexts::BannerTitle(), rtl);

    p.setFont(Fonts::Small());
    p.setPen(QColor(255, 255, 255, 230));
    p.drawText(QRectF(textArea.left(), textArea.top() + h * 0.34, textArea.width(), h * 0.36),
               LinksTexts::BannerLine(), rtl);

    p.setPen(QColor(0xf6, 0xc3, 0x4a));
    QTextOption ltr(Qt::AlignRight | Qt::AlignVCenter);
    ltr.setTextDirection(Qt::LeftToRight);
    QString site = MakerAddresses::WebSite();
    site.remove(QStringLiteral("https://"));
    p.drawText(QRectF(textArea.left(), textArea.top() + h * 0.70, textArea.width(), h * 0.22), site, ltr);
    return pixmap;
}

QPixmap DrawHelpPicture(int side, qreal pixelRatio)
{
    QPixmap pixmap(QSize(side, side) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The one-pixel inset keeps the 1.2-wide outline inside the pixmap.
    const QRectF r(1, 1, side - 2, side - 2);
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(QColor(0x2c, 0x6e, 0xc9));
    p.drawEllipse(r);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
    return pixmap;
}

LinkBar::LinkBar(AppContext &ctx, QWidget *frm)
    : QObject(frm), m_ctx(ctx)
{
    auto *channel = new QPushButton(LinksTexts::Cmandkanal(), frm);
    channel->setObjectName(QStringLiteral("Cmandkanal"));
    PlaceTwips(channel, 6780, 8130, 1500, 480);

    auto *list = new QPushButton(LinksTexts::Command19(), frm);
    list->setObjectName(QStringLiteral("Command19"));
    PlaceTwips(list, 4860, 8130, 1800, 480);

    auto *help = new QPushButton(LinksTexts::CmdHelp(), frm);
    help->setObjectName(QStringLiteral("CmdHelp"));
    // Left-to-right direction keeps the icon before the caption inside the right-to-left window.
    help->setLayoutDirection(Qt::LeftToRight);
    // The icon is drawn once, at creation, at the application's pixel ratio; nothing here redraws
    // it later.
    help->setIcon(QIcon(DrawHelpPicture(20, qApp->devicePixelRatio())));
    help->setToolTip(LinksTexts::CmdHelpTip());
    PlaceTwips(help, 3780, 8130, 960, 480);

    auto *note = new QLabel(LinksTexts::ChannelNote(MakerAddresses::ChannelHandle()), frm);
    note->setObjectName(QStringLiteral("SkinLabel21(10)"));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    note->setFont(Fonts::Small());
    PlaceTwips(note, 8400, 8040, 2520, 750);

    auto *banner = new Banner(frm);
    banner->setObjectName(QStringLiteral("Picture1"));
    banner->setToolTip(LinksTexts::Picture1Tip());
    PlaceTwips(banner, 120, 5640, 2640, 1500);

    connect(channel, &QPushButton::clicked, this, &LinkBar::Cmandkanal_Click);
    connect(list, &QPushButton::clicked, this, &LinkBar::Command19_Click);
    connect(help, &QPushButton::clicked, this, &LinkBar::CmdHelp_Click);
    connect(banner, &Banner::clicked, this, &LinkBar::Picture1_Click);
}

void LinkBar::Open(const QString &address)
{
    // Nothing is checked before or after: no test of the connection, no message.
    m_ctx.shell().openUrl(address);
}

void LinkBar::Cmandkanal_Click()
{
    Open(MakerAddresses::Channel());
}

void LinkBar::Command19_Click()
{
    Open(MakerAddresses::WebServer() + LinksTexts::SoftListPath());
}

void LinkBar::CmdHelp_Click()
{
    Open(MakerAddresses::WebServer() + LinksTexts::DiscussionsPath());
}

void LinkBar::Picture1_Click()
{
    // One banner click opens two addresses, one after the other.
    Open(MakerAddresses::WebSite() + LinksTexts::HomePath());
    Open(MakerAddresses::ShopHost() + LinksTexts::HomePath());
}
