#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <functional>

class HttpTransfer;

// Downloads one file over HTTP into a local path, inside one synchronous call that
// lets the window process its events between chunks, so a cancel button still
// works. Everything it has to say arrives through its events, in the order a
// download runs: DownloadEvents when a step begins, DownloadProgress after every
// chunk, then DowloadComplete or one DownloadErrors.
//
// The body goes to a partial file beside the destination ("<destination>.part").
// A cut or cancelled download keeps it, and the next download of the same
// destination asks only for the rest; the destination itself appears only when
// the whole file is there, renamed into place, so a half-written file never
// stands under the destination's name.
class FileDownloader : public QWidget {
    Q_OBJECT
public:
    explicit FileDownloader(QWidget *parent = nullptr);
    ~FileDownloader() override;

    // True when the whole file has been written to strDestination. A call made
    // while another runs (from one of its events) returns false at once.
    bool DownloadFile(const QString &strURL, const QString &strDestination, const QString &UserName = QString(),
                      const QString &Password = QString());
    // Asks a running download to stop: it does while waiting for the answer and
    // after the chunk it is writing.
    void Cancel();

    bool isDownloading() const { return m_running; }
    // The status code of the last answer ("200", "404", …); empty when none came.
    QString lastStatus() const { return m_lastStatus; }

    // Where a destination's bytes wait until they are complete.
    static QString PartialFile(const QString &destination);

    // The longest silence of the server (60 seconds unless set).
    void setRequestTimeLimitMs(int ms);
    // Free bytes where a folder lies; less than 0 when unknown. Tests replace it.
    using FreeSpaceProbe = std::function<qint64(const QString &folder)>;
    void setFreeSpaceProbe(FreeSpaceProbe probe) { m_freeSpace = std::move(probe); }

    // The largest chunk read and written at once.
    static constexpr qint64 kChunk = 1024;
    // Bytes asked for again when a download resumes, and compared with those held.
    static constexpr qint64 kResumeOverlap = 4096;
    // Bytes of chunks gathered before they go to disk in one write.
    static constexpr qint64 kStage = 64 * 1024;
    // The longest the window waits for its events while chunks keep coming.
    static constexpr int kEventSliceMs = 10;

signals:
    void DownloadErrors(const QString &strError);
    void DownloadEvents(const QString &strEvent);
    void DowloadComplete();
    void DownloadProgress(const QString &intPercent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Run;
    bool Request(Run &run);
    bool CheckAnswer(Run &run);
    bool CheckFreeSpace(Run &run);
    bool OpenPartialFile(Run &run);
    void Transfer(Run &run);
    bool WriteStage(Run &run);
    bool Finish(Run &run);
    void ReportError(Run &run, const QString &text);
    void WriteError(Run &run, int number, const QString &description);
    void LetWindowProcessEvents(bool always);

    HttpTransfer *m_inet;
    FreeSpaceProbe m_freeSpace;
    bool m_cancel = false;
    bool m_running = false;
    QString m_lastStatus;
    QElapsedTimer m_sinceEvents;
};

// A whole percentage of `done` out of `total`, halves rounded to the even neighbour.
qint64 RoundedPercent(qint64 done, qint64 total);
