#pragma once

#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QSize>

class AppContext;

// The banner Picture1: a picture of our own drawing that opens the maker's web
// site and shop when clicked.
class Banner : public QLabel {
    Q_OBJECT
public:
    explicit Banner(QWidget *parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Redraw();
};

// Draws the banner picture at a size in pixels (for the screen's pixel ratio).
QPixmap DrawBanner(const QSize &size, qreal pixelRatio = 1.0);
// Draws the small help picture of CmdHelp.
QPixmap DrawHelpPicture(int side, qreal pixelRatio = 1.0);

// The link controls of the main window outside the button frame: the channel
// button and its note, the software list, the help pages and the banner.
// Every address goes to the desktop through the shell seam.
class LinkBar : public QObject {
    Q_OBJECT
public:
    // The controls are made on the main window `frm`.
    LinkBar(AppContext &ctx, QWidget *frm);

    void Cmandkanal_Click();
    void Command19_Click();
    void CmdHelp_Click();
    void Picture1_Click();

private:
    void Open(const QString &address);

    AppContext &m_ctx;
};
