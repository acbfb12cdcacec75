/*
 * Puts a skin's style sheet on a window; ApplyCurrentSkin first reads which skin is current, then
 * hands that number to ApplySkin.
 */
#include "gui/skin_apply.h"

#include "core/skin_files.h"

#include <QWidget>

void ApplySkin(QWidget *window, const QString &programFolder, const QString &skin)
{
    window->setStyleSheet(SkinFiles::LoadSkinSheet(programFolder, skin));
}

QString ApplyCurrentSkin(QWidget *window, const QString &programFolder)
{
    const QString current = SkinFiles::ReadCurrentSkin(programFolder);
    ApplySkin(window, programFolder, current);
    return current;
}
