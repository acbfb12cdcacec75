#pragma once

#include <QString>

// Captions and messages of the question editor panel Frame1.
namespace QuestionEditorTexts {

inline QString SkinLabel7() { return QStringLiteral(": شماره سوال  "); }
inline QString Previous() { return QStringLiteral("<<<قبلي"); }
inline QString Next() { return QStringLiteral("بعدي >>>"); }
inline QString Save() { return QStringLiteral("ذخيره "); }
inline QString Cancel() { return QStringLiteral("انصراف"); }
inline QString Saved() { return QStringLiteral("تغييرات با موفقيت ذخيره شد"); }

// Messages of our own for faults the program reports instead of hiding.
inline QString SaveFailed(const QString &reason)
{
    return QStringLiteral("متن این سؤال ذخیره نشد. آنچه نوشته‌اید هنوز در کادرها هست؛ دوباره «ذخيره» را بزنید.\n(%1)").arg(reason);
}

}  // namespace QuestionEditorTexts
