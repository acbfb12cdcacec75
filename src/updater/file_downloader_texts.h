/*
 * Fixed English messages that the downloader sends through its events. Each comes from one inline
 * function, so a caller can compare a received text with that function's result, as the updater
 * window does with NothingToDownload.
 */
#pragma once

#include <QString>

// What the downloader reports through its events, word for word.
namespace FileDownloaderTexts {

inline QString GettingFileInformation() { return QStringLiteral("Getting file information"); }
inline QString ResumingDownload() { return QStringLiteral("Resuming download"); }

inline QString NothingToDownload() { return QStringLiteral("Nothing to download!"); }
inline QString AuthorizationFailed() { return QStringLiteral("Authorization failed!"); }
// "The file, "<address>" was not found!"
inline QString NotFound(const QString &url)
{
    return QStringLiteral("The file, ") + QLatin1Char('"') + url + QLatin1Char('"') + QStringLiteral(" was not found!");
}
inline QString CannotEstablishConnection() { return QStringLiteral("Cannot establish connection."); }
// The answer's first line up to and including its CR, or "<nothing>".
inline QString UnexpectedResponse(const QString &firstLine)
{
    // Two carriage returns set the server's first line apart from the heading. An empty first line
    // is shown as "<nothing>".
    return QStringLiteral("The server returned the following response:") + QStringLiteral("\r\r") +
           (firstLine.isEmpty() ? QStringLiteral("<nothing>") : firstLine);
}
inline QString NotEnoughSpace() { return QStringLiteral("There is not enough free space on disk for this file."); }
inline QString ConnectionReset() { return QStringLiteral("The connection with the server was reset."); }
inline QString CannotWrite(int number, const QString &description)
{
    // For number 5 and description "Access denied", the text is "Cannot write file to disk.", then
    // two CRs, then "Error 5: Access denied".
    return QStringLiteral("Cannot write file to disk.") + QStringLiteral("\r\r") + QStringLiteral("Error ") +
           QString::number(number) + QStringLiteral(": ") + description;
}
inline QString OtherError(const QString &description)
{
    return QStringLiteral("Error: ") + description + QStringLiteral(" occurred.");
}
inline QString CannotResume() { return QStringLiteral("The server is unable to resume this download."); }

}  // namespace FileDownloaderTexts
