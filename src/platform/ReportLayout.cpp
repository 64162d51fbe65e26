/*
 * Builds the controls and groups a report layout is declared from, measures its sheet and finds
 * its controls by name. Each control maker takes the kind and box from make(), then sets the
 * members particular to that kind; the rest keep their defaults until a chained setter changes
 * them. Both name lookups walk the bands through forEachBand.
 */
#include "platform/ReportLayout.h"

#include <cmath>

namespace platform {

namespace {
ReportControl make(ReportControl::Kind kind, int x, int y, int width, int height) {
    ReportControl c;
    c.kind = kind;
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = height;
    return c;
}
}  // namespace

ReportControl ReportControl::label(const QString& text, int x, int y, int width, int height) {
    ReportControl c = make(Kind::Label, x, y, width, height);
    c.text = text;
    return c;
}

ReportControl ReportControl::field(const QString& column, int x, int y, int width, int height,
                                   ValueFormatter format) {
    ReportControl c = make(Kind::Field, x, y, width, height);
    c.column = column;
    c.format = std::move(format);
    return c;
}

ReportControl ReportControl::computed(RowExpression expression, int x, int y, int width, int height,
                                      ValueFormatter format) {
    ReportControl c = make(Kind::Computed, x, y, width, height);
    c.compute = std::move(expression);
    c.format = std::move(format);
    return c;
}

ReportControl ReportControl::sum(const QString& column, SumScope scope, int x, int y, int width,
                                 int height, UnitsFormatter format) {
    ReportControl c = make(Kind::Sum, x, y, width, height);
    c.column = column;
    c.scope = scope;
    // This formatter takes whole ten-thousandths, so it goes into unitsFormat and format stays
    // unset.
    c.unitsFormat = std::move(format);
    return c;
}

ReportControl ReportControl::pageText(const QString& pattern, int x, int y, int width, int height) {
    ReportControl c = make(Kind::PageText, x, y, width, height);
    c.text = pattern;
    return c;
}

ReportControl ReportControl::line(int x, int y, int dx, int dy, const QColor& colour, int width) {
    // Width and height hold the run dx and dy, not a thickness: line(0, 100, 5000, 0) is a level
    // line of height 0.
    ReportControl c = make(Kind::Line, x, y, dx, dy);
    c.color = colour;
    c.lineWidth = width;
    return c;
}

ReportControl ReportControl::box(int x, int y, int width, int height) {
    ReportControl c = make(Kind::Box, x, y, width, height);
    c.border = true;
    return c;
}

ReportControl ReportControl::picture(const QImage& image, int x, int y, int width, int height) {
    ReportControl c = make(Kind::Image, x, y, width, height);
    c.image = image;
    return c;
}

ReportControl ReportControl::pictureFile(const QString& path, int x, int y, int width, int height) {
    ReportControl c = make(Kind::Image, x, y, width, height);
    c.imagePath = path;
    return c;
}

ReportBand& ReportBand::add(const ReportControl& control) {
    controls.append(control);
    // Only ever raised, so a fixed control added later leaves it set. The band holds a copy:
    // calling growing() on the original afterwards changes nothing here.
    if (control.canGrow) canGrow = true;
    return *this;
}

ReportGroup ReportGroup::byColumn(const QString& column) {
    ReportGroup g;
    g.column = column;
    return g;
}

ReportGroup ReportGroup::byExpression(RowExpression expression) {
    ReportGroup g;
    g.expression = std::move(expression);
    return g;
}

QSizeF PageSetup::sizeTwips() const {
    const QSizeF pt = QPageSize(paper).size(QPageSize::Point);
    // A4 is 595 by 842 points, so 11900 by 16840 twips, swapped for landscape.
    QSizeF tw(pt.width() * kTwipsPerPoint, pt.height() * kTwipsPerPoint);
    if (orientation == QPageLayout::Landscape) tw.transpose();
    return tw;
}

int PageSetup::bodyWidth() const {
    // A4 upright with the default margins: 11900 - 1080 - 1080 = 9740.
    return int(std::lround(sizeTwips().width())) - leftMargin - rightMargin;
}

namespace {
// The visiting order decides which of several controls with one name findControl returns. A band
// added to ReportLayout has to be listed here for the lookups to reach it.
template <typename F>
void forEachBand(ReportLayout& l, F f) {
    for (ReportBand* b : {&l.reportHeader, &l.pageHeader, &l.detail, &l.childDetail, &l.pageFooter,
                          &l.reportFooter})
        f(*b);
    for (ReportGroup& g : l.groups) {
        f(g.header);
        f(g.footer);
    }
}
}  // namespace

int ReportLayout::setCaption(const QString& controlName, const QString& text) {
    int n = 0;
    forEachBand(*this, [&](ReportBand& b) {
        for (ReportControl& c : b.controls)
            if (c.name == controlName) {
                // Set whatever the control's kind, so a page text's pattern is replaced as well.
                c.text = text;
                ++n;
            }
    });
    return n;
}

// The first match wins; null when there is none. The pointer leads into the band's own vector, so
// adding controls to that band can invalidate it.
ReportControl* ReportLayout::findControl(const QString& controlName) {
    ReportControl* found = nullptr;
    forEachBand(*this, [&](ReportBand& b) {
        for (ReportControl& c : b.controls)
            if (!found && c.name == controlName) found = &c;
    });
    return found;
}

}  // namespace platform
