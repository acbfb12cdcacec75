#pragma once

#include <QByteArray>
#include <QObject>

class Frm1;
class QFrame;
class QLabel;

// The logo choice of the settings panel: picks a picture file, previews it in
// Image1 and stores the file's bytes unchanged in the logo field of the Theme row.
class LogoChoice : public QObject {
    Q_OBJECT
public:
    LogoChoice(Frm1 &frm, QFrame *settingsFrame);

    // Command65: asks for a file and stores the picture (or the one chosen
    // earlier in this load of the window, when the dialog is cancelled).
    void Choose();

    QLabel *Image1() const { return m_image1; }

private:
    // Takes a chosen file as the current picture; false (and a message) when it
    // is not a picture that can be read.
    bool TakeFile(const QString &path);
    bool StorePicture(QString *error);

    Frm1 &m_frm;
    QLabel *m_image1 = nullptr;
    // The picture data of the last chosen file, kept for this load of the window.
    QByteArray m_pictureData;
};
