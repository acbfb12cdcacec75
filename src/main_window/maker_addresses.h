#pragma once

#include <QString>

// Where the maker of the program is found on the web. The host names live here
// and nowhere else; the paths on each host belong to the callers.
namespace MakerAddresses {

// The web server that holds the downloads and the help pages.
inline QString WebServer() { return QStringLiteral("https://dl.talvex-soft.ir"); }
// The maker's web site.
inline QString WebSite() { return QStringLiteral("https://www.talvex-soft.ir"); }
// The shop site, named by its host alone: the desktop adds the scheme.
inline QString ShopHost() { return QStringLiteral("shop.talvex-soft.ir"); }
// The maker's channel on its messaging service, and the handle users search for.
inline QString Channel() { return QStringLiteral("https://channel.talvex-soft.ir/talvexsoft"); }
inline QString ChannelHandle() { return QStringLiteral("@talvexsoft"); }

}  // namespace MakerAddresses
