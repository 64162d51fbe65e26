// ReportWindow: the totals strips, their boxes under the grid's columns, and
// the texts of the boxes and notes.

#include "reports/ReportWindow.h"

#include "reports/ReportWindowParts.h"

#include "db/Format.h"
#include "platform/GridColumns.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace reports {

namespace {

// The grid column a total stands under (-1: none).
int totalColumn(const QVector<ReportColumn>& columns, const ReportTotal& total) {
    // Positions count only captioned columns, from 0: one without a caption is skipped before the
    // counter moves. With captions on A and C but none on B, a match on C gives 1 and a match on B
    // alone gives -1.
    const auto find = [&columns](const std::function<bool(const ReportColumn&)>& match) {
        int at = 0;
        for (const ReportColumn& c : columns) {
            if (c.caption.isEmpty()) continue;
            if (match(c)) return at;
            ++at;
        }
        return -1;
    };
    // The first of under and field that is set decides alone: an under that matches no captioned
    // column gives -1, and field is not tried. Only a total with neither is placed by the column
    // whose sheetTotal names it.
    if (!total.under.isEmpty()) return find([&](const ReportColumn& c) { return c.field == total.under; });
    if (!total.field.isEmpty()) return find([&](const ReportColumn& c) { return c.field == total.field; });
    return find([&](const ReportColumn& c) { return c.sheetTotal == total.name; });
}

}  // namespace

using windowparts::namedBox;

// The note labels; those not in a totals strip stand in a row above the grid.
QHBoxLayout* ReportWindow::buildNotes() {
    // Has to run before the strip that holds notes is built: buildTotals fetches these labels from
    // notes_ by name and would get null for one not made yet.
    auto* noteRow = new QHBoxLayout;
    noteRow->addStretch();
    for (const ReportNote& n : config_.notes) {
        auto* l = new QLabel(this);
        l->setObjectName(n.name);
        l->setAlignment(n.alignment);
        notes_.insert(n.name, l);
        if (!n.inTotals) noteRow->addWidget(l);
    }
    return noteRow;
}

QGroupBox* ReportWindow::buildTotals(QTableView* grid, const QVector<ReportColumn>& columns, const QString& name,
                                     const QString& caption, const QString& captionName,
                                     const QVector<ReportTotal>& totals, QLabel** captionLabel, bool holdsNotes) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(name);
    auto* place = new platform::ColumnBoxes(grid, frame);
    if (holdsNotes) {
        totalsPlace_ = place;
        // The report's own strip holds the notes placed in it, at its left.
        for (const ReportNote& n : config_.notes)
            if (n.inTotals) place->addNote(notes_.value(n.name));
    }
    if (!caption.isEmpty()) {
        auto* label = new QLabel(caption, frame);
        if (!captionName.isEmpty()) label->setObjectName(captionName);
        place->setCaption(label);
        if (captionLabel) *captionLabel = label;
    }
    for (const ReportTotal& t : totals) {
        auto* e = namedBox(t.name, frame);
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        // The boxes of all strips share this map, so a total's name has to be unique over the main
        // grid and the layouts; a second insert replaces the first box.
        totalBoxes_.insert(t.name, e);
        place->addBox(e, totalColumn(columns, t), t.caption.isEmpty() ? nullptr : new QLabel(t.caption, frame));
    }
    return frame;
}

void ReportWindow::clearTotals(const QVector<ReportTotal>& totals) {
    for (const ReportTotal& t : totals) {
        QLineEdit* e = totalBoxes_.value(t.name);
        // A total with a format shows an empty value put through that format; one without is left
        // blank.
        if (t.format.isEmpty())
            e->clear();
        else
            e->setText(db::formatNumber({}, t.format));
    }
}

void ReportWindow::fillTotals(const QVector<ReportTotal>& totals, const platform::ReportRows& rows,
                              const ReportResult& r) {
    for (const ReportTotal& t : totals) {
        QLineEdit* e = totalBoxes_.value(t.name);
        // A field is summed over the rows; without one the load may supply the text by name. With
        // neither, the box keeps what clearTotals put there, since showResult clears before it
        // fills.
        if (!t.field.isEmpty())
            e->setText(db::formatNumber(sumColumn(rows, t.field), t.format));
        else if (r.texts.contains(t.name))
            e->setText(r.texts.value(t.name));
    }
}

QLineEdit* ReportWindow::totalBox(const QString& name) const { return totalBoxes_.value(name); }
QLabel* ReportWindow::note(const QString& name) const { return notes_.value(name); }

QString ReportWindow::text(const QString& name) const {
    // Totals come first, so a total hides a note of the same name. An unknown name gives an empty
    // string, not an error.
    if (QLineEdit* e = totalBoxes_.value(name)) return e->text();
    if (QLabel* l = notes_.value(name)) return l->text();
    if (totalsCaption_ && name == config_.totalsCaptionName) return totalsCaption_->text();
    return {};
}

}  // namespace reports
