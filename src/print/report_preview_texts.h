/*
 * Inline functions that build the Persian captions, button labels and messages of a report preview
 * window, each returning a new QString. The page counter and the messages about saving, printing
 * and reading take their variable parts as arguments. Those parts are joined to the fixed text
 * with CR LF line breaks.
 */
#pragma once

#include <QString>

// Captions and messages of the report preview window.
namespace ReportPreviewTexts {

inline QString Caption(const QString &title) { return QStringLiteral("پيش نمايش چاپ - ") + title; }
inline QString Print() { return QStringLiteral("چاپ"); }
inline QString SavePdf() { return QStringLiteral("ذخيره PDF"); }
inline QString FirstPage() { return QStringLiteral("صفحه اول"); }
inline QString PreviousPage() { return QStringLiteral("صفحه قبل"); }
inline QString NextPage() { return QStringLiteral("صفحه بعد"); }
inline QString LastPage() { return QStringLiteral("صفحه آخر"); }
inline QString PageWord() { return QStringLiteral("صفحه"); }
// OfPages(12) gives the fixed word followed by " 12", because %1 takes the count as plain decimal
// text.
inline QString OfPages(int count) { return QStringLiteral("از %1").arg(count); }
inline QString Close() { return QStringLiteral("خروج"); }
inline QString Zoom() { return QStringLiteral("بزرگنمايي"); }
inline QString FitWidth() { return QStringLiteral("عرض صفحه"); }
inline QString WholePage() { return QStringLiteral("تمام صفحه"); }

inline QString PdfDialogTitle() { return QStringLiteral("ذخيره گزارش به صورت فايل PDF"); }
inline QString PdfFilter() { return QStringLiteral("PDF (*.pdf)"); }
inline QString PdfSaved(const QString &path)
{
    return QStringLiteral("گزارش در اين فايل ذخيره شد:") + QStringLiteral("\r\n") + path;
}
inline QString PdfFailed(const QString &path, const QString &reason)
{
    return QStringLiteral("ذخيره گزارش در اين فايل ممکن نشد:") + QStringLiteral("\r\n") + path +
           QStringLiteral("\r\n") + reason;
}
inline QString PrintFailed(const QString &printer)
{
    const QString text = QStringLiteral("چاپ گزارش ممکن نشد. چاپگر را بررسي کنيد.");
    // An empty printer name gives the bare sentence alone, with no trailing line break.
    return printer.isEmpty() ? text : text + QStringLiteral("\r\n") + printer;
}
inline QString RowsUnreadable(const QString &reason)
{
    return QStringLiteral("خواندن اطلاعات گزارش ممکن نشد.") + QStringLiteral("\r\n") + reason;
}

}  // namespace ReportPreviewTexts
