/*
 * Renders a report to a PDF, reads it back with the pdftotext program and checks the result
 * against the report's own layout. The line functions use its -layout output, the word functions
 * its -bbox output, while cutTexts, textItem and cellsPastTheirBoxes look at the layout alone.
 * Layout cells are in twips and PDF words in points, so crowdedWords converts before it compares.
 * Each function that reads the PDF renders it anew; pdfLineWords therefore takes words already
 * read.
 */
#include "PdfText.h"

#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// What pdftotext reads from the report's PDF with the option given.
QString pdftotext(const platform::ReportDocument& doc, const QString& option) {
    // The directory and the PDF in it are deleted on return, after the output has been read.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    EXPECT_TRUE(platform::renderToPdf(doc, path));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {option, path, QStringLiteral("-")});
    // A program that does not start or runs past 30 seconds fails the test but does not stop it;
    // the callers then work on whatever output there was, perhaps none.
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

QVector<QStringList> pdfPages(const platform::ReportDocument& doc) {
    QStringList raw = pdftotext(doc, QStringLiteral("-layout")).split(u'\f');
    // pdftotext ends every page with a form feed, so the split leaves one empty piece after the
    // last page. Just that piece goes: a blank page elsewhere keeps its empty entry, and the index
    // still tells the page.
    if (!raw.isEmpty() && raw.back().trimmed().isEmpty()) raw.removeLast();
    QVector<QStringList> pages;
    for (const QString& page : raw) {
        QStringList lines;
        for (const QString& line : page.split(u'\n'))
            if (!line.trimmed().isEmpty()) lines << line.simplified();
        pages << lines;
    }
    return pages;
}

QString pdfText(const platform::ReportDocument& doc) {
    QStringList all;
    // Page breaks leave no mark here, and a blank page adds nothing.
    for (const QStringList& page : pdfPages(doc)) all << page;
    return all.join(u'\n');
}

QStringList cutTexts(const platform::ReportDocument& doc) {
    QStringList cut;
    for (const platform::ReportPage& page : doc.pages)
        for (const platform::ReportItem& i : page.items)
            if (i.kind == platform::ReportItem::Kind::Text && !(i.flags & Qt::TextDontClip)) {
                const QFontMetricsF m(doc.fonts.value(i.font));
                // The width is held against the text area inside the cell, the height against the
                // whole cell, each with one unit of slack: in an area 1000 wide a text of 1001
                // passes and one of 1002 is cut.
                if (m.horizontalAdvance(i.text) > platform::textArea(i.rect).width() + 1 || m.height() > i.rect.height() + 1)
                    cut << i.text;
            }
    return cut;
}

const platform::ReportItem* textItem(const platform::ReportDocument& doc, const QString& text) {
    if (doc.pages.isEmpty()) return nullptr;
    // The pointer returned leads into `doc` itself, so it holds only while the document lives and
    // its items stay unchanged.
    for (const platform::ReportItem& i : doc.pages.front().items)
        if (i.kind == platform::ReportItem::Kind::Text && i.text == text) return &i;
    return nullptr;
}

// A box from 100 to 111.17 has its baseline at 109.05.
double PdfWord::baseline() const {
    // The print family's ascent and descent, 0.905 and 0.212 of its size.
    return yMin + (yMax - yMin) * 0.905 / (0.905 + 0.212);
}

namespace {

// The pages' sizes and the words of the report's PDF, from one reading of pdftotext -bbox.
QVector<PdfWord> readWords(const platform::ReportDocument& doc, QVector<QSizeF>* pageSizes) {
    const QString html = pdftotext(doc, QStringLiteral("-bbox"));
    // One pattern matches both kinds of tag, so they come in the order of the output and a word
    // belongs to the page tag last seen.
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page width="([0-9.]+)" height="([0-9.]+)"|<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re"));
    QVector<PdfWord> words;
    // The first page tag raises this to 0; a word before any page tag would keep -1, which
    // crowdedWords skips.
    int page = -1;
    for (auto m = tag.globalMatch(html); m.hasNext();) {
        const QRegularExpressionMatch w = m.next();
        if (w.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            if (pageSizes) pageSizes->append(QSizeF(w.captured(1).toDouble(), w.captured(2).toDouble()));
            continue;
        }
        QString text = w.captured(7);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"));
        words.append({page, text, w.captured(3).toDouble(), w.captured(4).toDouble(), w.captured(5).toDouble(),
                      w.captured(6).toDouble()});
    }
    return words;
}

}  // namespace

QVector<PdfWord> pdfWords(const platform::ReportDocument& doc) { return readWords(doc, nullptr); }

QVector<QSizeF> pdfPageSizes(const platform::ReportDocument& doc) {
    QVector<QSizeF> sizes;
    readWords(doc, &sizes);
    return sizes;
}

namespace {

// The boxes of the page whose height holds the line at `y` and that stand over part of
// [left, right] (twips).
QVector<QRectF> boxesAround(const platform::ReportPage& page, double y, double left, double right) {
    QVector<QRectF> boxes;
    for (const platform::ReportItem& i : page.items) {
        if (i.kind != platform::ReportItem::Kind::Rect) continue;
        // A rectangle may be given with a negative width or height, and the tests below need its
        // sides in order.
        const QRectF r = i.rect.normalized();
        // Top and bottom count as inside, left and right do not. Both callers pass one point as
        // `left` and `right`: for a box from 100 to 500, x = 100 is outside and x = 101 inside.
        if (y >= r.top() && y <= r.bottom() && right > r.left() && left < r.right()) boxes << r;
    }
    return boxes;
}

}  // namespace

QStringList cellsPastTheirBoxes(const platform::ReportDocument& doc) {
    QStringList past;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const platform::ReportPage& page = doc.pages[p];
        for (const platform::ReportItem& i : page.items) {
            if (i.kind != platform::ReportItem::Kind::Text || i.text.trimmed().isEmpty()) continue;
            const QRectF cell = i.rect;
            // The cell's middle picks the boxes, so a cell that spills into a neighbouring box is
            // measured against the one it mainly stands in.
            QVector<QRectF> boxes = boxesAround(page, cell.center().y(), cell.center().x(), cell.center().x());
            // With boxes one inside another each is tried, and the first one overrun reports the
            // cell once. Half a twip is allowed: in a box ending at 500 a cell may end at 500.5.
            for (const QRectF& box : boxes)
                if (cell.left() < box.left() - 0.5 || cell.right() > box.right() + 0.5) {
                    past << QStringLiteral("%1 [%2-%3 in %4-%5] (page %6)")
                                .arg(i.text)
                                .arg(cell.left())
                                .arg(cell.right())
                                .arg(box.left())
                                .arg(box.right())
                                .arg(p + 1);
                    break;
                }
        }
    }
    return past;
}

QStringList crowdedWords(const platform::ReportDocument& doc, double gap) {
    QStringList crowded;
    constexpr double kTwipsPerPoint = 20;
    for (PdfWord w : pdfWords(doc)) {
        if (w.page < 0 || w.page >= doc.pageCount()) continue;
        // The ligatures the PDF keeps read as their letters.
        w.text.replace(QChar(0xFB01), QStringLiteral("fi")).replace(QChar(0xFB02), QStringLiteral("fl"));
        // The word's middle decides which cell and boxes it belongs to, so a word that sticks out
        // a little is still matched and then reported. A word from 72 to 90 points has its middle
        // at 1620 twips.
        const double midX = (w.xMin + w.xMax) / 2 * kTwipsPerPoint, midY = (w.yMin + w.yMax) / 2 * kTwipsPerPoint;
        bool owned = false, kept = false;
        for (const platform::ReportItem& i : doc.pages[w.page].items) {
            // pdftotext gives single words while an item holds a whole text, so containing the
            // word is enough; the position below tells equal words apart.
            if (i.kind != platform::ReportItem::Kind::Text || !i.text.contains(w.text)) continue;
            // Its cell, the height of a line of its font at the least.
            const double line = QFontMetricsF(doc.fonts.value(i.font)).height();
            const QRectF cell = i.rect.adjusted(0, -line / 2, 0, line / 2);
            if (midX < cell.left() || midX > cell.right() || midY < cell.top() || midY > cell.bottom()) continue;
            owned = true;
            // One cell with room is enough where several hold the word. With a gap of 1 point, a
            // cell from 1000 to 2000 twips takes words between 1020 and 1980. The sides are those
            // of the item itself, since only its height was stretched.
            if (w.xMin * kTwipsPerPoint >= i.rect.left() + gap * kTwipsPerPoint &&
                w.xMax * kTwipsPerPoint <= i.rect.right() - gap * kTwipsPerPoint)
                kept = true;
        }
        // Nor nearer to a side of a box drawn round it.
        const double left = w.xMin * kTwipsPerPoint, right = w.xMax * kTwipsPerPoint, margin = gap * kTwipsPerPoint;
        bool boxed = true;
        // Unlike the cells, every box round the word must leave the margin; with no box the word
        // passes.
        for (const QRectF& box : boxesAround(doc.pages[w.page], midY, midX, midX))
            if (left < box.left() + margin || right > box.right() - margin) boxed = false;
        // An entry without a bracketed note has a cell and clears its boxes, but comes too near a
        // side of the cell.
        if (!kept || !boxed)
            crowded << QStringLiteral("%1%2 (page %3)")
                           .arg(w.text, !owned  ? QStringLiteral(" [no cell]")
                                        : !boxed ? QStringLiteral(" [box side]")
                                                 : QString())
                           .arg(w.page + 1);
    }
    return crowded;
}

QVector<PdfWord> pdfLineWords(const QVector<PdfWord>& words, const QString& line) {
    const QStringList wanted = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Tries each run of consecutive words as long as the line. All must lie on one page, so a
    // match never spans a page break. A blank line gives an empty result.
    for (int start = 0; start + wanted.size() <= words.size(); ++start) {
        bool all = true;
        for (int k = 0; k < wanted.size() && all; ++k)
            all = words[start + k].text == wanted[k] && words[start + k].page == words[start].page;
        if (all) return words.mid(start, wanted.size());
    }
    return {};
}

QStringList pdfWordTexts(const platform::ReportDocument& doc) {
    QStringList out;
    for (const PdfWord& w : pdfWords(doc)) out << w.text;
    return out;
}

QStringList misplacedTexts(const platform::ReportDocument& doc) {
    QStringList out;
    // Uses the default gap of 1 point. One text may appear under more than one heading, as the
    // three checks run independently.
    for (const QString& t : crowdedWords(doc)) out << QStringLiteral("crowded: ") + t;
    for (const QString& t : cutTexts(doc)) out << QStringLiteral("cut: ") + t;
    for (const QString& t : cellsPastTheirBoxes(doc)) out << QStringLiteral("past its box: ") + t;
    return out;
}
