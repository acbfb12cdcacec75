#pragma once

#include <QString>

// Captions of the clinic details panel.
namespace ClinicTexts {

inline QString NameLabel() { return QStringLiteral(":نام كلينيك "); }
inline QString AdressLabel() { return QStringLiteral(" :آدرس"); }
inline QString T1Label() { return QStringLiteral(":ايميل"); }
inline QString T2Label() { return QStringLiteral(" :تلگرام"); }
inline QString T3Label() { return QStringLiteral(":اينستاگرام"); }
inline QString T4Label() { return QStringLiteral(" :سايت"); }
inline QString T5Label() { return QStringLiteral(":تويتر"); }
inline QString T6Label() { return QStringLiteral(" :تلفن"); }
inline QString CodeTermDesign() { return QStringLiteral(" :كد آزمودني"); }
inline QString Save() { return QStringLiteral("ذخيره "); }
inline QString Cancel() { return QStringLiteral("انصراف"); }

}  // namespace ClinicTexts
