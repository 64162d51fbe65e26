/*
 * Lays a report out into pages of positioned items and paints those pages to a PDF, a printer or a
 * preview. layoutReport() makes one ReportRun, which walks the rows, adds up totals, builds each
 * band in its own coordinates and then pastes it, whole or in slices, onto the current page.
 * Positions are in twips throughout, and renderPage() scales them to the device. The order of
 * steps in run() matters: footers of ended groups, reset of their totals, headers, adding the row,
 * then its band. A row's amounts wait as pending until its page is settled, so page sums match the
 * page it starts on.
 */
#include "platform/ReportEngine.h"

#include "platform/Fonts.h"
#include "platform/WindowLayout.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <QTextLayout>
#include <QtDebug>

#include <algorithm>
#include <optional>

namespace platform {

namespace {
// Slack, in twips, for comparing positions that are sums of floating-point heights, so that a band
// that just fits is not pushed on by a rounding error.
constexpr qreal kEps = 0.01;

// Fonts are sized in twips so that one device pixel at 1440 dpi is one twip.
// Every text is set in the print family.
QFont twipFont(const QFont& f) {
    QFont t = printFont(f);
    // A font set in pixels reports a point size of -1 and takes the second branch. At twenty twips
    // to the point, a 10-point font becomes 200 pixels.
    if (f.pointSizeF() > 0)
        t.setPixelSize(std::max(1, qRound(f.pointSizeF() * kTwipsPerPoint)));
    else if (f.pixelSize() > 0)
        t.setPixelSize(f.pixelSize() * kTwipsPerPixel);
    return t;
}

bool sameKey(const QVariant& a, const QVariant& b) {
    // Rows with a null key form one group of their own; a null does not match an empty text or a
    // zero that is not null.
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
    return a == b;
}

bool isText(ReportControl::Kind k) {
    using K = ReportControl::Kind;
    return k == K::Label || k == K::Field || k == K::Computed || k == K::Sum || k == K::PageText;
}

QStringList wrapLines(const QString& text, const QFont& font, qreal width) {
    QString t = text;
    t.remove(u'\r');
    // QTextLayout breaks at the line separator character but not at a newline, so newlines have to
    // be turned into it first.
    t.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(t, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(std::max<qreal>(width, 1));
        QString part = t.mid(line.textStart(), line.textLength());
        // Trailing blanks would be measured when the line is centred or set to the right, and push
        // the visible text to the left.
        while (!part.isEmpty() && (part.back().isSpace() || part.back() == QChar::LineSeparator))
            part.chop(1);
        lines << part;
    }
    layout.endLayout();
    // Callers count on at least one line, even for an empty text.
    if (lines.isEmpty()) lines << QString();
    return lines;
}

// The width a control's text is set in.
qreal innerWidth(const ReportControl& c) { return std::max<qreal>(1, textArea(QRectF(0, 0, c.width, 1)).width()); }

PreviewHandler& previewHandler() {
    static PreviewHandler h;
    return h;
}
}  // namespace

// One pass of laying a report out; the context of computed fields reads it.
class ReportRun {
public:
    ReportRun(const ReportLayout& layout, const ReportData& data) : layout_(layout), data_(data) {}
    ReportDocument run();

    qint64 sumOf(const QString& column, SumScope scope, int level, bool child) const;
    ReportContext context(int row, int childRow) const { return ReportContext(this, row, childRow); }

    // Held by reference, so both must outlive the run. The layout's controls must also stay where
    // they are, because controlFonts_ is keyed by their addresses.
    const ReportLayout& layout_;
    const ReportData& data_;
    int pageIndex_ = -1;

private:
    // The running sums of one column. What accumulate() adds goes into report, group and pending
    // at once, but reaches page only through flushPending(). group has one entry per group level,
    // outermost first.
    struct Total {
        QString column;
        bool child = false;
        int parentColumn = -1;
        qint64 report = 0, page = 0, pending = 0;
        QVector<qint64> group;
    };
    // A band after its texts are made and measured, not yet tied to a page; it may be taller than
    // one.
    struct LaidBand {
        QVector<ReportItem> items;  // in twips from the band's top left
        qreal height = 0;
    };
    struct FontInfo {
        int index = -1;
        qreal lineHeight = 0;
        QFont font;
    };

    // The prefix keeps a parent column and a child column of the same name apart: "p|amount" and
    // "c|amount" are two totals.
    static QString totalKey(const QString& column, bool child) {
        return (child ? QStringLiteral("c|") : QStringLiteral("p|")) + column.toCaseFolded();
    }
    void collectTotals();
    void warnAboutMissingColumns() const;
    void accumulate(bool child, const ReportRows& rows, int row, const QVector<int>& columns);
    void flushPending();

    bool shows(const ReportBand& band, const ReportContext& ctx) const;
    QString textOf(const ReportControl& c, const ReportContext& ctx, int bandLevel) const;
    FontInfo fontFor(const ReportControl& c);
    // The index of the font, registered once.
    int fontIndexOf(const QFont& twips);
    int imageFor(const ReportControl& c);
    LaidBand build(const ReportBand& band, const ReportContext& ctx, int bandLevel);
    LaidBand buildControls(const ReportBand& band, const ReportContext& ctx, int bandLevel);
    // A text's first line stands on `baseline` (from the band's top) when it is given.
    void addControl(LaidBand& laid, const ReportControl& c, qreal top, qreal height,
                    const QString& text, const QStringList* lines, std::optional<qreal> baseline = {});
    // The font a one-line text prints in: the control's, or smaller until the text fits.
    int textFont(const ReportControl& c, const QString& text);
    // Where each text's first line stands, so that the texts of a row share one baseline.
    QVector<std::optional<qreal>> rowBaselines(const QVector<ReportControl>& cs, const QVector<QString>& texts,
                                               const QVector<bool>& wrapped, const QVector<qreal>& tops,
                                               const QVector<qreal>& heights);

    void place(const ReportBand& band, const ReportContext& ctx, int bandLevel, qreal keepWithNext = 0);
    void placeLaid(const LaidBand& laid, const ReportBand& band, qreal keepWithNext);
    void paste(const LaidBand& laid, qreal from, qreal to, qreal top, bool last);
    void placePageHeader();
    void endPage();
    void newPage();
    // The room a header of the level asks to be kept with it: the inner headers and the row's first line.
    qreal headerRoomAfter(int level, qreal firstLine) const;
    // The room the group footers that follow a row ask to be kept with it, when the groups from
    // level `from` end there.
    qreal footerRoomAfter(int from, const ReportContext& ctx) const;

    ReportDocument doc_;
    QVector<Total> totals_;
    QHash<QString, int> totalIndex_;
    QHash<const ReportControl*, FontInfo> controlFonts_;
    QHash<QString, int> fontIndex_;
    // Index into doc_.images by file path; -1 marks a file that could not be read, so it is tried
    // once and not for each row.
    QHash<QString, int> fileImages_;
    QHash<qint64, int> imageIndex_;
    // y_ is where the next band goes, from the top of the page. bodyBottom_ is where the room for
    // the page footer begins, and bodyHeight_ is the room between page header and page footer.
    qreal y_ = 0, bodyBottom_ = 0, bodyHeight_ = 0;
    // pageFresh_ means no body band has been put on the page yet. pendingBreak_ is a break still
    // owed: it is taken when the next band with something to print arrives, so a break asked for
    // by the last band leaves no blank page.
    bool pageFresh_ = true, pendingBreak_ = false, hasPending_ = false;
    bool pageBand_ = false;  // a row waiting for its band counts on the page that band starts
    // The row whose values a page header or footer reads when a page turns; -1 when there are no
    // rows.
    int currentRow_ = -1;
};

// ---- context

QVariant ReportContext::parentValue(const QString& column) const {
    return run_->data_.rows().value(row_, column);
}

QVariant ReportContext::childValue(const QString& column) const {
    if (childRow_ < 0) return {};
    return run_->data_.childRows(row_).value(childRow_, column);
}

QVariant ReportContext::value(const QString& column) const {
    // In a child row the child's column hides a parent column of the same name, even where the
    // child's value is null. The parent is asked only when the child set lacks the column.
    if (childRow_ >= 0) {
        const ReportRows& kids = run_->data_.childRows(row_);
        const int c = kids.columnIndex(column);
        if (c >= 0) return kids.value(childRow_, c);
    }
    return parentValue(column);
}

int ReportContext::pageNumber() const { return run_->pageIndex_ + 1; }

qint64 ReportContext::sumUnits(const QString& column, SumScope scope, int groupLevel,
                               bool childRows) const {
    return run_->sumOf(column, scope, groupLevel, childRows);
}

const ReportData& ReportContext::data() const { return run_->data_; }

// ---- totals

void ReportRun::collectTotals() {
    // A column is totalled only when some Sum control names it, so several controls on one column
    // share a Total, and sumUnits() on a column without such a control gives 0.
    auto scan = [&](const ReportBand& b) {
        for (const ReportControl& c : b.controls) {
            if (c.kind != ReportControl::Kind::Sum) continue;
            const QString key = totalKey(c.column, c.childRows);
            if (totalIndex_.contains(key)) continue;
            Total t;
            t.column = c.column;
            t.child = c.childRows;
            t.parentColumn = data_.rows().columnIndex(c.column);
            t.group = QVector<qint64>(layout_.groups.size(), 0);
            totalIndex_.insert(key, int(totals_.size()));
            totals_.append(t);
        }
    };
    for (const ReportBand* b : {&layout_.reportHeader, &layout_.pageHeader, &layout_.detail,
                                &layout_.childDetail, &layout_.pageFooter, &layout_.reportFooter})
        scan(*b);
    for (const ReportGroup& g : layout_.groups) {
        scan(g.header);
        scan(g.footer);
    }
}

// A misspelt column prints nothing, so say so once while the layout is written.
void ReportRun::warnAboutMissingColumns() const {
    // Takes the column names from the first child set that has some. With no columns on either
    // side there is nothing to check names against, and no warning is given.
    const ReportRows* kids = nullptr;
    for (int i = 0; i < data_.rowCount() && !kids; ++i)
        if (data_.childRows(i).columnCount() > 0) kids = &data_.childRows(i);
    if (data_.rows().columnCount() == 0 && !kids) return;
    QSet<QString> warned;
    auto check = [&](const ReportBand& b) {
        for (const ReportControl& c : b.controls) {
            if (c.kind != ReportControl::Kind::Field && c.kind != ReportControl::Kind::Sum) continue;
            if (data_.rows().hasColumn(c.column) || (kids && kids->hasColumn(c.column))) continue;
            if (!warned.contains(c.column.toCaseFolded())) {
                warned.insert(c.column.toCaseFolded());
                qWarning() << "report" << layout_.title << "has no column" << c.column;
            }
        }
    };
    for (const ReportBand* b : {&layout_.reportHeader, &layout_.pageHeader, &layout_.detail,
                                &layout_.childDetail, &layout_.pageFooter, &layout_.reportFooter})
        check(*b);
    for (const ReportGroup& g : layout_.groups) {
        check(g.header);
        check(g.footer);
    }
}

void ReportRun::accumulate(bool child, const ReportRows& rows, int row, const QVector<int>& columns) {
    for (int k = 0; k < totals_.size(); ++k) {
        Total& t = totals_[k];
        // columns runs parallel to totals_; -1 marks a total that belongs to the other kind of row
        // or whose column is missing.
        if (t.child != child || columns[k] < 0) continue;
        const qint64 v = toUnits(rows.value(row, columns[k]));
        if (v == 0) continue;
        t.report += v;
        t.pending += v;
        for (qint64& g : t.group) g += v;
        // Called just before the row's band is built, so a running sum printed in that band
        // already includes the row.
        hasPending_ = true;
    }
}

// A row counts on the page where its band starts.
void ReportRun::flushPending() {
    if (!hasPending_) return;
    for (Total& t : totals_) {
        t.page += t.pending;
        t.pending = 0;
    }
    hasPending_ = false;
}

qint64 ReportRun::sumOf(const QString& column, SumScope scope, int level, bool child) const {
    const int k = totalIndex_.value(totalKey(column, child), -1);
    if (k < 0) return 0;
    const Total& t = totals_[k];
    switch (scope) {
    case SumScope::Report: return t.report;
    // A body band counts its own row although its page is not settled yet; a page header or footer
    // leaves it out. With 300 counted on the page and 50 waiting, the band shows 350, while a
    // footer printed because that band moves on shows 300.
    case SumScope::Page: return pageBand_ ? t.page : t.page + t.pending;
    case SumScope::Group:
        // A level that does not exist, such as -1 in a report without groups, falls back to the
        // report's running total.
        if (level >= 0 && level < t.group.size()) return t.group[level];
        return t.report;
    }
    return 0;
}

// ---- bands

bool ReportRun::shows(const ReportBand& band, const ReportContext& ctx) const {
    if (!band.visible) return false;
    // The condition is asked with the band's own context, so it can differ from row to row; a band
    // without one shows whenever visible is set.
    return !band.visibleWhen || band.visibleWhen(ctx);
}

QString ReportRun::textOf(const ReportControl& c, const ReportContext& ctx, int bandLevel) const {
    using K = ReportControl::Kind;
    auto formatted = [&](const QVariant& v) {
        // A format function is handed nulls too and decides what they print as; without one a null
        // prints nothing.
        if (c.format) return c.format(v);
        return v.isNull() ? QString() : v.toString();
    };
    switch (c.kind) {
    case K::Label:
    // A PageText keeps its placeholders here; run() fills them in when the number of pages is
    // known.
    case K::PageText: return c.text;
    case K::Field: return formatted(ctx.value(c.column));
    case K::Computed: return formatted(c.compute ? c.compute(ctx) : QVariant());
    case K::Sum: {
        int level = c.groupLevel;
        // A sum without a level of its own takes that of the group whose header or footer it
        // stands in, and elsewhere the innermost group.
        if (level < 0) level = bandLevel >= 0 ? bandLevel : int(layout_.groups.size()) - 1;
        const qint64 units = sumOf(c.column, c.scope, level, c.childRows);
        if (c.unitsFormat) return c.unitsFormat(units);
        // A general format function gets the sum as exact decimal text rather than a double, so
        // large totals keep their last digits.
        if (c.format) return c.format(QVariant(unitsToDecimal(units)));
        return formatUnits(units, 2);
    }
    default: return {};
    }
}

int ReportRun::fontIndexOf(const QFont& twips) {
    const QString key = twips.key();
    auto f = fontIndex_.constFind(key);
    // Equal fonts share one entry. Entries are only ever appended during a run, so an index stored
    // in an item stays good.
    if (f == fontIndex_.cend()) {
        f = fontIndex_.insert(key, int(doc_.fonts.size()));
        doc_.fonts.append(twips);
    }
    return *f;
}

ReportRun::FontInfo ReportRun::fontFor(const ReportControl& c) {
    // The same controls come back for each row, so font and line height are worked out once per
    // control.
    auto it = controlFonts_.find(&c);
    if (it != controlFonts_.end()) return *it;
    FontInfo info;
    info.font = twipFont(c.font);
    info.index = fontIndexOf(info.font);
    info.lineHeight = QFontMetricsF(info.font).lineSpacing();
    return *controlFonts_.insert(&c, info);
}

int ReportRun::imageFor(const ReportControl& c) {
    QImage img = c.image;
    // A picture held by the control wins over a file path.
    if (img.isNull()) {
        if (c.imagePath.isEmpty()) return -1;
        auto it = fileImages_.constFind(c.imagePath);
        if (it != fileImages_.cend()) return *it;
        img = QImage(c.imagePath);  // null when the file is missing or unreadable
        if (img.isNull()) {
            fileImages_.insert(c.imagePath, -1);
            return -1;
        }
        const int index = int(doc_.images.size());
        doc_.images.append(img);
        fileImages_.insert(c.imagePath, index);
        return index;
    }
    // Copies of one QImage have the same cache key, so a logo used in several controls is stored
    // once.
    auto it = imageIndex_.constFind(img.cacheKey());
    if (it != imageIndex_.cend()) return *it;
    const int index = int(doc_.images.size());
    doc_.images.append(img);
    imageIndex_.insert(img.cacheKey(), index);
    return index;
}

int ReportRun::textFont(const ReportControl& c, const QString& text) {
    const FontInfo f = fontFor(c);
    if (!c.shrinkToFit) return f.index;
    // Smaller by whole pixels (twips) until the text fits.
    QFont smaller = f.font;
    const qreal room = innerWidth(c);
    // Scales by how far the text is too wide: 200 pixels, a width of 3000 and room for 1500 give
    // 100. Text widths do not scale quite evenly, so it is measured again. int() cuts downwards,
    // so each round takes off at least one pixel and the loop ends, at 40 at the latest.
    for (qreal wide = QFontMetricsF(smaller).horizontalAdvance(text); wide > room && smaller.pixelSize() > 40;
         wide = QFontMetricsF(smaller).horizontalAdvance(text))
        smaller.setPixelSize(std::max(40, int(smaller.pixelSize() * room / wide)));
    return smaller.pixelSize() != f.font.pixelSize() ? fontIndexOf(smaller) : f.index;
}

// Gives a baseline for those texts that have to move down to stand level with their row; the
// others stay empty and keep the place their alignment gives them.
QVector<std::optional<qreal>> ReportRun::rowBaselines(const QVector<ReportControl>& cs, const QVector<QString>& texts,
                                                      const QVector<bool>& wrapped, const QVector<qreal>& tops,
                                                      const QVector<qreal>& heights) {
    const int n = int(cs.size());
    QVector<std::optional<qreal>> at(n);
    // Each text's first line as its alignment sets it in its box.
    struct Line {
        int control;
        qreal top, bottom, baseline;
    };
    QVector<Line> placed;
    for (int i = 0; i < n; ++i) {
        const ReportControl& c = cs[i];
        if (!c.visible || !isText(c.kind) || texts[i].isEmpty()) continue;
        // Measured in the font that will print: a one-line text may have been shrunk, while a
        // wrapped one keeps the control's font and starts at the top of its box.
        const QFontMetricsF m(doc_.fonts[wrapped[i] ? fontFor(c).index : textFont(c, texts[i])]);
        const qreal line = m.ascent() + m.descent();
        qreal top = tops[i];
        if (!wrapped[i] && (c.alignment & Qt::AlignBottom)) top += heights[i] - line;
        else if (!wrapped[i] && (c.alignment & Qt::AlignVCenter)) top += (heights[i] - line) / 2;
        placed.append({i, top, top + line, top + m.ascent()});
    }
    // Texts of a like size whose lines overlap by more than half the shorter one stand in one row,
    // with the texts that so overlap one of them, on the lowest of their baselines; a large title
    // beside smaller texts keeps its own.
    const auto oneRow = [](const Line& a, const Line& b) {
        const qreal ha = a.bottom - a.top, hb = b.bottom - b.top;
        const qreal overlap = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
        return overlap > std::min(ha, hb) / 2 && std::max(ha, hb) <= 1.5 * std::min(ha, hb);
    };
    QVector<int> rowOf(placed.size(), -1);
    // Grows a row from its first text: each member added is itself compared with the texts left
    // over, so A and C can share a row through B. The row is walked by index because it gets
    // longer meanwhile. The inner `at` is a position in it and hides the result vector of that
    // name until the loop ends.
    for (int first = 0; first < placed.size(); ++first) {
        if (rowOf[first] >= 0) continue;
        QVector<int> row{first};
        rowOf[first] = first;
        for (int at = 0; at < row.size(); ++at)
            for (int k = 0; k < placed.size(); ++k)
                if (rowOf[k] < 0 && oneRow(placed[row[at]], placed[k])) {
                    rowOf[k] = first;
                    row << k;
                }
        qreal baseline = placed[first].baseline;
        for (int k : row) baseline = std::max(baseline, placed[k].baseline);
        // The row's baseline is the largest y among its members, so texts move down and not up;
        // one already there within kEps gets no entry.
        for (int k : row)
            if (baseline - placed[k].baseline > kEps) at[placed[k].control] = baseline;
    }
    return at;
}

void ReportRun::addControl(LaidBand& laid, const ReportControl& c, qreal top, qreal height,
                           const QString& text, const QStringList* lines, std::optional<qreal> baseline) {
    using K = ReportControl::Kind;
    const QRectF box(c.x, top, c.width, height);
    if (isText(c.kind)) {
        // The background goes in before the text because items are painted in the order they are
        // added.
        if (c.fill.isValid() || c.border) {
            ReportItem r;
            r.kind = ReportItem::Kind::Rect;
            r.rect = box;
            r.fill = c.fill;
            if (c.border) {
                r.color = c.borderColor;
                r.penWidth = c.lineWidth;
            }
            laid.items.append(r);
        }
        // An empty text still has its fill and border from above.
        if (text.isEmpty()) return;
        const FontInfo f = fontFor(c);
        ReportItem t;
        t.kind = ReportItem::Kind::Text;
        t.font = f.index;
        t.color = c.color;
        t.pageTemplate = c.kind == K::PageText;
        if (!lines) {
            t.rect = box;
            t.flags = int(c.alignment);
            t.text = text;
            t.font = textFont(c, text);
            // Keeps the box's size and moves its top to one ascent above the baseline: a baseline
            // of 500 with an ascent of 160 puts the top at 340. The vertical alignment is then
            // replaced by top, or it would shift the text again.
            if (baseline) {
                // Its line from the top of a box as high, standing on the row's baseline.
                t.rect.moveTop(*baseline - QFontMetricsF(doc_.fonts[t.font]).ascent());
                t.flags = int(c.alignment & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
            }
            laid.items.append(t);
            return;
        }
        // Wrapped text is one item a line, so a page can end between lines.
        t.flags = int(c.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextDontClip;
        const qreal first = baseline ? *baseline - QFontMetricsF(f.font).ascent() : top;
        // A blank line makes no item but still takes its height, since the position comes from the
        // index i.
        for (int i = 0; i < lines->size(); ++i) {
            t.rect = QRectF(c.x, first + i * f.lineHeight, c.width, f.lineHeight);
            t.text = lines->at(i);
            if (!t.text.isEmpty()) laid.items.append(t);
        }
        return;
    }
    ReportItem r;
    r.color = c.color;
    r.penWidth = c.lineWidth;
    switch (c.kind) {
    case K::Line:
        r.kind = ReportItem::Kind::Line;
        // The rectangle holds the two end points of the line, not an area; paste() and
        // renderPage() read them back as topLeft and bottomRight.
        r.rect = QRectF(QPointF(c.x, top), QPointF(c.x + c.width, top + c.height));
        laid.items.append(r);
        break;
    case K::Box:
        r.kind = ReportItem::Kind::Rect;
        r.rect = box;
        r.fill = c.fill;
        // An invalid colour tells renderPage() to draw no outline.
        r.color = c.border ? c.borderColor : QColor();
        laid.items.append(r);
        break;
    case K::Image: {
        const int index = imageFor(c);
        if (index < 0 || c.width <= 0 || height <= 0) break;
        const QImage& img = doc_.images[index];
        // The smaller ratio keeps the picture's proportions inside the box. An image of 400 by 200
        // in a box of 1000 by 1000 gets min(2.5, 5) = 2.5, so it is 1000 by 500 and centred with
        // 250 above and below.
        const qreal s = std::min(c.width / qreal(img.width()), height / qreal(img.height()));
        const QSizeF size(img.width() * s, img.height() * s);
        r.kind = ReportItem::Kind::Image;
        r.image = index;
        r.rect = QRectF(QPointF(c.x + (c.width - size.width()) / 2, top + (height - size.height()) / 2),
                        size);
        laid.items.append(r);
        break;
    }
    default: break;
    }
}

ReportRun::LaidBand ReportRun::build(const ReportBand& band, const ReportContext& ctx, int bandLevel) {
    LaidBand laid = buildControls(band, ctx, bandLevel);
    if (band.fill.isValid()) {
        ReportItem r;
        r.kind = ReportItem::Kind::Rect;
        // Made after the controls, when the grown height is known, and put in front of them in the
        // list so that it is painted beneath.
        r.rect = QRectF(0, 0, layout_.page.bodyWidth(), laid.height);
        r.fill = band.fill;
        laid.items.prepend(r);
    }
    return laid;
}

ReportRun::LaidBand ReportRun::buildControls(const ReportBand& band, const ReportContext& ctx,
                                          int bandLevel) {
    LaidBand laid;
    laid.height = band.height;
    const QVector<ReportControl>& cs = band.controls;
    const int n = int(cs.size());
    // Decides between two ways: without wrapping text the heights are fixed and the controls stay
    // where the layout puts them; otherwise lines are made first and everything below them may
    // move.
    bool wraps = false;
    for (const ReportControl& c : cs)
        if (c.visible && isText(c.kind) && (c.canGrow || c.wordWrap)) wraps = true;
    QVector<QString> texts(n);
    QVector<qreal> tops(n), heights(n);
    for (int i = 0; i < n; ++i) {
        const ReportControl& c = cs[i];
        tops[i] = c.y;
        heights[i] = c.height;
        if (c.visible && isText(c.kind)) texts[i] = textOf(c, ctx, bandLevel);
    }
    if (!wraps) {
        const QVector<std::optional<qreal>> baselines = rowBaselines(cs, texts, QVector<bool>(n, false), tops, heights);
        for (int i = 0; i < n; ++i)
            if (cs[i].visible) addControl(laid, cs[i], cs[i].y, cs[i].height, texts[i], nullptr, baselines[i]);
        return laid;
    }

    QVector<QStringList> lines(n);
    QVector<bool> wrapped(n, false);
    for (int i = 0; i < n; ++i) {
        const ReportControl& c = cs[i];
        if (!c.visible || !isText(c.kind)) continue;
        if (!(c.canGrow || c.wordWrap)) continue;
        const FontInfo f = fontFor(c);
        wrapped[i] = true;
        lines[i] = wrapLines(texts[i], f.font, innerWidth(c));
        // Growth needs the consent of both band and control. Otherwise the lines that do not fit
        // are dropped: a height of 500 with lines of 240 keeps two. One line is kept even in a box
        // that is too low.
        if (band.canGrow && c.canGrow) {
            heights[i] = std::max<qreal>(c.height, lines[i].size() * f.lineHeight);
        } else {
            const int fit = std::max(1, int((c.height + kEps) / f.lineHeight));
            if (lines[i].size() > fit) lines[i].resize(fit);
        }
    }
    // A control below one that grew moves down by that growth.
    QVector<int> order(n);
    for (int i = 0; i < n; ++i) order[i] = i;
    // Going from top to bottom makes shift[j] final before a control below it reads it.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return cs[a].y < cs[b].y; });
    QVector<qreal> shift(n, 0);
    for (int a = 0; a < n; ++a) {
        const int i = order[a];
        if (!cs[i].visible) continue;
        for (int b = 0; b < a; ++b) {
            const int j = order[b];
            // Only a control that ends at or above this one's top pushes it; those beside it do
            // not. If one at 0 with height 200 grows to 600, a control at 240 shifts by 400 to
            // 640. Where several push, the largest shift counts, not their sum.
            if (!cs[j].visible || cs[j].y + cs[j].height > cs[i].y) continue;
            shift[i] = std::max(shift[i], shift[j] + heights[j] - cs[j].height);
        }
    }
    for (int i = 0; i < n; ++i) tops[i] = cs[i].y + shift[i];
    const QVector<std::optional<qreal>> baselines = rowBaselines(cs, texts, wrapped, tops, heights);
    for (int i = 0; i < n; ++i) {
        const ReportControl& c = cs[i];
        if (!c.visible) continue;
        if (band.canGrow) {
            // The space the layout leaves under a control is kept under it when it grows: in a
            // band of 300 with a control ending at 200, a new bottom of 600 makes the band 700
            // high. The maximum below means a band gets higher but not lower.
            const qreal below = std::max(0, band.height - (c.y + c.height));
            // A wrapped text set lower to stand on its row's baseline takes its lines down with it.
            qreal bottom = tops[i] + heights[i];
            if (wrapped[i] && baselines[i] && band.canGrow && c.canGrow) {
                const FontInfo f = fontFor(c);
                const qreal first = *baselines[i] - QFontMetricsF(f.font).ascent();
                bottom = std::max(bottom, first + lines[i].size() * f.lineHeight);
            }
            laid.height = std::max(laid.height, bottom + below);
        }
        addControl(laid, c, tops[i], heights[i], texts[i], wrapped[i] ? &lines[i] : nullptr, baselines[i]);
    }
    return laid;
}

// ---- pages

void ReportRun::paste(const LaidBand& laid, qreal from, qreal to, qreal top, bool last) {
    QVector<ReportItem>& out = doc_.pages[pageIndex_].items;
    const qreal dx = layout_.page.leftMargin;
    // Turns a position in the band into one on the page: with from 3000 and top 1440, an item at
    // 3100 lands at 1540.
    const qreal dy = top - from;
    for (const ReportItem& it : laid.items) {
        ReportItem r = it;
        switch (it.kind) {
        case ReportItem::Kind::Text:
        case ReportItem::Kind::Image:
            // A text or picture is not split here; it goes with the slice its top lies in. In the
            // last slice the lower limit is dropped, so whatever hangs below the band's height is
            // still printed.
            if (it.rect.top() < from - kEps || (!last && it.rect.top() >= to - kEps)) continue;
            break;
        case ReportItem::Kind::Rect: {
            // A rectangle is cut at the slice's edges, so a fill or frame across a page end goes
            // on on the next page. The sliver left when it merely touches an edge is dropped,
            // unless the rectangle is itself flat.
            const qreal a = std::max(it.rect.top(), from);
            const qreal b = last ? it.rect.bottom() : std::min(it.rect.bottom(), to);
            if (b < a - kEps || (b - a < kEps && it.rect.height() > kEps)) continue;
            r.rect.setTop(a);
            r.rect.setBottom(b);
            break;
        }
        case ReportItem::Kind::Line: {
            QPointF p1 = it.rect.topLeft(), p2 = it.rect.bottomRight();
            // Puts the upper end first, so the tests below need not care which way the line
            // slopes.
            if (p1.y() > p2.y()) std::swap(p1, p2);
            const qreal lo = from, hi = last ? std::max(p2.y(), to) : to;
            if (p2.y() < lo - kEps || p1.y() > hi + kEps || (!last && p1.y() >= hi - kEps)) continue;
            const qreal h = p2.y() - p1.y();
            if (h > kEps) {
                auto at = [&](qreal y) {
                    return QPointF(p1.x() + (p2.x() - p1.x()) * (y - p1.y()) / h, y);
                };
                if (p1.y() < lo) p1 = at(lo);
                if (p2.y() > hi) p2 = at(hi);
            }
            r.rect = QRectF(p1, p2);
            break;
        }
        }
        if (r.kind == ReportItem::Kind::Line) {
            const QPointF a = r.rect.topLeft() + QPointF(dx, dy), b = r.rect.bottomRight() + QPointF(dx, dy);
            r.rect = QRectF(a, b);
        } else {
            r.rect.translate(dx, dy);
        }
        out.append(std::move(r));
    }
}

void ReportRun::placePageHeader() {
    const ReportBand& band = layout_.pageHeader;
    const ReportContext ctx = context(currentRow_, -1);
    if (!shows(band, ctx)) return;
    // Tells sumOf() to leave out the row still waiting; it must be cleared again before a body
    // band is built.
    pageBand_ = true;
    const LaidBand p = build(band, ctx, -1);
    pageBand_ = false;
    paste(p, 0, p.height, y_, true);
    y_ += p.height;
}

void ReportRun::endPage() {
    const ReportBand& band = layout_.pageFooter;
    const ReportContext ctx = context(currentRow_, -1);
    if (!shows(band, ctx)) return;
    pageBand_ = true;
    const LaidBand p = build(band, ctx, -1);
    pageBand_ = false;
    // The footer's place is measured from the bottom of the page and does not depend on how far
    // the body got.
    paste(p, 0, p.height, doc_.pageSize.height() - layout_.page.bottomMargin - band.height, true);
}

void ReportRun::newPage() {
    // The footer has to come first, while pageIndex_ and the page sums still belong to the page
    // being ended.
    endPage();
    doc_.pages.append(ReportPage());
    ++pageIndex_;
    y_ = layout_.page.topMargin;
    // Pending amounts are left alone: they belong to the row whose band is about to start on the
    // new page.
    for (Total& t : totals_) t.page = 0;
    placePageHeader();
    pageFresh_ = true;
}

void ReportRun::place(const ReportBand& band, const ReportContext& ctx, int bandLevel,
                      qreal keepWithNext) {
    if (!shows(band, ctx)) {
        // A row whose band is hidden still counts on the current page.
        flushPending();
        return;
    }
    // Built before the page is chosen, because the height decides whether the page has to turn.
    const LaidBand laid = build(band, ctx, bandLevel);
    if (laid.height <= kEps && laid.items.isEmpty()) {
        // An empty band still asks for its page breaks.
        if (band.newPageBefore && !pageFresh_) pendingBreak_ = true;
        if (band.newPageAfter) pendingBreak_ = true;
        flushPending();
        return;
    }
    placeLaid(laid, band, keepWithNext);
}

void ReportRun::placeLaid(const LaidBand& laid, const ReportBand& band, qreal keepWithNext) {
    // On a fresh page newPageBefore is already met, which spares a blank page before the first
    // band.
    if (pendingBreak_ || (band.newPageBefore && !pageFresh_)) newPage();
    pendingBreak_ = false;
    // A new page helps only when it offers more room than is left here.
    auto roomy = [&] { return bodyBottom_ - y_ < bodyHeight_ - kEps; };
    const qreal room = bodyBottom_ - y_;
    if (roomy()) {
        // Turning is pointless when the band would not fit a whole page either; it is then split
        // by the loop below. In the second case, with 500 left, a header of 300 that asks for 400
        // after it needs 700 and moves on.
        if (band.keepTogether && laid.height > room + kEps && laid.height <= bodyHeight_ + kEps)
            newPage();
        else if (keepWithNext > 0 && laid.height + keepWithNext > room + kEps &&
                 laid.height + keepWithNext <= bodyHeight_ + kEps)
            newPage();
    }
    // Comes after the turns above, so a row they push on counts on its new page and not on the one
    // whose footer has just been printed.
    flushPending();

    qreal from = 0;
    while (laid.height - from > bodyBottom_ - y_ + kEps) {
        // `from` is how much of the band is already printed, and cut is the point, in the band's
        // own coordinates, where this page ends.
        qreal cut = from + (bodyBottom_ - y_);
        // Blank space at the foot of a band is not carried over.
        bool more = false;
        for (const ReportItem& it : laid.items)
            if (it.rect.bottom() > cut + kEps) more = true;
        if (!more) {
            paste(laid, from, laid.height, y_, true);
            // The page counts as full, so the next band starts on a new one.
            y_ = bodyBottom_;
            pageFresh_ = false;
            if (band.newPageAfter) pendingBreak_ = true;
            return;
        }
        // End the page above any text line or picture the cut would go through.
        for (const ReportItem& it : laid.items) {
            // Rectangles and lines do not raise the cut, since paste() can split them.
            if (it.kind != ReportItem::Kind::Text && it.kind != ReportItem::Kind::Image) continue;
            if (it.rect.top() >= from - kEps && it.rect.top() < cut - kEps && it.rect.bottom() > cut + kEps)
                cut = it.rect.top();
        }
        // Nothing would fit above the cut. A page partly used is given up for a new one; on a page
        // that offers its full room that would repeat for ever, so the item is cut instead.
        if (cut <= from + kEps) {
            if (roomy()) {
                newPage();
                continue;
            }
            cut = from + (bodyBottom_ - y_);  // taller than a whole page: cut through it
            // No room for the body at all: leave the loop and print the rest in one piece rather
            // than turn pages without end.
            if (cut <= from + kEps) break;
        }
        paste(laid, from, cut, y_, false);
        from = cut;
        newPage();
    }
    paste(laid, from, laid.height, y_, true);
    y_ += laid.height - from;
    pageFresh_ = false;
    if (band.newPageAfter) pendingBreak_ = true;
}

qreal ReportRun::headerRoomAfter(int level, qreal firstLine) const {
    const ReportGroup& g = layout_.groups[level];
    if (!g.keepWithFirstDetail) return 0;
    qreal h = firstLine;
    // Uses the heights from the layout, since the inner bands are not built yet. With three
    // headers of 300 and a first line of 250, level 0 asks for 850 and level 2 for 250.
    for (int l = level + 1; l < layout_.groups.size(); ++l)
        if (layout_.groups[l].header.visible) h += layout_.groups[l].header.height;
    return h;
}

qreal ReportRun::footerRoomAfter(int from, const ReportContext& ctx) const {
    // The footers print innermost first; one that is kept takes those before it along.
    qreal kept = 0, footers = 0;
    // With footers of 200, 300 and 400 from the innermost outwards and just the middle one kept,
    // the result is 500: its own 300 and the 200 printed before it. When no group ends, `from`
    // equals the number of groups and the result is 0.
    for (int l = int(layout_.groups.size()) - 1; l >= from; --l) {
        const ReportGroup& g = layout_.groups[l];
        if (shows(g.footer, ctx)) footers += g.footer.height;
        if (g.keepWithLastDetail) kept = footers;
    }
    return kept;
}

ReportDocument ReportRun::run() {
    doc_.title = layout_.title;
    doc_.fileName = layout_.fileName;
    doc_.page = layout_.page;
    doc_.pageSize = layout_.page.sizeTwips();
    // Room for the page footer and header is set aside whenever they are visible, even on pages
    // where their condition hides them, so the body is equally high on each page.
    bodyBottom_ = doc_.pageSize.height() - layout_.page.bottomMargin -
                  (layout_.pageFooter.visible ? layout_.pageFooter.height : 0);
    bodyHeight_ = bodyBottom_ - layout_.page.topMargin -
                  (layout_.pageHeader.visible ? layout_.pageHeader.height : 0);
    collectTotals();
    warnAboutMissingColumns();

    const ReportRows& rows = data_.rows();
    const int n = rows.rowCount();
    const int groups = int(layout_.groups.size());
    // Lets a header on the first page read the first row; with -1 its fields come out null.
    currentRow_ = n > 0 ? 0 : -1;

    // The first page is set up by hand, because newPage() would first print a footer for a page
    // that does not exist.
    doc_.pages.append(ReportPage());
    pageIndex_ = 0;
    y_ = layout_.page.topMargin;
    pageFresh_ = true;
    place(layout_.reportHeader, context(currentRow_, -1), -1);
    // A report header that asks for a page of its own prints without the page header.
    if (!pendingBreak_) placePageHeader();
    // Set again after the report header, so a first group that starts on a new page does not leave
    // that header alone on its page.
    pageFresh_ = true;

    QVector<int> parentColumns(totals_.size());
    // Looked up once, parallel to totals_; child totals get -1 here because accumulate() reads the
    // parent's values with this list.
    for (int k = 0; k < totals_.size(); ++k) parentColumns[k] = totals_[k].child ? -1 : totals_[k].parentColumn;
    QVector<int> childColumns(totals_.size());

    // Each row's group keys, and the outermost level whose key it changes (0 for the first row).
    QVector<QVector<QVariant>> rowKeys(n, QVector<QVariant>(groups));
    QVector<int> changedAt(n, 0);
    for (int i = 0; i < n; ++i) {
        currentRow_ = i;
        const ReportContext ctx = context(i, -1);
        for (int l = 0; l < groups; ++l) {
            const ReportGroup& g = layout_.groups[l];
            rowKeys[i][l] = g.expression ? g.expression(ctx) : rows.value(i, g.column);
        }
        if (i == 0) continue;
        // Starting value: no group changes. The keys (A,1), (A,2), (B,2) give 0, 1, 0; a change at
        // an outer level also ends the groups inside it, whatever their keys.
        changedAt[i] = groups;
        for (int l = 0; l < groups; ++l)
            if (!sameKey(rowKeys[i][l], rowKeys[i - 1][l])) {
                changedAt[i] = l;
                break;
            }
    }
    currentRow_ = n > 0 ? 0 : -1;

    for (int i = 0; i < n; ++i) {
        currentRow_ = i;
        const ReportContext ctx = context(i, -1);
        const int changed = changedAt[i];
        if (i > 0) {
            // The footers belong to the row before, and so must a page header or footer that
            // prints if one of them turns the page.
            currentRow_ = i - 1;
            for (int l = groups - 1; l >= changed; --l)
                place(layout_.groups[l].footer, context(i - 1, -1), l);
            currentRow_ = i;
        }
        // The row's last band keeps the footers that are to stay with it.
        const qreal footers = footerRoomAfter(i + 1 < n ? changedAt[i + 1] : 0, ctx);
        const ReportRows& kids = data_.childRows(i);
        // A header kept with its first line keeps the row's band and, where the row's lines are
        // child rows, the first of them; and the footers that line keeps where it is the last.
        qreal firstLine = layout_.detail.visible ? layout_.detail.height : 0;
        if (kids.rowCount() > 0 && layout_.childDetail.visible) firstLine += layout_.childDetail.height;
        // With one child row or none, the first line is also the last, so the footers must fit on
        // the page with it too.
        if (kids.rowCount() <= 1) firstLine += footers;
        for (int l = changed; l < groups; ++l) {
            // Cleared after the ended group's footer has printed and before the new row is added;
            // earlier would blank the footer's sum, and later would lose the first row.
            for (Total& t : totals_) t.group[l] = 0;
            place(layout_.groups[l].header, ctx, l, headerRoomAfter(l, firstLine));
        }

        accumulate(false, rows, i, parentColumns);
        // Where child rows follow, the last of them holds on to the footers instead of the
        // parent's band.
        place(layout_.detail, ctx, -1, kids.rowCount() > 0 ? 0 : footers);

        if (kids.rowCount() > 0) {
            // Looked up per parent, since each child set carries its own columns.
            for (int k = 0; k < totals_.size(); ++k)
                childColumns[k] = totals_[k].child ? kids.columnIndex(totals_[k].column) : -1;
            for (int j = 0; j < kids.rowCount(); ++j) {
                // The parent row's sums were flushed when its band was placed, so pending now
                // holds this child row alone.
                accumulate(true, kids, j, childColumns);
                place(layout_.childDetail, context(i, j), -1, j + 1 == kids.rowCount() ? footers : 0);
            }
        }
    }
    if (n > 0)
        for (int l = groups - 1; l >= 0; --l) place(layout_.groups[l].footer, context(n - 1, -1), l);
    place(layout_.reportFooter, context(n > 0 ? n - 1 : -1, -1), -1);
    // newPage() prints the footer of the page it leaves, so the last page's is still missing.
    endPage();

    // The page count is known only now.
    const QString count = QString::number(doc_.pages.size());
    const QString date = layout_.printDate.toString(layout_.dateFormat);
    for (int p = 0; p < doc_.pages.size(); ++p)
        for (ReportItem& it : doc_.pages[p].items)
            if (it.pageTemplate) {
                // The replacement is case-sensitive, so the two page marks stay apart: "%p of %P"
                // on the second of five pages becomes "2 of 5".
                it.text.replace(QLatin1String("%p"), QString::number(p + 1))
                    .replace(QLatin1String("%P"), count)
                    .replace(QLatin1String("%d"), date);
                it.pageTemplate = false;
            }
    // Hands the document over without copying it and leaves the run empty, so a ReportRun serves
    // for one call.
    return std::move(doc_);
}

// ---- public

ReportDocument layoutReport(const ReportLayout& layout, const ReportData& data) {
    ReportRun run(layout, data);
    return run.run();
}

QRectF textArea(const QRectF& cell) {
    // The cap of a quarter leaves a narrow cell at least half its width for text. innerWidth() and
    // renderPage() both come through here, so lines are wrapped to the width they are painted in.
    const qreal margin = std::min<qreal>(kTextMargin, cell.width() / 4);
    return cell.adjusted(margin, 0, -margin, 0);
}

QSizeF textSize(const QFont& font, const QString& text) {
    const QFontMetricsF m(twipFont(font));
    return {m.horizontalAdvance(text), m.lineSpacing()};
}

void renderPage(const ReportDocument& doc, int page, QPainter& painter, const QRectF& target) {
    if (page < 0 || page >= doc.pages.size() || doc.pageSize.isEmpty()) return;
    // One factor for both directions keeps the page's shape; a page of 12240 by 15840 on a target
    // of 612 by 792 is scaled by 0.05. Line widths and font sizes shrink with it, as the painter
    // is scaled.
    const qreal s = std::min(target.width() / doc.pageSize.width(), target.height() / doc.pageSize.height());
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(s, s);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setBrush(Qt::NoBrush);
    // Remembers the font and pen last set, to skip setting them again for runs of like items. The
    // impossible starting values force the first setting, whatever the painter came with.
    int font = -1;
    QColor penColour;
    qreal penWidth = -1;
    auto usePen = [&](const QColor& c, qreal w) {
        if (c == penColour && w == penWidth) return;
        painter.setPen(QPen(c, w));
        penColour = c;
        penWidth = w;
    };
    for (const ReportItem& it : doc.pages[page].items) {
        switch (it.kind) {
        case ReportItem::Kind::Text:
            if (it.font != font && it.font >= 0) {
                painter.setFont(doc.fonts[it.font]);
                font = it.font;
            }
            // Text needs just the colour, so the current pen width is kept to avoid a change of
            // pen.
            if (it.color != penColour) usePen(it.color, penWidth < 0 ? 0 : penWidth);
            painter.drawText(textArea(it.rect), it.flags, it.text);
            break;
        case ReportItem::Kind::Rect:
            // Filled first so that the outline lies on top; the painter has no brush, so
            // drawRect() does not cover the fill.
            if (it.fill.isValid()) painter.fillRect(it.rect, it.fill);
            if (it.color.isValid() && it.penWidth > 0) {
                usePen(it.color, it.penWidth);
                painter.drawRect(it.rect);
            }
            break;
        case ReportItem::Kind::Line:
            if (it.color.isValid() && it.penWidth > 0) {
                usePen(it.color, it.penWidth);
                painter.drawLine(it.rect.topLeft(), it.rect.bottomRight());
            }
            break;
        case ReportItem::Kind::Image:
            if (it.image >= 0 && it.image < doc.images.size())
                painter.drawImage(it.rect, doc.images[it.image]);
            break;
        }
    }
    painter.restore();
}

bool renderDocument(const ReportDocument& doc, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QRectF target(0, 0, device.width(), device.height());
    for (int i = 0; i < doc.pageCount(); ++i) {
        // The device starts out on its first page, so a new one is asked for only between pages.
        if (i > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        renderPage(doc, i, painter, target);
    }
    return painter.end();
}

namespace {
QPageLayout pageLayoutOf(const PageSetup& page) {
    // No device margins, because the document's positions already include the page's own.
    return QPageLayout(QPageSize(page.paper), page.orientation, QMarginsF(0, 0, 0, 0));
}
}  // namespace

bool renderToPdf(const ReportDocument& doc, const QString& path) {
    QPdfWriter writer(path);
    // At this resolution one device pixel is one twip, the unit of the layout.
    writer.setResolution(kTwipsPerInch);
    writer.setPageLayout(pageLayoutOf(doc.page));
    writer.setTitle(doc.fileName.isEmpty() ? doc.title : doc.fileName);
    writer.setCreator(QCoreApplication::applicationName());
    return renderDocument(doc, writer);
}

bool renderToPdf(const ReportLayout& layout, const ReportData& data, const QString& path) {
    return renderToPdf(layoutReport(layout, data), path);
}

QString printFileName(const ReportDocument& doc) {
    QString name = (doc.fileName.trimmed().isEmpty() ? doc.title : doc.fileName).simplified();
    // Each run of characters that file systems refuse becomes one hyphen: "Sales 3/4" gives "Sales
    // 3-4.pdf". Leading dots are then dropped, as they would hide the file on Unix, and a name
    // with nothing left becomes "Report".
    name.replace(QRegularExpression(QStringLiteral(R"([/\\:*?"<>|]+)")), QStringLiteral("-"));
    name = name.simplified();
    while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
    if (name.isEmpty()) name = QStringLiteral("Report");
    return name + QStringLiteral(".pdf");
}

void showPreview(const ReportLayout& layout, const ReportData& data, QWidget* parent) {
    const ReportDocument doc = layoutReport(layout, data);
    if (previewHandler()) {
        previewHandler()(doc);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // Makes the printer's width and height cover the whole sheet, which renderDocument() takes as
    // the target for a page that includes its margins.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(doc.page));
    // The print dialog offers the document's name, less what follows its last dot, with ".pdf".
    printer.setDocName(printFileName(doc));
    // On the heap: a window closed while its preview is open takes the preview with it.
    const QPointer<QPrintPreviewDialog> dialog = new QPrintPreviewDialog(&printer, parent);
    dialog->setWindowTitle(doc.title);
    // The signal can come more than once, and each time the finished document is painted without
    // laying it out again. Capturing it by reference works because exec() blocks and the dialog is
    // deleted before doc goes.
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [&doc](QPrinter* p) { renderDocument(doc, *p); });
    preparePreview(*dialog);
    dialog->exec();
    delete dialog.data();
}

void setPreviewHandler(PreviewHandler handler) { previewHandler() = std::move(handler); }
void clearPreviewHandler() { previewHandler() = nullptr; }

}  // namespace platform
