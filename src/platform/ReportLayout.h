#pragma once
#include "platform/ReportData.h"
#include "platform/Fonts.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>

#include <functional>

namespace platform {

// Printed-report layouts are declared in code, in twips.
constexpr int kTwipsPerInch = 1440;
constexpr int kTwipsPerPoint = 20;
constexpr int kTwipsPerPixel = 15;
// A text stands this far inside either side of its control's box (twips), so that the texts of
// boxes side by side never touch and a right-aligned figure keeps off its box's edge.
constexpr int kTextMargin = 30;

class ReportContext;
class ReportRun;

using ValueFormatter = std::function<QString(const QVariant&)>;
using UnitsFormatter = std::function<QString(qint64 units)>;
using RowExpression = std::function<QVariant(const ReportContext&)>;
using RowPredicate = std::function<bool(const ReportContext&)>;

enum class SumScope { Group, Page, Report };

// One control of a band. Positions are in twips, x from the left margin and y
// from the top of the band. Build one with the static makers and the chained
// setters: ReportControl::field("AccName", 1440, 0, 4000, 240).growing().
struct ReportControl {
    enum class Kind { Label, Field, Computed, Sum, PageText, Line, Box, Image };

    Kind kind = Kind::Label;
    QString name;  // so captions can be set when the report starts
    int x = 0, y = 0, width = 0, height = 0;
    QString text;    // label text; page text template: %p page, %P page count, %d print date
    QString column;  // field and sum column
    ValueFormatter format;       // field and computed values; a sum gets its exact decimal text
    UnitsFormatter unitsFormat;  // sum, in ten-thousandths; formatUnits(units, 2) when unset
    RowExpression compute;       // computed
    SumScope scope = SumScope::Report;
    int groupLevel = -1;     // a group sum's level; -1: the band's own group, else the innermost
    bool childRows = false;  // sum over the child rows rather than the parent rows
    QFont font = QFont(platform::printFamily(), 9);
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool canGrow = false;   // wraps at word boundaries and lets the control and its band grow
    bool wordWrap = false;  // wraps within the fixed height
    bool shrinkToFit = false;  // one line: a text wider than the control takes a smaller size
    QColor color = Qt::black;  // text, line and box outline
    bool border = false;       // a box around a text control
    QColor borderColor = Qt::black;
    int lineWidth = 15;  // twips
    QColor fill;         // background; invalid: none
    QImage image;
    QString imagePath;  // read when the report is laid out; a missing file draws nothing
    bool visible = true;

    static ReportControl label(const QString& text, int x, int y, int width, int height);
    static ReportControl field(const QString& column, int x, int y, int width, int height,
                               ValueFormatter format = {});
    static ReportControl computed(RowExpression expression, int x, int y, int width, int height,
                                  ValueFormatter format = {});
    // A sum shows the running total where its band prints: a group footer
    // shows the whole group, a page footer the rows whose bands start on the page.
    static ReportControl sum(const QString& column, SumScope scope, int x, int y, int width,
                             int height, UnitsFormatter format = {});
    static ReportControl pageText(const QString& pattern, int x, int y, int width, int height);
    // From (x, y) to (x + dx, y + dy).
    static ReportControl line(int x, int y, int dx, int dy, const QColor& colour = Qt::black,
                              int width = 15);
    static ReportControl box(int x, int y, int width, int height);
    static ReportControl picture(const QImage& image, int x, int y, int width, int height);
    static ReportControl pictureFile(const QString& path, int x, int y, int width, int height);

    ReportControl& named(const QString& n) { name = n; return *this; }
    ReportControl& withFont(const QFont& f) { font = f; return *this; }
    ReportControl& aligned(Qt::Alignment a) { alignment = a; return *this; }
    ReportControl& growing(bool on = true) { canGrow = on; return *this; }
    ReportControl& wrapping(bool on = true) { wordWrap = on; return *this; }
    ReportControl& fitting(bool on = true) { shrinkToFit = on; return *this; }
    ReportControl& bordered(const QColor& c = Qt::black, int width = 15) {
        border = true; borderColor = c; lineWidth = width; return *this;
    }
    ReportControl& filled(const QColor& c) { fill = c; return *this; }
    ReportControl& coloured(const QColor& c) { color = c; return *this; }
    ReportControl& formatted(ValueFormatter f) { format = std::move(f); return *this; }
    ReportControl& formattedUnits(UnitsFormatter f) { unitsFormat = std::move(f); return *this; }
    ReportControl& overGroup(int level = -1) { scope = SumScope::Group; groupLevel = level; return *this; }
    ReportControl& overChildRows(bool on = true) { childRows = on; return *this; }
};

struct ReportBand {
    int height = 0;  // twips
    bool canGrow = false;
    bool keepTogether = true;  // rather start a new page than split the band
    bool newPageBefore = false;
    bool newPageAfter = false;  // takes effect only when something else follows
    bool visible = true;
    RowPredicate visibleWhen;  // checked for each row, with visible set
    QColor fill;
    QVector<ReportControl> controls;

    ReportBand() = default;
    explicit ReportBand(int h) : height(h) {}
    // A control that can grow lets the band grow too.
    ReportBand& add(const ReportControl& control);
};

// Rows with equal keys in a run form one group. Groups are listed outermost first.
struct ReportGroup {
    QString column;          // the key, when no expression is given
    RowExpression expression;
    ReportBand header, footer;
    // No header alone at the foot of a page: its first line (the first child row, where a row's
    // lines are child rows) goes with it.
    bool keepWithFirstDetail = false;
    bool keepWithLastDetail = false;   // no footer alone at the top of a page: its last row goes with it

    static ReportGroup byColumn(const QString& column);
    static ReportGroup byExpression(RowExpression expression);
};

struct PageSetup {
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int leftMargin = 1080, topMargin = 1080, rightMargin = 1080, bottomMargin = 1080;  // twips

    QSizeF sizeTwips() const;  // the sheet, turned for landscape
    int bodyWidth() const;
};

// Bands print in this order: report header, page header (every page), per row
// the group headers whose key changed, the detail and a child detail for each
// child row, the group footers as groups end, the report footer, and the page
// footer at the foot of every page.
struct ReportLayout {
    QString title;     // the preview window's caption
    QString fileName;  // the name a print to PDF offers, without ".pdf"; empty: the title
    PageSetup page;
    ReportBand reportHeader, pageHeader, detail, childDetail, pageFooter, reportFooter;
    QVector<ReportGroup> groups;
    QDate printDate = QDate::currentDate();
    QString dateFormat = QStringLiteral("dd-MM-yyyy");

    // Sets the text of every control so named; returns how many there were.
    int setCaption(const QString& controlName, const QString& text);
    ReportControl* findControl(const QString& controlName);
};

// What a computed field, a group expression or a band condition sees: the
// current parent row and, in the child detail, the current child row.
class ReportContext {
public:
    // The child row's column when there is one, else the parent row's.
    QVariant value(const QString& column) const;
    QVariant parentValue(const QString& column) const;
    QVariant childValue(const QString& column) const;
    int row() const { return row_; }            // -1 before the first row and with no rows
    int childRow() const { return childRow_; }  // -1 outside the child detail
    int pageNumber() const;
    // A running total of a column summed by a sum control of the layout; 0 for others.
    qint64 sumUnits(const QString& column, SumScope scope = SumScope::Report, int groupLevel = 0,
                    bool childRows = false) const;
    const ReportData& data() const;

private:
    friend class ReportRun;
    ReportContext(const ReportRun* run, int row, int childRow)
        : run_(run), row_(row), childRow_(childRow) {}
    const ReportRun* run_;
    int row_;
    int childRow_;
};

}  // namespace platform
