#pragma once

#include "core/report_layout.h"

#include <QImage>
#include <QWidget>
#include <memory>

class AppContext;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;
class QSpinBox;
class ReportPageView;

// The preview of a laid-out report, a window of its own that is not modal: the
// window that opened it stays usable, and may even close. It shows one page at a
// time with page navigation and zoom, prints through the platform's print dialog
// (laid out anew when the printer's paper differs) and saves the same pages as a PDF
// file. It owns its design and pages and deletes itself when closed.
class ReportPreview : public QWidget {
    Q_OBJECT
public:
    ReportPreview(AppContext &ctx, std::shared_ptr<const Report::Design> design, QList<Report::Page> pages,
                  const Report::PageSetup &setup, const QString &title, const QString &pdfFileName);
    ~ReportPreview() override;

    const Report::Design &design() const { return *m_design; }
    const QList<Report::Page> &pages() const { return m_pages; }
    const Report::PageSetup &setup() const { return m_setup; }

    int pageCount() const { return int(m_pages.size()); }
    int currentPage() const { return m_current + 1; }  // 1 first
    void showPage(int number);

    // Pixels per twip at the current zoom (1/15 at 100 %).
    qreal scale() const;

    // Prints every page, or the range the printer asks for, on the printer's paper.
    // False, after an error message, when the printer failed.
    bool PrintTo(QPrinter &printer);
    // Writes the pages to a PDF file. False, after an error message, when it failed.
    bool SaveToPdf(const QString &path);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    void UpdatePage();

    void CmdPrint_Click();
    void CmdPdf_Click();
    void CmdFirst_Click();
    void CmdPrevious_Click();
    void CmdNext_Click();
    void CmdLast_Click();
    void CmdClose_Click();
    void TxtPage_Change(int number);
    void CboZoom_Change(int index);
    void StepZoom(int steps);

    AppContext &m_ctx;
    std::shared_ptr<const Report::Design> m_design;
    QList<Report::Page> m_pages;
    Report::PageSetup m_setup;
    QString m_title;
    QString m_pdfFileName;
    int m_current = 0;

    QPushButton *m_cmdFirst = nullptr;
    QPushButton *m_cmdPrevious = nullptr;
    QPushButton *m_cmdNext = nullptr;
    QPushButton *m_cmdLast = nullptr;
    QSpinBox *m_txtPage = nullptr;
    QLabel *m_lblPages = nullptr;
    QComboBox *m_cboZoom = nullptr;
    QScrollArea *m_area = nullptr;
    ReportPageView *m_view = nullptr;
};

// The page on show, painted at the preview's zoom and kept as a picture until the
// page or the zoom changes.
class ReportPageView : public QWidget {
    Q_OBJECT
public:
    explicit ReportPageView(QWidget *parent);
    void setPage(const Report::Page *page, qreal scale);
protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const Report::Page *m_page = nullptr;
    qreal m_scale = 1.0 / 15;
    QImage m_picture;
};
