/*
 * Keeps the columns of a table view wide enough for their headings and values, and lines up boxes
 * under those columns. One ColumnFit object per grid, made on first use and owned by the grid,
 * holds the width each column was given beside cached measures of its heading and contents. Model,
 * header and viewport events drop or raise those measures and end in apply(), which sets the
 * widths, may stretch one column over spare room and tells listeners when the columns need more.
 * The free functions find or create that object, or fall back on the grid's present widths.
 * ColumnBoxes works on its own, placing widgets in a strip again whenever the grid's geometry
 * changes.
 */
#include "platform/GridColumns.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHash>
#include <QHelpEvent>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QToolTip>

#include <algorithm>
#include <climits>
#include <functional>

namespace platform {

namespace {

// The object name fitOf() searches for among the grid's children. ColumnFit declares no Q_OBJECT,
// so the name is what tells it from other child objects.
constexpr const char* kFitName = "platform::ColumnFit";

int widestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// A wrapped heading breaks only between words, so its longest word is the least width it can be
// given.
int widestWord(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

}  // namespace

// Whatever is not plainly declared FreeText counts as Measured, a grid without a model included.
ColumnKind columnKind(const QTableView* grid, int column) {
    const QAbstractItemModel* model = grid->model();
    if (!model) return ColumnKind::Measured;
    const QVariant kind = model->headerData(column, Qt::Horizontal, ColumnKindRole);
    return kind.isValid() && kind.toInt() == int(ColumnKind::FreeText) ? ColumnKind::FreeText : ColumnKind::Measured;
}

int headingWidth(const QTableView* grid, int column) {
    const QAbstractItemModel* model = grid->model();
    if (!model) return 0;
    const QHeaderView* header = grid->horizontalHeader();
    const QString text = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    if (text.isEmpty()) return 0;
    const QVariant own = model->headerData(column, Qt::Horizontal, Qt::FontRole);
    QFont font = own.canConvert<QFont>() ? own.value<QFont>() : header->font();
    // Measured in bold, so the width still holds the heading when it is drawn bold.
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int extra = 2 * margin;
    // Room for the sort arrow is added to every column while the indicator is shown, not just to
    // the sorted one, so sorting by another column changes no width.
    if (header->isSortIndicatorShown()) extra += metrics.height() + 3 * margin;
    const QVariant aligned = model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole);
    const int alignment = aligned.isValid() ? aligned.toInt() : int(header->defaultAlignment());
    if (!(alignment & Qt::TextWordWrap)) return widestLine(metrics, text) + extra;
    // Wrapped at the column's width: the narrowest width whose lines fit the heading's height.
    const int room = std::max(header->minimumHeight(), header->sizeHint().height()) - 2 * margin;
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    // The search runs between the longest word, which cannot be broken, and the longest line, at
    // which nothing needs wrapping.
    int low = std::max(1, widestWord(metrics, text)), high = std::max(low, widestLine(metrics, text));
    // Halving works because a wider heading is never taller. With bounds 40 and 100 and a true
    // answer of 63, the tries are 70 (fits), 55 (too tall), 63 (fits), 59, 61 and 62 (too tall),
    // which leaves 63. If no width fits, low climbs to high and the longest line decides.
    while (low < high) {
        const int middle = (low + high) / 2;
        if (metrics.boundingRect(QRect(0, 0, middle, 100000), flags, text).height() <= room) high = middle;
        else low = middle + 1;
    }
    return low + extra;
}

namespace {

// The width the column's widest value takes, whatever its kind: the table's own measure, reached
// through the view it is.
int textsWidth(const QTableView* grid, int column) {
    const QAbstractItemModel* model = grid->model();
    if (!model || model->rowCount() == 0) return 0;
    // QTableView makes this method protected while its base class has it public; the cast gets
    // past that, and the virtual call still lands in the table's version.
    return static_cast<const QAbstractItemView*>(grid)->sizeHintForColumn(column);
}

// The most of its texts a free-text column asks room for: a readable line of the grid's face.
int readableLine(const QTableView* grid) { return 40 * grid->fontMetrics().averageCharWidth(); }

}  // namespace

int valuesWidth(const QTableView* grid, int column) {
    // Zero keeps long free text from raising the fitted width; wanted() brings that text in
    // separately.
    if (columnKind(grid, column) == ColumnKind::FreeText) return 0;
    return textsWidth(grid, column);
}

namespace {

// The widths a grid's columns are kept at; see keepColumnsFitted().
class ColumnFit : public QObject {
public:
    explicit ColumnFit(QTableView* grid) : QObject(grid), grid_(grid), viewport_(grid->viewport()) {
        setObjectName(QString::fromLatin1(kFitName));
        QHeaderView* header = grid->horizontalHeader();
        // The present sizes become the given widths before any fitting changes them. Hidden
        // columns report size 0 and are left for apply() to record once they are shown.
        for (int c = 0; c < header->count(); ++c)
            if (!header->isSectionHidden(c)) given_.insert(c, header->sectionSize(c));
        connect(header, &QHeaderView::sectionResized, this, &ColumnFit::resized);
        // The signals are taken from the model the grid has now, so the model must be set before
        // the fit is made.
        if (QAbstractItemModel* model = grid->model()) {
            // After these changes a column number may stand for another column or hold other
            // values, so every measure is taken anew.
            const auto again = [this] { refit(); };
            connect(model, &QAbstractItemModel::modelReset, this, again);
            connect(model, &QAbstractItemModel::layoutChanged, this, again);
            connect(model, &QAbstractItemModel::columnsInserted, this, again);
            connect(model, &QAbstractItemModel::columnsRemoved, this, again);
            // New rows can only raise a maximum, so measuring them alone is enough; rows below a
            // parent index are not the table's own.
            connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
                if (!parent.isValid()) grow(first, last, 0, grid_->model()->columnCount() - 1);
            });
            connect(model, &QAbstractItemModel::dataChanged, this,
                    [this](const QModelIndex& from, const QModelIndex& to) {
                        if (!from.parent().isValid()) grow(from.row(), to.row(), from.column(), to.column());
                    });
            connect(model, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o, int first, int last) {
                if (o != Qt::Horizontal || !alive()) return;
                // Only the heading's measure is dropped; apply() takes it again, and the column
                // may become narrower by it.
                for (int c = first; c <= last; ++c) heading_.remove(c);
                apply();
            });
        }
        grid->viewport()->installEventFilter(this);
        refit();
    }

    int fitted(int column) const {
        const QHeaderView* header = grid_->horizontalHeader();
        // The largest of the three wins: given 80, heading 95 and values 120 make 120. A column
        // not yet seen shown starts from the header's default size.
        return std::max({given_.value(column, header->defaultSectionSize()), heading_.value(column, 0),
                         values_.value(column, 0)});
    }

    // What the column would show its texts in: a measured column its fitted width; a free-text
    // column as much of its widest text as a readable line holds, never less than its fitted width.
    int wanted(int column) const {
        if (!freeText(column)) return fitted(column);
        // With a fitted width of 100 and a readable line of 280, a text of 500 asks for 280 and a
        // text of 150 for 150; a fitted width of 300 stays 300.
        return std::max(fitted(column), std::min(texts_.value(column, 0), readableLine(grid_)));
    }

    int wantedTotal() const {
        const QHeaderView* header = grid_->horizontalHeader();
        int sum = 0;
        for (int c = 0; c < header->count(); ++c)
            if (!header->isSectionHidden(c)) sum += ours(c) || c == filled_ ? wanted(c) : header->sectionSize(c);
        return sum;
    }

    // Clears the measures but not the given widths, so a width set by the user outlives a refit.
    // This is also how columns get narrower after their values have shrunk.
    void refit() {
        if (!alive()) return;
        heading_.clear();
        values_.clear();
        texts_.clear();
        apply();
    }

    void fill() {
        QHeaderView* header = grid_->horizontalHeader();
        // The header's own stretching would compete with the fit for the last column, so it is
        // switched off and remembered for fillingColumn() to fall back on.
        if (header->stretchLastSection()) {
            fillLast_ = true;
            header->setStretchLastSection(false);
        }
        filling_ = true;
        apply();
    }

    // Measures what is not yet measured, keeps every shown column at its width and gives the
    // filling column the room left over.
    void apply() {
        if (!alive()) return;
        QHeaderView* header = grid_->horizontalHeader();
        // Resizing sections below emits sectionResized; while this flag is up, resized() does not
        // mistake those widths for ones given by the window or the user.
        applying_ = true;
        // Only missing measures are taken, so repeated calls, as during a window resize, do not
        // measure the cells again.
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c)) continue;
            if (!given_.contains(c)) given_.insert(c, header->sectionSize(c));  // first seen shown
            if (!heading_.contains(c)) heading_.insert(c, headingWidth(grid_, c));
            if (!values_.contains(c)) values_.insert(c, valuesWidth(grid_, c));
            if (!texts_.contains(c) && freeText(c)) texts_.insert(c, textsWidth(grid_, c));
        }
        const int filler = filling_ ? fillingColumn() : -1;
        // The spare room is judged by the fitted widths. In a viewport of 600, columns totalling
        // 450 leave 150 to share; at 650 nothing is stretched and the grid scrolls.
        const bool room = filler >= 0 && total() <= grid_->viewport()->width();
        share(room ? grid_->viewport()->width() - total() : 0, filler);
        // The column stretched so far gives up its role before the loop, since ours() leaves out
        // filled_ and its width would otherwise not be set back. The upper bound covers columns
        // removed meanwhile.
        if (filler != filled_ && filled_ >= 0 && filled_ < header->count()) {
            header->setSectionResizeMode(filled_, QHeaderView::Interactive);
            filled_ = -1;
        }
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c)) continue;
            if (c == filler && room) {
                if (header->sectionResizeMode(c) != QHeaderView::Stretch) header->setSectionResizeMode(c, QHeaderView::Stretch);
                filled_ = c;
                continue;
            }
            // The filling column has run out of room. Clearing filled_ here lets ours() accept it
            // on the next line, which returns it to its kept width.
            if (c == filled_) {
                header->setSectionResizeMode(c, QHeaderView::Interactive);
                filled_ = -1;
            }
            // Sizes that already match are left alone, which spares needless signals and repaints.
            if (ours(c) && header->sectionSize(c) != shown(c)) header->resizeSection(c, shown(c));
        }
        // Lowered before the listeners run, so that a window they resize can bring about a new
        // fitting.
        applying_ = false;
        const int now = total(), wantedNow = wantedTotal();
        // Listeners hear of growth only. The wanted total is watched as well, because a longer
        // free text can ask for room without changing any fitted width.
        if (now > lastTotal_ || wantedNow > lastWanted_)
            for (const auto& [receiver, widened] : std::as_const(listeners_))
                if (receiver) widened();
        lastTotal_ = now;
        lastWanted_ = wantedNow;
    }

    void listen(QObject* receiver, std::function<void()> widened) {
        // The present totals become the baseline, so a new listener is not called for widths that
        // were already there.
        lastTotal_ = total();
        lastWanted_ = wantedTotal();
        listeners_.append({receiver, std::move(widened)});
    }

    int total() const {
        const QHeaderView* header = grid_->horizontalHeader();
        int sum = 0;
        // The stretched column counts with its fitted width; its actual size includes the spare
        // room and would make the grid look full.
        for (int c = 0; c < header->count(); ++c)
            if (!header->isSectionHidden(c)) sum += ours(c) || c == filled_ ? fitted(c) : header->sectionSize(c);
        return sum;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != viewport_) return false;
        // A resize caused by apply() itself, such as a scroll bar coming or going, must not start
        // it again from within.
        if (event->type() == QEvent::Resize && filling_ && !applying_) apply();
        if (event->type() == QEvent::ToolTip) return showWholeText(static_cast<QHelpEvent*>(event));
        return false;
    }

private:
    bool freeText(int c) const { return columnKind(grid_, c) == ColumnKind::FreeText; }

    int shown(int c) const { return fitted(c) + extra_.value(c, 0); }

    // The room beyond the fitted columns goes first to the free-text columns besides the filling
    // one, each up to what it wants (all in proportion to their wants where the room is short);
    // the filling column stretches over what is left.
    void share(int spare, int filler) {
        // Shares are worked out from nothing each time, so without spare room the free-text
        // columns fall back to their fitted widths.
        extra_.clear();
        if (spare <= 0) return;
        const QHeaderView* header = grid_->horizontalHeader();
        QHash<int, int> wants;
        qint64 sum = 0;
        for (int c = 0; c < header->count(); ++c) {
            // The filling column may be stretched already and so not count as ours(), yet its want
            // still belongs in the sum.
            if (header->isSectionHidden(c) || !freeText(c) || !(ours(c) || c == filler)) continue;
            const int want = wanted(c) - fitted(c);
            if (want <= 0) continue;
            sum += want;
            if (c != filler) wants.insert(c, want);
        }
        // With 100 to spare, wants of 120 and 60 and a filling column wanting 20, the sum is 200,
        // so the two get 60 and 30 and the last 10 is left to the filling column. Division rounds
        // down, so the shares cannot exceed the spare room, and the 64-bit product cannot
        // overflow.
        for (auto it = wants.cbegin(); it != wants.cend(); ++it)
            extra_.insert(it.key(), sum <= spare ? it.value() : int(qint64(spare) * it.value() / sum));
    }

    // A free-text cell whose text its column cuts shows the whole text as its tool tip (unless
    // its model gives one of its own).
    bool showWholeText(QHelpEvent* help) {
        const QModelIndex at = grid_->indexAt(help->pos());
        if (!at.isValid() || !freeText(at.column()) || at.data(Qt::ToolTipRole).isValid()) return false;
        const QString text = at.data(Qt::DisplayRole).toString();
        // The cell's size hint is the width it needs uncut. When it fits, a tip left from another
        // cell is hidden, and the event still counts as handled.
        if (!text.isEmpty() && grid_->sizeHintForIndex(at).width() > grid_->columnWidth(at.column()))
            QToolTip::showText(help->globalPos(), text, grid_->viewport(), grid_->visualRect(at));
        else
            QToolTip::hideText();
        return true;
    }

    // Whether the grid is still whole: a grid being destroyed loses its viewport before its model,
    // which may still report a reset.
    bool alive() const { return !viewport_.isNull(); }

    // A column whose width the fit keeps (not one its window stretches or sizes to its contents).
    bool ours(int c) const {
        const QHeaderView* header = grid_->horizontalHeader();
        const QHeaderView::ResizeMode mode = header->sectionResizeMode(c);
        // The filling column is in Stretch mode by this class's own doing, so the header sets its
        // size.
        if (c == filled_) return false;
        if (mode != QHeaderView::Interactive && mode != QHeaderView::Fixed) return false;
        return !(header->stretchLastSection() && c == lastShown());
    }

    int lastShown() const {
        const QHeaderView* header = grid_->horizontalHeader();
        // Goes by visual position, since moved sections make the last column on screen differ from
        // the highest column number.
        for (int v = header->count() - 1; v >= 0; --v)
            if (!header->isSectionHidden(header->logicalIndex(v))) return header->logicalIndex(v);
        return -1;
    }

    // The widest given free-text column (the last of equals); else the last shown column where
    // the grid stretched its last, or the widest given column.
    int fillingColumn() const {
        const QHeaderView* header = grid_->horizontalHeader();
        const auto widest = [&](bool freeTextOnly) {
            int found = -1;
            for (int v = 0; v < header->count(); ++v) {
                const int c = header->logicalIndex(v);
                if (header->isSectionHidden(c) || (freeTextOnly && !freeText(c))) continue;
                const QHeaderView::ResizeMode mode = header->sectionResizeMode(c);
                // Columns the window stretches or sizes to contents are passed over; the present
                // filling column is in Stretch mode too but stays a candidate.
                if (c != filled_ && mode != QHeaderView::Interactive && mode != QHeaderView::Fixed) continue;
                const int given = given_.value(c, header->defaultSectionSize());
                const int best = found < 0 ? 0 : given_.value(found, header->defaultSectionSize());
                // Free-text columns given 200, 300 and 300 yield the third. Among columns of any
                // kind the first of equals is kept.
                if (found < 0 || given > best || (freeTextOnly && given == best)) found = c;
            }
            return found;
        };
        if (const int text = widest(true); text >= 0) return text;
        if (fillLast_) return lastShown();
        return widest(false);
    }

    // New or changed values widen their columns; they never narrow them here.
    void grow(int firstRow, int lastRow, int firstColumn, int lastColumn) {
        if (!alive()) return;
        const QHeaderView* header = grid_->horizontalHeader();
        // Caps the rows measured at the header's own precision, so a large insert stays cheap:
        // rows 10 to 5000 with a precision of 1000 stop at row 1009. A precision of zero or less
        // still measures one row.
        const int rows = std::min(lastRow, firstRow + std::max(1, header->resizeContentsPrecision()) - 1);
        bool wider = false;
        for (int c = firstColumn; c <= lastColumn; ++c) {
            QHash<int, int>& measured = freeText(c) ? texts_ : values_;
            // A column without a measure is skipped, as apply() will measure it whole when it is
            // shown.
            if (header->isSectionHidden(c) || !measured.contains(c)) continue;
            int widest = measured.value(c);
            // The extra pixel is for the grid line, which takes its width from the cell.
            for (int r = firstRow; r <= rows; ++r)
                widest = std::max(widest, grid_->sizeHintForIndex(grid_->model()->index(r, c)).width() +
                                              (grid_->showGrid() ? 1 : 0));
            if (widest > measured.value(c)) {
                measured.insert(c, widest);
                wider = true;
            }
        }
        if (wider) apply();
    }

    // The window or the user set a column's width: it is the column's given width from now on.
    void resized(int column, int oldSize, int newSize) {
        // A size of 0 on either side means a column being hidden or shown, not a chosen width.
        if (applying_ || !alive() || oldSize == 0 || newSize == 0 || !ours(column)) return;
        if (grid_->isColumnHidden(column)) return;
        // A width below what the contents need is remembered but not shown: dragged to 50 with
        // values needing 120, the column returns to 120.
        given_.insert(column, newSize);
        apply();
    }

    QTableView* grid_;
    // Turns null when the viewport is destroyed, which is what alive() goes by.
    QPointer<QWidget> viewport_;
    // Keyed by logical column. given_ is a record that cannot be measured again; heading_ and
    // values_ are caches that refit() may drop.
    QHash<int, int> given_, heading_, values_;
    QHash<int, int> texts_;  // a free-text column's widest text
    QHash<int, int> extra_;  // a free-text column's share of the spare room
    bool applying_ = false;
    bool filling_ = false;
    bool fillLast_ = false;
    // Other code here takes this column to be in Stretch mode, so the mode and this number have to
    // change together; -1 means none.
    int filled_ = -1;  // the column stretched over the spare room
    int lastTotal_ = 0;   // the columns' kept widths together, when last applied
    int lastWanted_ = 0;  // and what they want together
    // A receiver that has been destroyed turns null and its function is no longer called.
    QVector<QPair<QPointer<QObject>, std::function<void()>>> listeners_;
};

ColumnFit* fitOf(const QTableView* grid) {
    return grid->findChild<ColumnFit*>(QString::fromLatin1(kFitName), Qt::FindDirectChildrenOnly);
}

ColumnFit* ensureFit(QTableView* grid) {
    if (ColumnFit* fit = fitOf(grid)) return fit;
    // The grid owns the fit as its parent, so nobody else deletes it.
    return new ColumnFit(grid);
}

}  // namespace

void keepColumnsFitted(QTableView* grid) { ensureFit(grid); }

void refitColumns(QTableView* grid) { ensureFit(grid)->refit(); }

int fittedWidth(const QTableView* grid, int column) {
    if (const ColumnFit* fit = fitOf(grid)) return fit->fitted(column);
    // Without a fit nothing is created; the present width answers.
    return grid->columnWidth(column);
}

int wantedWidth(const QTableView* grid, int column) {
    if (const ColumnFit* fit = fitOf(grid)) return fit->wanted(column);
    return grid->columnWidth(column);
}

void fillWithWidestColumn(QTableView* grid) { ensureFit(grid)->fill(); }

void whenColumnsWiden(QTableView* grid, QObject* receiver, std::function<void()> widened) {
    ensureFit(grid)->listen(receiver, std::move(widened));
}

// ---- boxes under columns

ColumnBoxes::ColumnBoxes(QTableView* grid, QWidget* strip)
    : QObject(strip), grid_(grid), port_(grid->viewport()), strip_(strip) {
    // Every change calls the one placing routine, which works from the grid's state at that
    // moment, so the order in which signals arrive does not matter.
    const auto again = [this] { place(); };
    for (QHeaderView* header : {grid->horizontalHeader(), grid->verticalHeader()})
        connect(header, &QHeaderView::geometriesChanged, this, again);
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, again);
    connect(grid->horizontalHeader(), &QHeaderView::sectionMoved, this, again);
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, again);
    connect(grid->horizontalScrollBar(), &QScrollBar::rangeChanged, this, again);
    // A column the header stretches over the grid's spare room changes its width without a
    // signal; the header paints it anew, and the boxes follow then.
    for (QObject* o : {static_cast<QObject*>(strip), static_cast<QObject*>(grid), static_cast<QObject*>(grid->viewport()),
                       static_cast<QObject*>(grid->horizontalHeader()->viewport())})
        o->installEventFilter(this);
}

// The box and its label become children of the strip. A negative column means the box belongs to
// no column and stands at the right end.
void ColumnBoxes::addBox(QWidget* box, int column, QWidget* label) {
    box->setParent(strip_);
    if (label) label->setParent(strip_);
    entries_.append({box, column, label, true});
    const QMargins m = strip_->contentsMargins();
    int tallest = 0;
    for (const Entry& e : std::as_const(entries_))
        if (e.box) tallest = std::max(tallest, e.box->sizeHint().height());
    // The fixed height follows the tallest box, counted over all of them, with the strip's margins
    // and 6 pixels of air.
    strip_->setFixedHeight(tallest + m.top() + m.bottom() + 6);
    place();
}

void ColumnBoxes::setCaption(QWidget* caption) {
    caption->setParent(strip_);
    caption_ = caption;
    place();
}

void ColumnBoxes::addNote(QWidget* note) {
    note->setParent(strip_);
    notes_.append(note);
    place();
}

// The wish is stored apart from visibility, so a box hidden because its column scrolled away comes
// back when the column does.
void ColumnBoxes::setWanted(QWidget* box, bool wanted) {
    for (Entry& e : entries_)
        if (e.box == box) e.wanted = wanted;
    place();
}

bool ColumnBoxes::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Paint:
        place();
        break;
    default:
        break;
    }
    // The events are only watched; the widgets still receive them.
    return false;
}

void ColumnBoxes::place() {
    // Positions are mapped through the common window, so nothing is placed until strip and grid
    // share one. The flag stops events raised by the placing from starting it again.
    if (placing_ || !grid_ || !port_ || strip_->window() != grid_->window()) return;
    placing_ = true;
    const QRect area = strip_->contentsRect();
    const QWidget* port = grid_->viewport();
    const QWidget* top = strip_->window();
    const int portLeft = strip_->mapFrom(top, port->mapTo(top, QPoint(0, 0))).x();
    // A box may reach into the strip's frame to stand under the whole of its column.
    const int spanLeft = std::max(0, portLeft);
    const int spanRight = std::min(strip_->width(), portLeft + port->width());  // past the last pixel
    const int spacing = 6;
    int height = 0;
    for (const Entry& e : std::as_const(entries_))
        if (e.box) height = std::max(height, e.box->sizeHint().height());
    const int y = area.top() + std::max(0, (area.height() - height) / 2);
    const int columns = grid_->model() ? grid_->model()->columnCount() : 0;

    // Tracks the left edge of whatever has been placed, as the caption and the notes get only the
    // room left of it.
    int leftmost = spanRight;
    int rightEnd = area.left() + area.width();
    const auto placeLabel = [&](const Entry& e, bool shown, int boxLeft) {
        if (!e.label) return;
        const int width = e.label->sizeHint().width();
        // A label stands left of its box and is hidden, not cut, where it would start before the
        // strip's contents.
        const int x = boxLeft - spacing - width;
        e.label->setGeometry(x, y, width, height);
        e.label->setVisible(shown && x >= area.left());
        if (shown && x >= area.left()) leftmost = std::min(leftmost, x);
    };
    // Boxes without a column, from the right end.
    for (auto it = entries_.crbegin(); it != entries_.crend(); ++it) {
        // Going backwards puts the box added last furthest right. With the end at 600 and widths
        // 80 and 60, the last box starts at 520 and the one before it at 454.
        if (!it->box || it->column >= 0) continue;
        const int width = it->box->sizeHint().width();
        // Taken even for a box that is not wanted, so the others do not shift when it comes and
        // goes.
        rightEnd -= width;
        it->box->setGeometry(rightEnd, y, width, height);
        it->box->setVisible(it->wanted);
        if (it->wanted) {
            leftmost = std::min(leftmost, rightEnd);
            placeLabel(*it, true, rightEnd);
            if (it->label) rightEnd = it->label->x();
        }
        rightEnd -= spacing;
    }
    for (const Entry& e : std::as_const(entries_)) {
        if (!e.box || e.column < 0) continue;
        bool shown = e.wanted && e.column < columns && !grid_->isColumnHidden(e.column);
        int left = 0;
        if (shown) {
            // Only a column wholly in sight has its box: a cut box would show a cut total.
            left = portLeft + grid_->columnViewportPosition(e.column);
            const int right = left + grid_->columnWidth(e.column);
            // With the visible span ending at 500, a column from 450 to 530 loses its box until it
            // is scrolled fully into view.
            shown = left >= spanLeft && right <= spanRight && right > left;
            if (shown) {
                e.box->setGeometry(left, y, right - left, height);
                leftmost = std::min(leftmost, left);
            }
        }
        e.box->setVisible(shown);
        placeLabel(e, shown, left);
    }
    int notesRight = leftmost - spacing;
    if (caption_) {
        const int width = caption_->sizeHint().width();
        // The caption sits against the leftmost box: with that at 200 and a caption 80 wide it
        // starts at 114, and the notes end at 108. Where room is short it starts at the strip's
        // left edge.
        const int x = std::max(area.left(), leftmost - spacing - width);
        caption_->setGeometry(x, y, width, height);
        notesRight = x - spacing;
    }
    int shownNotes = 0;
    for (const QPointer<QWidget>& n : std::as_const(notes_))
        if (n) ++shownNotes;
    // Notes still alive share the remaining room equally, so 108 pixels give two notes 54 each;
    // the test also keeps the division from a zero count.
    if (shownNotes > 0) {
        const int width = std::max(0, notesRight - area.left()) / shownNotes;
        int x = area.left();
        for (const QPointer<QWidget>& n : std::as_const(notes_)) {
            if (!n) continue;
            n->setGeometry(x, y, width, height);
            x += width;
        }
    }
    placing_ = false;
}

}  // namespace platform
