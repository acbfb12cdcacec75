#pragma once

#include "platform/maker_addresses.h"

#include <QString>
#include <QUrl>

// Captions and credits of the about window.
namespace AboutTexts {

inline QString Caption() { return QStringLiteral("about"); }
inline QString Command1() { return QStringLiteral("خروج"); }
// The heading of the window's head band: the main window's button that opens it.
inline QString Heading() { return QStringLiteral("درباره ما"); }

// The maker's details, each behind a short Persian label. The left-to-right mark
// keeps a handle's "@" in front of its name inside the right-to-left line.
inline QString ProgrammerLine() { return QStringLiteral("برنامه نويس: رضا نامي - تالوکس سافت"); }
inline QString PhoneLine() { return QStringLiteral("پيام رسان: \u200E%1").arg(MakerAddresses::MessagingPhone()); }
inline QString EmailLine() { return QStringLiteral("ايميل: %1").arg(MakerAddresses::Email()); }
inline QString WebSiteLine() { return QStringLiteral("وب سايت: %1").arg(QUrl(MakerAddresses::WebSite()).host()); }
inline QString ShopLine() { return QStringLiteral("فروشگاه اينترنتي: %1").arg(MakerAddresses::ShopHost()); }
inline QString ChannelLine() { return QStringLiteral("کانال: \u200E%1").arg(MakerAddresses::ChannelHandle()); }

// Credit line 1 to 8 by its number; any other number is the empty line that
// passes between two rounds of the scroll.
inline QString CreditLine(int number)
{
    switch (number) {
    case 1: return QStringLiteral("نام نرم افزار:");
    case 2: return QStringLiteral(" نرم افزار تست افسردگي هالدن فرم 21 سوالي");
    case 3: return ProgrammerLine();
    case 4: return PhoneLine();
    case 5: return EmailLine();
    case 6: return WebSiteLine();
    case 7: return ShopLine();
    case 8: return ChannelLine();
    default: return QString();
    }
}

// The credit sentence, spread out: its letters apart, its words joined by points.
// The text box puts it together again one character a tick. Made by
// tools/spread_sentence.py "It was made by Reza Nami at Talvex Soft" 314.
inline QString SpreadCreditSentence()
{
    return QStringLiteral(
        "I        t        ."
        "        w         a        s        ."
        "        m         a        d        e        ."
        "         b        y        ."
        "        R         e        z        a         ."
        "        N        a        m         i        ."
        "        a        t         ."
        "        T        a        l         v        e        x        ."
        "         S        o        f         t");
}

}  // namespace AboutTexts
