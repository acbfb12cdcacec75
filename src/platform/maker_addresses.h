#pragma once

#include <QString>

// Where the maker of the program is found on the web. The host names live here
// and nowhere else; the paths on each host belong to the callers. Both programs,
// Talvex and its updater, read them.
namespace MakerAddresses {

// The update server: plain HTTP on port 80, where the latest version number and
// the new setup program are published.
inline QString UpdateServer() { return QStringLiteral("http://dl.talvex-soft.ir"); }
// The maker's e-mail address, as the credits and the updater show it.
inline QString Email() { return QStringLiteral("info@talvex-soft.ir"); }

// The web server that holds the downloads and the help pages.
inline QString WebServer() { return QStringLiteral("https://dl.talvex-soft.ir"); }
// The maker's web site.
inline QString WebSite() { return QStringLiteral("https://www.talvex-soft.ir"); }
// The shop site, named by its host alone: the desktop adds the scheme.
inline QString ShopHost() { return QStringLiteral("shop.talvex-soft.ir"); }
// The maker's channel on its messaging service, and the handle users search for.
inline QString Channel() { return QStringLiteral("https://channel.talvex-soft.ir/talvexsoft"); }
inline QString ChannelHandle() { return QStringLiteral("@talvexsoft"); }
// The phone number the maker answers on its messaging services.
inline QString MessagingPhone() { return QStringLiteral("+98 937 418 2650"); }

}  // namespace MakerAddresses
