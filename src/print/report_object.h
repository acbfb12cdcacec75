#pragma once

#include "core/report_design.h"

#include <QString>
#include <memory>

class AppContext;
class DataControl;
class QImage;
class QWidget;
class ReportPreview;

// A report as the window that starts it sees it: a design whose labels and images it
// fills by section and item name, a record set, and Show. Showing lays the report out
// at once and hands the pages to a preview window of their own, so the report object,
// its record set and the window that filled it may go while the preview stays open.
class ReportObject {
public:
    virtual ~ReportObject();
    ReportObject(const ReportObject &) = delete;
    ReportObject &operator=(const ReportObject &) = delete;

    // The rows the detail section is printed for, in their order; read when shown.
    void setRecordSet(const DataControl *control) { m_recordSet = control; }

    bool setCaption(const QString &section, const QString &item, const QString &caption);
    bool setPicture(const QString &section, const QString &item, const QImage &picture);

    // Lays the report out over its record set on the default paper and shows it in a
    // preview window, not modal. Null, after an error message to `opener`, when the
    // rows could not be read.
    ReportPreview *Show(AppContext &ctx, QWidget *opener);

    // The file name proposed when the report is saved as PDF.
    void setPdfFileName(const QString &name) { m_pdfFileName = name; }

protected:
    ReportObject(Report::Design design, const QString &title, const QString &pdfFileName);

private:
    std::shared_ptr<Report::Design> m_design;
    const DataControl *m_recordSet = nullptr;
    QString m_title;
    QString m_pdfFileName;
};
