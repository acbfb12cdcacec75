/*
 * Draws the information windows' pictures from paths and gradients scaled to whatever rectangle
 * they are given, and wraps any such painter in a widget. Shared helpers build a head outline,
 * leaves, an aspect-fitted box and single-line directed text. PaintEmblem draws the head and
 * leaves in a unit box scaled by a radius, and both the banner and the background reuse it. Each
 * public painter saves the painter state before changing it and restores it at the end, so calls
 * can follow one another on one painter. ArtworkView keeps one painter function and calls it both
 * from paintEvent and from render, which draws into an image for a given pixel ratio.
 */
#include "info/artwork.h"

#include "gui/fonts.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextOption>
#include <QtMath>

namespace {

// The head in profile, facing right, in a unit box around (0, 0).
QPainterPath HeadPath()
{
    // The coordinates stay within about one unit of the origin, so a caller's scale by a radius
    // sets the head's size. The path starts at the bottom left, climbs the left edge over the top,
    // reaches its furthest-right point at (0.88, 0.08), and returns down the right side to close.
    QPainterPath head;
    head.moveTo(-0.34, 0.96);
    head.cubicTo(-0.38, 0.56, -0.74, 0.36, -0.72, -0.06);
    head.cubicTo(-0.70, -0.62, -0.24, -0.92, 0.16, -0.88);
    head.cubicTo(0.54, -0.84, 0.74, -0.54, 0.72, -0.24);
    head.lineTo(0.88, 0.08);
    head.lineTo(0.72, 0.14);
    head.cubicTo(0.75, 0.30, 0.70, 0.44, 0.50, 0.46);
    head.lineTo(0.32, 0.47);
    head.lineTo(0.30, 0.96);
    head.closeSubpath();
    return head;
}

// A leaf from its stalk `from` to its tip `to`, bulging by `width` on both sides.
QPainterPath Leaf(const QPointF &from, const QPointF &to, qreal width)
{
    // normalVector is perpendicular to the axis, and unitVector gives it length 1, so side is
    // exactly width long. A quadratic curve reaches only halfway to its control point. For
    // example, from (0,0) to (10,0) with width 2, the control points are (5,-2) and (5,2), and the
    // leaf swells to 1 unit on each side at its middle.
    const QLineF axis(from, to);
    const QLineF normal = axis.normalVector().unitVector();
    const QPointF side(normal.dx() * width, normal.dy() * width);
    const QPointF mid = (from + to) / 2.0;
    QPainterPath leaf;
    leaf.moveTo(from);
    leaf.quadTo(mid + side, to);
    leaf.quadTo(mid - side, from);
    leaf.closeSubpath();
    return leaf;
}

// Returns the largest rectangle with this width-over-height ratio that fits inside r, centred in
// it. For r 300×400 and aspect 240/440, a width of 300 would need a height of 550, so the height
// becomes 400 and the width 218.2, leaving about 40.9 on each side.
QRectF Fitted(const QRectF &r, qreal aspect)
{
    QSizeF size(r.width(), r.width() / aspect);
    if (size.height() > r.height())
        size = QSizeF(r.height() * aspect, r.height());
    QRectF fitted(QPointF(), size);
    fitted.moveCenter(r.center());
    return fitted;
}

// NoWrap keeps the text on one line. The explicit direction lets a right-to-left heading lay out
// correctly whatever the painter's default direction is.
void DrawText(QPainter &p, const QRectF &box, const QString &text, Qt::Alignment align, Qt::LayoutDirection dir)
{
    QTextOption option(align);
    option.setTextDirection(dir);
    option.setWrapMode(QTextOption::NoWrap);
    p.drawText(box, text, option);
}

}  // namespace

// The translate and scale turn unit coordinates into pixels around the centre, so the stem's pen
// width of 0.07 also becomes 7% of the radius.
void PaintEmblem(QPainter &p, const QPointF &centre, qreal radius, const QColor &head, const QColor &sprout)
{
    p.save();
    p.translate(centre);
    p.scale(radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(head);
    p.drawPath(HeadPath());

    // The sprout grows from the middle of the head: a stem and two leaves.
    QPainterPath stem;
    stem.moveTo(-0.02, 0.30);
    stem.cubicTo(-0.06, 0.10, 0.04, -0.10, 0.00, -0.34);
    // The stem is an open path drawn as a stroke only. With a brush set, the painter would also
    // fill the area closed off by the curve.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(sprout, 0.07, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    p.setPen(Qt::NoPen);
    p.setBrush(sprout);
    // One leaf leaves the stem low and points left; the other leaves it higher and points right.
    p.drawPath(Leaf(QPointF(0.00, -0.08), QPointF(-0.38, -0.34), 0.13));
    p.drawPath(Leaf(QPointF(0.00, -0.30), QPointF(0.34, -0.60), 0.13));
    p.restore();
}

void PaintAboutBanner(QPainter &p, const QRectF &r, const QString &heading, const QString &version)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The gradient runs diagonally from the top-left to the bottom-right corner of the band.
    QLinearGradient background(r.topLeft(), r.bottomRight());
    background.setColorAt(0.0, QColor(0x1f, 0x6f, 0x8b));
    background.setColorAt(1.0, QColor(0x2b, 0x3a, 0x6b));
    p.fillRect(r, background);
    // A light line where the band meets the credits.
    p.fillRect(QRectF(r.left(), r.bottom() - 2, r.width(), 2), QColor(0xf6, 0xc3, 0x4a));

    // Every size in the band is a fraction of its height. With h = 100, the emblem centre sits 62
    // from the left and 50 from the top, the glow has radius 50, the ring 40 and the emblem 30,
    // and the text starts at x 117.
    const qreal h = r.height();
    const QPointF centre(r.left() + h * 0.62, r.top() + h * 0.5);
    QRadialGradient glow(centre, h * 0.5);
    glow.setColorAt(0.0, QColor(255, 255, 255, 70));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, h * 0.5, h * 0.5);
    p.setBrush(Qt::NoBrush);
    // qMax keeps the ring at least one pixel wide on a short band.
    p.setPen(QPen(QColor(255, 255, 255, 110), qMax(1.0, h * 0.02)));
    p.drawEllipse(centre, h * 0.4, h * 0.4);
    PaintEmblem(p, centre, h * 0.3, QColor(255, 255, 255, 235), QColor(0x3f, 0xa3, 0x5b));

    // The name and version, left to right beside the emblem.
    const qreal textLeft = centre.x() + h * 0.55;
    // The pixel sizes have floors of 8 and 7 so text stays legible on a small band. With h = 100,
    // the name is 34 px and the version 17 px. The name box covers 0.14h to 0.58h of the height;
    // the version box starts at 0.58h.
    QFont name(QStringLiteral("DejaVu Sans"));
    name.setBold(true);
    name.setPixelSize(qMax(8, qRound(h * 0.34)));
    p.setFont(name);
    p.setPen(Qt::white);
    const QRectF nameBox(textLeft, r.top() + h * 0.14, r.width() * 0.45, h * 0.44);
    DrawText(p, nameBox, QStringLiteral("Talvex"), Qt::AlignLeft | Qt::AlignVCenter, Qt::LeftToRight);
    QFont small = name;
    small.setBold(false);
    small.setPixelSize(qMax(7, qRound(h * 0.17)));
    p.setFont(small);
    p.setPen(QColor(0xf6, 0xc3, 0x4a));
    DrawText(p, QRectF(textLeft, r.top() + h * 0.58, r.width() * 0.45, h * 0.26), QStringLiteral("version ") + version,
             Qt::AlignLeft | Qt::AlignVCenter, Qt::LeftToRight);

    // The heading on the right, in the title face.
    QFont title = Fonts::Title(10);
    // setPixelSize replaces the point size given to Fonts::Title, so the heading follows the band
    // height.
    title.setPixelSize(qMax(8, qRound(h * 0.32)));
    p.setFont(title);
    p.setPen(Qt::white);
    // The heading box is the band's right half, less 0.3h of margin. AlignAbsolute keeps
    // AlignRight on the right even with right-to-left direction.
    DrawText(p, QRectF(r.left() + r.width() * 0.5, r.top(), r.width() * 0.5 - h * 0.3, h), heading,
             Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter, Qt::RightToLeft);
    p.restore();
}

// The 2 px top line uses the same colour as the line along the banner's bottom edge.
void PaintAboutFooter(QPainter &p, const QRectF &r)
{
    p.save();
    QLinearGradient background(r.topLeft(), r.bottomLeft());
    background.setColorAt(0.0, QColor(0x3a, 0x4f, 0x6e));
    background.setColorAt(1.0, QColor(0x26, 0x34, 0x4d));
    p.fillRect(r, background);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 2), QColor(0xf6, 0xc3, 0x4a));
    p.restore();
}

void PaintAboutBackground(QPainter &p, const QRectF &r, const QRectF &emblemArea)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(r.topLeft(), r.bottomLeft());
    background.setColorAt(0.0, QColor(0xb4, 0xc6, 0xd4));
    background.setColorAt(1.0, QColor(0xa2, 0xb6, 0xc7));
    p.fillRect(r, background);

    const QPointF centre = emblemArea.center();
    const qreal side = qMin(emblemArea.width(), emblemArea.height());
    p.setBrush(Qt::NoBrush);
    // Ring i has alpha 150 − 28i (122, 94, 66, 38) and radius side × (0.16 + 0.085i): 0.245, 0.33,
    // 0.415 and 0.5 of side. The outermost ring's diameter therefore equals the shorter side of
    // emblemArea.
    for (int i = 1; i <= 4; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 150 - i * 28), qMax(1.0, side * 0.012)));
        p.drawEllipse(centre, side * (0.16 + i * 0.085), side * (0.16 + i * 0.085));
    }
    PaintEmblem(p, centre, side * 0.2, QColor(255, 255, 255, 200), QColor(0x2e, 0x8b, 0x57));
    p.restore();
}

void PaintQuestionnaireArtwork(QPainter &p, const QRectF &r)
{
    // If the rectangle has no area, the function returns before touching the painter state.
    const QRectF area = Fitted(r, kQuestionnaireArtworkAspect);
    if (area.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(area.topLeft());
    // Everything below is drawn in a 240×440 design box. Because area has that same ratio, both
    // scale factors are equal; an area of 120×220 gives 0.5 for each.
    p.scale(area.width() / 240.0, area.height() / 440.0);

    // The card: a pale morning sky over green.
    QPainterPath card;
    // The card is inset by 1 unit so the 1.5-wide border stroked at the end stays inside the
    // design box.
    card.addRoundedRect(QRectF(1, 1, 238, 438), 14, 14);
    QLinearGradient sky(0, 0, 0, 440);
    sky.setColorAt(0.0, QColor(0xd6, 0xea, 0xf5));
    sky.setColorAt(0.7, QColor(0xee, 0xf6, 0xf2));
    sky.setColorAt(1.0, QColor(0xe4, 0xf1, 0xdc));
    p.fillPath(card, sky);
    // Clipping to the rounded card keeps the glow, hills and pencil inside its corners.
    p.setClipPath(card);

    QRadialGradient glow(QPointF(186, 60), 58);
    glow.setColorAt(0.0, QColor(255, 214, 102, 150));
    glow.setColorAt(1.0, QColor(255, 214, 102, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(186, 60), 58, 58);
    // The sun's gradient is centred at (180,54), up and to the left of the disc's centre at
    // (186,60), so its bright spot is off-centre.
    QRadialGradient sun(QPointF(180, 54), 26);
    sun.setColorAt(0.0, QColor(0xff, 0xec, 0xb0));
    sun.setColorAt(1.0, QColor(0xff, 0xc2, 0x4b));
    p.setBrush(sun);
    p.drawEllipse(QPointF(186, 60), 24, 24);

    QPainterPath backHill;
    // The paler back hill is drawn first so the front hill covers its lower part.
    backHill.moveTo(0, 372);
    backHill.cubicTo(60, 336, 130, 350, 240, 380);
    backHill.lineTo(240, 440);
    backHill.lineTo(0, 440);
    backHill.closeSubpath();
    p.setBrush(QColor(0xb5, 0xda, 0xae));
    p.drawPath(backHill);
    QPainterPath frontHill;
    frontHill.moveTo(0, 404);
    frontHill.cubicTo(80, 376, 170, 392, 240, 410);
    frontHill.lineTo(240, 440);
    frontHill.lineTo(0, 440);
    frontHill.closeSubpath();
    p.setBrush(QColor(0x86, 0xc0, 0x8f));
    p.drawPath(frontHill);

    // A sprout on the hill, the window's sign of getting better.
    const QColor green(0x3f, 0x8f, 0x4f);
    p.setPen(QPen(green, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath stem;
    stem.moveTo(34, 388);
    stem.cubicTo(32, 376, 38, 366, 36, 352);
    p.drawPath(stem);
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawPath(Leaf(QPointF(35, 370), QPointF(18, 356), 6));
    p.drawPath(Leaf(QPointF(36, 358), QPointF(54, 342), 6));

    // The clipboard and its shadow.
    p.setBrush(QColor(0, 0, 0, 28));
    // The shadow is the board's rectangle shifted by (6, 8) and drawn first, so only its offset
    // edge shows.
    p.drawRoundedRect(QRectF(44, 96, 164, 252), 10, 10);
    QLinearGradient board(38, 88, 202, 338);
    board.setColorAt(0.0, QColor(0xa1, 0x7a, 0x5c));
    board.setColorAt(1.0, QColor(0x7d, 0x5a, 0x42));
    p.setBrush(board);
    p.drawRoundedRect(QRectF(38, 88, 164, 252), 10, 10);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0xd5, 0xdd, 0xe3), 1));
    p.drawRoundedRect(QRectF(50, 108, 140, 220), 3, 3);

    QLinearGradient clip(0, 76, 0, 108);
    clip.setColorAt(0.0, QColor(0xcf, 0xd8, 0xdc));
    clip.setColorAt(1.0, QColor(0x8f, 0xa1, 0xab));
    p.setPen(QPen(QColor(0x6b, 0x7b, 0x85), 1.2));
    p.setBrush(clip);
    // The clip straddles the board's top edge at y 88.
    p.drawRoundedRect(QRectF(88, 80, 64, 26), 6, 6);
    p.setBrush(QColor(0x7d, 0x5a, 0x42));
    p.drawEllipse(QPointF(120, 86), 5, 4);

    // The sheet: a heading line, then three groups of four statements read from
    // the right, with the chosen one marked in each group.
    const QColor ink(0x4a, 0x62, 0x7a);
    p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(176, 124), QPointF(108, 124));
    // Each group has four lines drawn leftward from x 166, with its dot on the right at x 176.
    // chosen marks the second, fourth and first line of the three groups. Group tops are 146, 206
    // and 266, and lines are 12 apart. A dashed separator at top + 49 follows only the first two
    // groups.
    const qreal lengths[3][4] = {{78, 96, 64, 88}, {92, 70, 100, 58}, {66, 90, 82, 98}};
    const int chosen[3] = {1, 3, 0};
    for (int g = 0; g < 3; ++g) {
        const qreal top = 146 + g * 60;
        for (int i = 0; i < 4; ++i) {
            const qreal y = top + i * 12;
            const QPointF dot(176, y);
            p.setPen(QPen(QColor(0x9d, 0xae, 0xbd), 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(166, y), QPointF(166 - lengths[g][i], y));
            p.setPen(QPen(ink, 1.3));
            p.setBrush(i == chosen[g] ? QColor(0x2e, 0x8b, 0x57) : QColor(Qt::white));
            p.drawEllipse(dot, 4, 4);
        }
        if (g < 2) {
            p.setPen(QPen(QColor(0xe1, 0xe7, 0xec), 1, Qt::DashLine));
            p.drawLine(QPointF(64, top + 49), QPointF(182, top + 49));
        }
    }

    // The pencil, its point on the sheet as if it had just marked an answer.
    p.save();
    p.translate(224, 384);
    // After this transform the pencil lies along its local +x axis. The lead tip at (120, 0) lands
    // near (132, 307) in design units, which is on the sheet.
    p.rotate(220);
    p.setPen(QPen(QColor(0x5d, 0x4a, 0x2a), 0.8));
    p.setBrush(QColor(0xef, 0x9a, 0x9a));
    p.drawRoundedRect(QRectF(-4, -7, 14, 14), 4, 4);
    p.setBrush(QColor(0xb0, 0xbe, 0xc5));
    p.drawRect(QRectF(8, -7, 10, 14));
    QLinearGradient body(0, -7, 0, 7);
    body.setColorAt(0.0, QColor(0xff, 0xd5, 0x4f));
    body.setColorAt(0.5, QColor(0xf4, 0xb4, 0x00));
    body.setColorAt(1.0, QColor(0xe0, 0x9a, 0x00));
    p.setBrush(body);
    p.drawRect(QRectF(18, -7, 80, 14));
    QPainterPath wood;
    wood.moveTo(98, -7);
    wood.lineTo(120, 0);
    wood.lineTo(98, 7);
    wood.closeSubpath();
    p.setBrush(QColor(0xf1, 0xd9, 0xb5));
    p.drawPath(wood);
    QPainterPath lead;
    lead.moveTo(113, -2.2);
    lead.lineTo(120, 0);
    lead.lineTo(113, 2.2);
    lead.closeSubpath();
    p.setBrush(QColor(0x37, 0x47, 0x4f));
    p.drawPath(lead);
    // The inner restore drops the pencil's rotation. Clipping is then turned off so the border
    // stroke is not cut in half by the card's own clip.
    p.restore();

    p.setClipping(false);
    p.setPen(QPen(QColor(0x8f, 0xae, 0xc0), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(card);
    p.restore();
}

ArtworkView::ArtworkView(const QString &name, Painter painter, QWidget *parent)
    : QWidget(parent), m_painter(std::move(painter))
{
    setObjectName(name);
    // Mouse events pass through to whatever lies beneath the picture.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QImage ArtworkView::render(const QSize &size, qreal pixelRatio) const
{
    // The buffer has size × pixelRatio physical pixels. The device pixel ratio lets the painter
    // work in logical units, so the painter function receives the logical rectangle: 200×100 at
    // ratio 2 gives a 400×200 image drawn as 200×100. The fill is needed because a new QImage is
    // uninitialized.
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    m_painter(p, QRectF(QPointF(), QSizeF(size)));
    return image;
}

void ArtworkView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The whole widget is repainted on each event; the painter functions set their own render
    // hints.
    m_painter(p, QRectF(rect()));
}
