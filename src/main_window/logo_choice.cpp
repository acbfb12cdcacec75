#include "main_window/logo_choice.h"

#include "core/data_control.h"
#include "core/queries.h"
#include "gui/app_context.h"
#include "gui/bindings.h"
#include "gui/messages.h"
#include "platform/twips.h"
#include "main_window/clinic_texts.h"
#include "main_window/frm1_texts.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace {

const QString kLogoField = QStringLiteral("logo");

}  // namespace

LogoChoice::LogoChoice(AppContext &ctx, QWidget *settingsFrame, QLabel *picture2)
    : QObject(settingsFrame), m_ctx(ctx), m_frame(settingsFrame), m_picture2(picture2)
{
    m_image1 = new QLabel(settingsFrame);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setAlignment(Qt::AlignCenter);
    // Below the clinic panel when that covers the upper part of this one, and a
    // gap above the exit button below.
    PlaceTwips(m_image1, 180, 2085, 1200, 645);
}

QWidget *LogoChoice::Owner() const
{
    return m_frame->window();
}

void LogoChoice::Choose()
{
    FileDialogRequest request;
    request.title = Frm1Texts::Command65();
    const QString path = m_ctx.dialogs().openFileName(Owner(), request);
    if (!path.isEmpty() && !TakeFile(path))
        return;
    if (m_pictureData.isEmpty() || !m_adodc1)
        return;

    QString error;
    if (!StorePicture(&error)) {
        Messages::Show(m_ctx, Owner(), ClinicTexts::LogoSaveFailed(error), MsgIcon::Critical);
        return;
    }
    m_ctx.dialogs().messageBox(Owner(), ClinicTexts::LogoSaved(), ClinicTexts::LogoSavedTitle(), MsgButtons::Ok,
                               MsgIcon::Information, true);
    m_adodc1->Refresh();
}

bool LogoChoice::TakeFile(const QString &path)
{
    QFile file(path);
    QByteArray data;
    if (file.open(QIODevice::ReadOnly))
        data = file.readAll();
    QImage image;
    if (data.isEmpty() || !image.loadFromData(data)) {
        Messages::Show(m_ctx, Owner(), ClinicTexts::NotAPicture(path), MsgIcon::Exclamation);
        return false;
    }
    m_pictureData = data;
    m_image1->setPixmap(QPixmap::fromImage(image).scaled(m_image1->size(), Qt::KeepAspectRatio,
                                                         Qt::SmoothTransformation));
    return true;
}

bool LogoChoice::StorePicture(QString *error)
{
    // Read the row afresh first, so that only the logo is written and no clinic
    // detail typed and then cancelled goes with it.
    m_adodc1->Refresh();
    m_adodc1->setField(kLogoField, m_pictureData);
    const bool stored = m_adodc1->Update();
    *error = m_adodc1->lastError();
    // Read the row again, reopened, and show what the file now holds.
    m_adodc1->Refresh();
    m_adodc1->open(m_ctx.themeDatabase(), Queries::Theme());
    BindPicture(m_adodc1, m_picture2, kLogoField);
    return stored;
}
