#include "logo_choice.h"

#include "app_context.h"
#include "bindings.h"
#include "clinic_texts.h"
#include "data_control.h"
#include "frm1.h"
#include "frm1_texts.h"
#include "queries.h"
#include "settings_panel.h"
#include "twips.h"

#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace {

const QString kLogoField = QStringLiteral("logo");

}  // namespace

LogoChoice::LogoChoice(Frm1 &frm, QFrame *settingsFrame)
    : QObject(&frm), m_frm(frm)
{
    m_image1 = new QLabel(settingsFrame);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setAlignment(Qt::AlignCenter);
    // Below the clinic panel when that covers the upper part of this one.
    PlaceTwips(m_image1, 180, 2085, 1200, 705);
}

void LogoChoice::Choose()
{
    m_frm.HidePanels();
    m_frm.settingsPanel()->Show();

    FileDialogRequest request;
    request.title = Frm1Texts::Command65();
    const QString path = m_frm.ctx().dialogs().openFileName(&m_frm, request);
    if (!path.isEmpty() && !TakeFile(path))
        return;
    if (m_pictureData.isEmpty())
        return;

    QString error;
    const bool stored = StorePicture(&error);
    if (!stored) {
        m_frm.ctx().dialogs().messageBox(&m_frm, ClinicTexts::LogoSaveFailed(error), ProgramTitle(), MsgButtons::Ok,
                                         MsgIcon::Critical, true);
        return;
    }
    m_frm.ctx().dialogs().messageBox(&m_frm, ClinicTexts::LogoSaved(), ClinicTexts::LogoSavedTitle(), MsgButtons::Ok,
                                     MsgIcon::Information, true);
    m_frm.Adodc1()->Refresh();
}

bool LogoChoice::TakeFile(const QString &path)
{
    QFile file(path);
    QByteArray data;
    if (file.open(QIODevice::ReadOnly))
        data = file.readAll();
    QImage image;
    if (data.isEmpty() || !image.loadFromData(data)) {
        m_frm.ctx().dialogs().messageBox(&m_frm, ClinicTexts::NotAPicture(path), ProgramTitle(), MsgButtons::Ok,
                                         MsgIcon::Exclamation, true);
        return false;
    }
    m_pictureData = data;
    m_image1->setPixmap(QPixmap::fromImage(image).scaled(m_image1->size(), Qt::KeepAspectRatio,
                                                         Qt::SmoothTransformation));
    return true;
}

bool LogoChoice::StorePicture(QString *error)
{
    DataControl *adodc1 = m_frm.Adodc1();
    // Read the row afresh first, so that only the logo is written and no clinic
    // detail typed and then cancelled goes with it.
    adodc1->Refresh();
    adodc1->setField(kLogoField, m_pictureData);
    const bool stored = adodc1->Update();
    *error = adodc1->lastError();
    // Read the row again, reopened, and show what the file now holds.
    adodc1->Refresh();
    adodc1->open(m_frm.ctx().themeDatabase(), Queries::Theme());
    BindPicture(adodc1, m_frm.settingsPanel()->Picture2(), kLogoField);
    return stored;
}
