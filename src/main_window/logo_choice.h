#pragma once

#include <QByteArray>
#include <QObject>

class AppContext;
class DataControl;
class QLabel;
class QWidget;

// The logo choice of the settings panel: picks a picture file, previews it in
// Image1 and stores the file's bytes unchanged in the logo field of the Theme row.
class LogoChoice : public QObject {
    Q_OBJECT
public:
    // The preview Image1 is made on `settingsFrame`; `picture2` shows the stored logo.
    LogoChoice(AppContext &ctx, QWidget *settingsFrame, QLabel *picture2);

    // The main window's Adodc1, on the Theme row.
    void SetDataControl(DataControl *adodc1) { m_adodc1 = adodc1; }

    // Command65: asks for a file and stores the picture (or the one chosen
    // earlier in this load of the window, when the dialog is cancelled).
    void Choose();

    QLabel *Image1() const { return m_image1; }

private:
    // Takes a chosen file as the current picture; false (and a message) when it
    // is not a picture that can be read.
    bool TakeFile(const QString &path);
    bool StorePicture(QString *error);
    QWidget *Owner() const;

    AppContext &m_ctx;
    QWidget *m_frame;
    QLabel *m_picture2;
    DataControl *m_adodc1 = nullptr;
    QLabel *m_image1 = nullptr;
    // The picture data of the last chosen file, kept for this load of the window.
    QByteArray m_pictureData;
};
