/*
 * Keeps a report's design behind a shared pointer, passes caption and picture changes to it by
 * section and item name, and lays the report out when Show is called. Show lays the report out on
 * a copy of the design, gathers every page in memory and hands them to a new preview window.
 */
#include "print/report_object.h"

#include "core/data_control.h"
#include "core/report_layout.h"
#include "gui/app_context.h"
#include "gui/messages.h"
#include "print/report_painter.h"
#include "print/report_preview.h"
#include "print/report_preview_texts.h"

#include <QImage>

ReportObject::ReportObject(Report::Design design, const QString &title, const QString &pdfFileName)
    : m_design(std::make_shared<Report::Design>(std::move(design))), m_title(title), m_pdfFileName(pdfFileName)
{
}

ReportObject::~ReportObject() = default;

bool ReportObject::setCaption(const QString &section, const QString &item, const QString &caption)
{
    return m_design->setCaption(section, item, caption);
}

bool ReportObject::setPicture(const QString &section, const QString &item, const QImage &picture)
{
    // A null image is stored as an empty QVariant, so the item ends up with no picture at all
    // rather than a blank one.
    return m_design->setPicture(section, item, picture.isNull() ? QVariant() : QVariant(picture));
}

ReportPreview *ReportObject::Show(AppContext &ctx, QWidget *opener)
{
    BusyScope busy(ctx.busyPointer());
    // The preview gets a design of its own: filling this report again later changes
    // nothing it shows.
    auto design = std::make_shared<const Report::Design>(*m_design);
    const Report::PageSetup setup = ReportPainter::DefaultSetup();
    QList<Report::Page> pages;
    const auto keep = [&pages](Report::Page &page) {
        pages << std::move(page);
        return true;
    };
    const Report::Layout layout(*design, setup);
    QString error;
    // With no record set, the layout runs over an empty row list and gets no error pointer, so its
    // message text stays empty.
    const bool read = m_recordSet ? layout.Run(Report::DataControlRows(*m_recordSet), keep, &error)
                                  : layout.Run(Report::ListRows({}, {}), keep);
    if (!read) {
        Messages::UnexpectedError(ctx, opener, ReportPreviewTexts::RowsUnreadable(error));
        return nullptr;
    }
    // The preview has no parent, so the caller gets a pointer it does not own.
    auto *preview = new ReportPreview(ctx, design, pages, setup, m_title, m_pdfFileName);
    preview->show();
    preview->raise();
    preview->activateWindow();
    return preview;
}
