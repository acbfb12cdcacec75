#pragma once

#include <QLabel>

// A field caption written " :word", as the program's captions are: it is laid out
// left to right whatever its letters, so the colon falls between the word and the
// box on its left, where a Persian reader expects it. A plain QLabel would read the
// Persian letters as right-to-left text and put the colon on the far side.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    explicit CaptionLabel(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
