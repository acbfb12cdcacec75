#pragma once

#include <QString>

// Holds a lock on a database file for as long as it lives, through a private
// connection of its own. Shared keeps every writer out, so a byte copy of the file
// taken meanwhile holds only committed rows. Exclusive keeps readers out as well,
// so the file can be replaced. Taking either lock first rolls back a write that a
// crashed program left half done, so the file on disk is whole.
class DatabaseLock {
public:
    enum Mode { Shared, Exclusive };

    DatabaseLock(const QString &filePath, Mode mode, int busyTimeoutMs = 2000);
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock &) = delete;
    DatabaseLock &operator=(const DatabaseLock &) = delete;

    bool held() const { return m_held; }
    // What prevented the lock, in the database's words.
    QString error() const { return m_error; }
    // Ends the transaction (changing nothing) and closes the connection.
    void release();

private:
    QString m_name;
    bool m_held = false;
    QString m_error;
};
