/*
 * Turns a report design and a source of rows into pages of placed sections. Run maps each detail
 * text box to a field column, turns every row into one text per detail item, and feeds these to
 * Paginate. Paginate stacks sections down the page and hands each finished page to a callback.
 * Pages collects those pages, and Reflow replays the detail rows of earlier pages through
 * Paginate. ItemsOf resolves a page back into positioned items.
 */
#include "core/report_layout.h"

#include "core/data_control.h"

#include <QtMath>

namespace Report {

QList<PlacedItem> ItemsOf(const Page &page)
{
    QList<PlacedItem> items;
    for (const PlacedSection &placed : page.sections) {
        const QList<Item> &designItems = placed.section->items;
        for (int i = 0; i < designItems.size(); ++i) {
            const Item &item = designItems.at(i);
            // Skipped images leave no entry, so list positions stop matching design indexes; the
            // text lookup below uses the design index i.
            if (item.kind == ItemKind::Image && !item.picture.isValid())
                continue;
            PlacedItem p;
            p.section = placed.section->name;
            p.item = &item;
            p.rect = item.twips.translated(placed.origin);
            if (item.kind == ItemKind::Label)
                p.text = item.caption;
            else if (item.kind == ItemKind::TextBox)
                p.text = placed.texts.value(i);
            items << p;
        }
    }
    return items;
}

QStringList DataControlRows::fieldNames() const
{
    return m_control.fieldNames();
}

bool DataControlRows::forEach(const std::function<bool(const QVector<QVariant> &)> &visit) const
{
    // A control that could not be opened cannot be read: that is a failure, not an
    // empty set.
    return m_control.ForEachRow(visit);
}

QString DataControlRows::lastError() const
{
    return m_control.lastError();
}

bool ListRows::forEach(const std::function<bool(const QVector<QVariant> &)> &visit) const
{
    for (const QVector<QVariant> &row : m_rows) {
        if (!visit(row))
            break;
    }
    // Stopping early through visit is not a read failure, so in-memory rows report success every
    // time.
    return true;
}

Layout::Layout(const Design &design, const PageSetup &setup)
    : m_design(design), m_paper(setup.paper), m_margins(setup.margins)
{
    // A report wider than the paper's printable width is laid out on a paper as much
    // larger as it must be; painted onto the real paper, it shrinks to fit.
    const int printable = setup.paper.width() - setup.margins.left() - setup.margins.right();
    // Example: A4 paper 11906 wide with 567 margins leaves 10772 printable. A design 16158 wide
    // then gives grow 1.5 and paper 17859 by 25257. The printable > 0 test keeps the division from
    // running when the margins leave no width.
    if (design.width() > printable && printable > 0) {
        const qreal grow = qreal(design.width()) / printable;
        m_paper = QSize(qCeil(setup.paper.width() * grow), qCeil(setup.paper.height() * grow));
    }
    // The body is centred between the margins.
    const int room = m_paper.width() - m_margins.left() - m_margins.right() - design.width();
    // With the example above, room is 567, so the body starts at 567 + 283 = 850; qMax keeps a
    // negative room from pushing it into the left margin.
    m_left = m_margins.left() + qMax(0, room / 2);
}

bool Layout::Run(const Rows &rows, const std::function<bool(Page &)> &page, QString *error) const
{
    // Where each bound item of the detail finds its value in a row.
    const Section &detail = m_design.section(SectionRole::Detail);
    const QStringList fields = rows.fieldNames();
    // columns[i] is the field index for detail item i, or -1 for items that are not text boxes or
    // whose field matches nothing; the first case-insensitive match wins.
    QVector<int> columns(detail.items.size(), -1);
    QVector<bool> numbered(detail.items.size(), false);
    bool anyBound = false;
    for (int i = 0; i < detail.items.size(); ++i) {
        const Item &item = detail.items.at(i);
        if (item.kind != ItemKind::TextBox)
            continue;
        anyBound = true;
        // A row-number text box shows the row's 1-based position instead of a field value.
        numbered[i] = item.format == Format::RowNumber;
        for (int c = 0; c < fields.size(); ++c) {
            if (fields.at(c).compare(item.field, Qt::CaseInsensitive) == 0) {
                columns[i] = c;
                break;
            }
        }
    }

    bool readFailed = false;
    const auto details = [&](const std::function<bool(int, const QStringList &)> &detailRow) {
        int index = 0;
        bool stopped = false;
        QStringList texts;
        const bool read = rows.forEach([&](const QVector<QVariant> &values) {
            texts.clear();
            if (anyBound) {
                texts.reserve(detail.items.size());
                for (int i = 0; i < detail.items.size(); ++i) {
                    if (numbered.at(i))
                        texts << QString::number(index + 1);
                    else if (columns.at(i) >= 0)
                        texts << values.value(columns.at(i)).toString();
                    else
                        texts << QString();
                }
            }
            // The detail callback refuses a row only when the page callback stopped; this is kept
            // apart from a read failure so that only a read failure fills error.
            if (!detailRow(index, texts)) {
                stopped = true;
                return false;
            }
            ++index;
            return true;
        });
        if (!read)
            readFailed = true;
        return read && !stopped;
    };
    const bool done = Paginate(details, page);
    if (readFailed && error)
        *error = rows.lastError();
    return done;
}

QList<Page> Layout::Pages(const Rows &rows, QString *error) const
{
    QList<Page> pages;
    // Run's result is dropped: after a read failure or a stop, the pages completed before it are
    // still returned.
    Run(rows, [&pages](Page &p) {
        pages << std::move(p);
        return true;
    }, error);
    return pages;
}

QList<Page> Layout::Reflow(const QList<Page> &pages) const
{
    // Only detail sections are replayed, with their original row indexes and texts; Paginate
    // places headers and footers anew for this paper.
    const auto details = [&pages](const std::function<bool(int, const QStringList &)> &detailRow) {
        for (const Page &p : pages) {
            for (const PlacedSection &s : p.sections) {
                if (s.section->role == SectionRole::Detail && !detailRow(s.row, s.texts))
                    return false;
            }
        }
        return true;
    };
    QList<Page> result;
    Paginate(details, [&result](Page &p) {
        result << std::move(p);
        return true;
    });
    return result;
}

bool Layout::Paginate(const std::function<bool(const std::function<bool(int, const QStringList &)> &)> &details,
                      const std::function<bool(Page &)> &page) const
{
    const Section &reportHeader = m_design.section(SectionRole::ReportHeader);
    const Section &pageHeader = m_design.section(SectionRole::PageHeader);
    const Section &detail = m_design.section(SectionRole::Detail);
    const Section &pageFooter = m_design.section(SectionRole::PageFooter);
    const Section &reportFooter = m_design.section(SectionRole::ReportFooter);
    // The page footer's fixed top, which bodies must not pass. Example: A4 height 16838, bottom
    // margin 567 and a footer 400 high give 15871.
    const int footerTop = m_paper.height() - m_margins.bottom() - pageFooter.height;

    Page current;
    int y = 0;
    bool fresh = true;  // nothing but headers on the page yet
    bool stopped = false;

    const auto place = [&](const Section &section, int row = -1, const QStringList &texts = QStringList()) {
        PlacedSection s;
        s.section = &section;
        s.origin = QPoint(m_left, y);
        s.row = row;
        s.texts = texts;
        current.sections << s;
        y += section.height;
    };
    const auto startPage = [&](int number) {
        current = Page();
        current.number = number;
        current.paper = m_paper;
        y = m_margins.top();
        if (number == 1)
            place(reportHeader);
        place(pageHeader);
        fresh = true;
    };
    const auto finishPage = [&]() {
        // The footer goes at its fixed spot and y is restored, so y still marks where the body
        // ended.
        const int bodyEnd = y;
        y = footerTop;
        place(pageFooter);
        y = bodyEnd;
        if (!page(current))
            stopped = true;
        return !stopped;
    };
    // Room for a section on the current page; a section that fits no page at all
    // goes on a fresh page all the same, running into the footer.
    const auto makeRoom = [&](int height) {
        if (y + height <= footerTop || fresh)
            return true;
        // The next number is read before finishPage because the page callback may move current
        // away, as Pages and Reflow do.
        const int next = current.number + 1;
        if (!finishPage())
            return false;
        startPage(next);
        return true;
    };

    startPage(1);
    const bool read = details([&](int row, const QStringList &texts) {
        if (!makeRoom(detail.height))
            return false;
        place(detail, row, texts);
        fresh = false;
        return true;
    });
    if (!read || stopped)
        return false;
    // The report footer can force one more page holding only the headers, the report footer and
    // the page footer.
    if (!makeRoom(reportFooter.height))
        return false;
    place(reportFooter);
    return finishPage();
}

}  // namespace Report
