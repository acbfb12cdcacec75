#pragma once

#include <QString>

// One running copy of the program per program folder. The first call in a process
// takes a lock that the process keeps until it exits; a later copy finds it taken.
// A lock left by a copy that died is recognised as stale and taken over.
bool AnotherCopyRunning(const QString &programFolder);

// The lock file used for a program folder (in the system's temporary folder, so
// the check never writes into the program folder).
QString InstanceLockPath(const QString &programFolder);
