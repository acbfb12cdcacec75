#pragma once

#include <QLabel>

// A picture that acts as a button: it reports a click (press and release over it)
// and every move of the mouse over it, and shows a hand pointer.
class PictureButton : public QLabel {
    Q_OBJECT
public:
    PictureButton(const QString &name, const QPixmap &picture, QWidget *parent);

signals:
    void clicked();
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

// The artwork of the exit confirmation's two choices, drawn in code: a rounded
// button with a check or cross mark and its word, normal or highlighted.
enum class ChoiceKind { Yes, No };
QPixmap ChoiceArtwork(ChoiceKind kind, bool highlighted, const QSize &size, const QFont &font);
