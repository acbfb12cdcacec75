#pragma once

#include "core/report_design.h"

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QSize>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

class DataControl;

namespace Report {

// The paper a report is laid out on, in twips: A4 portrait with margins of one
// centimetre unless a printer says otherwise.
struct PageSetup {
    QSize paper{11906, 16838};
    QMargins margins{567, 567, 567, 567};

    static PageSetup A4() { return {}; }
    friend bool operator==(const PageSetup &a, const PageSetup &b)
    {
        return a.paper == b.paper && a.margins == b.margins;
    }
};

// One section as printed on a page: where its top-left corner lies, and for a detail
// the row it shows with the texts of its items (one per item of the section; empty
// for items that are not bound).
struct PlacedSection {
    const Section *section = nullptr;
    QPoint origin;
    int row = -1;  // detail: the row's index in the record set, 0 first
    QStringList texts;
};

// One laid-out page. Positions are twips on a paper of `paper` size, which is the
// setup's paper, enlarged in proportion where the report is wider than the paper
// (so that a painter scaling the paper onto a device shrinks the report to fit).
struct Page {
    int number = 0;  // 1 first
    QSize paper;
    QList<PlacedSection> sections;
};

// One item as it stands on a page.
struct PlacedItem {
    QString section;
    const Item *item = nullptr;
    QRect rect;    // page twips
    QString text;  // a label's caption or a text box's text
};

// The items of a page in painting order: section by section, each section's items
// in design order. Images without a picture are left out: nothing prints there.
QList<PlacedItem> ItemsOf(const Page &page);

// The rows a report is laid out over, read once, forward only.
class Rows {
public:
    virtual ~Rows() = default;
    virtual QStringList fieldNames() const = 0;
    // Hands every row's values, in the order of fieldNames(), to visit, which returns
    // false to stop. False when the rows could not be read.
    virtual bool forEach(const std::function<bool(const QVector<QVariant> &)> &visit) const = 0;
    virtual QString lastError() const { return QString(); }
};

// The record set of a data control, read without moving its current row.
class DataControlRows : public Rows {
public:
    explicit DataControlRows(const DataControl &control) : m_control(control) {}
    QStringList fieldNames() const override;
    bool forEach(const std::function<bool(const QVector<QVariant> &)> &visit) const override;
    QString lastError() const override;

private:
    const DataControl &m_control;
};

// Rows held in memory.
class ListRows : public Rows {
public:
    ListRows(const QStringList &fields, const QList<QVector<QVariant>> &rows) : m_fields(fields), m_rows(rows) {}
    QStringList fieldNames() const override { return m_fields; }
    bool forEach(const std::function<bool(const QVector<QVariant> &)> &visit) const override;

private:
    QStringList m_fields;
    QList<QVector<QVariant>> m_rows;
};

// Lays a design out on pages: the report header once at the top of the first page,
// the page header at the top of every page (under the report header on the first),
// one detail section per row, never cut across pages, the page footer at the foot of
// every page, and the report footer after the last row. The design must outlive the
// pages: they point into it.
class Layout {
public:
    explicit Layout(const Design &design, const PageSetup &setup = PageSetup::A4());

    // Lays the rows out, handing every page to `page` as soon as it is complete, so
    // that only one page is held at a time. `page` returns false to stop. False when
    // the rows could not be read (with the reason in `error`) or `page` stopped.
    bool Run(const Rows &rows, const std::function<bool(Page &)> &page, QString *error = nullptr) const;

    // Every page at once.
    QList<Page> Pages(const Rows &rows, QString *error = nullptr) const;

    // The detail rows of pages laid out before, laid out again on this layout's paper.
    QList<Page> Reflow(const QList<Page> &pages) const;

private:
    // Lays out the details that `details` hands over one at a time (row index and
    // texts); false when it fails or `page` stops.
    bool Paginate(const std::function<bool(const std::function<bool(int, const QStringList &)> &)> &details,
                  const std::function<bool(Page &)> &page) const;

    const Design &m_design;
    QSize m_paper;
    QMargins m_margins;
    int m_left = 0;
};

}  // namespace Report
