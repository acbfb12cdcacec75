#pragma once

#include "platform/maker_addresses.h"

#include <QString>

// Where the updater works: its own folder (the program folder it shares with
// Talvex), the update server's base address ("http://host[:port]") and the time
// limit of one request. The program uses the maker's server; tests point the
// address at a server of their own and shorten the limit.
struct UpdaterSettings {
    QString programFolder;
    QString updateServer = MakerAddresses::UpdateServer();
    int requestTimeLimitMs = 60000;
};
