#pragma once
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector>

#include <functional>

class QLineEdit;
class QListWidget;
class QModelIndex;
class QTimer;
class QWidget;

namespace documents {

class LineGrid;

// The names one instance gives its parts, as its window knows them.
struct PickListNames {
    QString list = QStringLiteral("AccCodeList");
    QString current = QStringLiteral("AccCodeTxt");
    QString timer = QStringLiteral("IListTimer");
};

// The class of accounts an account list shows and how it behaves in its window.
struct PickListParams {
    int level1Id = 0;        // the class the list shows; 0: every account
    int hideDelayMs = 200;   // 500 in the journal, opening balances, receipts and payments
    int rowThreshold = 6;    // grid form: rows from the top under which the list opens below
};

// Where and when a list shows: the hide delay, the visible grid rows under which
// it opens below its cell (over it from there on) and its height.
struct PickListShape {
    int hideDelayMs = 200;
    int rowThreshold = 6;
    int heightTwips = 3330;
};

// A code box owning the list: where the list opens, the window's fields the
// found row fills (by column of the shared list), the control after it (Enter
// goes there, or past it to the next control that takes input where it is a
// read-only box), and the window's follow-up once the box's text has been
// looked up.
struct PickBox {
    QLineEdit* box = nullptr;
    QRect place;  // in the window's coordinates; empty: right under the box
    QVector<QPair<QString, std::function<void(const QString&)>>> fills;
    QWidget* next = nullptr;
    std::function<void()> afterChange;
};

// One row as the list shows it: the code that goes into the owner and the text shown.
struct PickRow {
    QString key;
    QString text;
};

// The type-ahead choice of a row of some source (accounts of a class, items,
// parties), in the code cell of a line grid or in a code box of a header or a
// filter: the typed text filters the list, the arrows enter it, Enter, Tab or
// a double-click take the row, Esc leaves; the list hides once neither its
// owner nor itself has the focus, at the next tick of the hide timer.
// A source is a subclass reading its rows and putting a chosen one in a line.
class PickList : public QObject {
    Q_OBJECT
public:
    ~PickList() override;

    QListWidget* list() const { return list_; }
    QLineEdit* currentCode() const { return current_; }
    QTimer* hideTimer() const { return timer_; }
    bool isShown() const;

    // Narrows the list to the rows whose text holds the filter (literally,
    // without regard to case), over the rows read when the list last
    // opened; a failed read keeps what the list showed.
    void setFilter(const QString& text);

    void attachBox(const PickBox& box);

    // Grid form, as the grid calls them.
    void showForCell(const QModelIndex& index);
    void cellKeyReleased(const QString& text);
    bool enterList();
    void cellLeft();
    void hide();

signals:
    // The list was opened for a grid's cell, whether or not it showed already.
    void openedForCell();

protected:
    PickList(QWidget* window, PickListShape shape, const PickListNames& names);

    // Reads the rows for the filter (keeping the subclass's own copy of them);
    // throws db::DbError, leaving the kept rows as they were. The list reads
    // every row (an empty filter) and narrows them itself.
    virtual QVector<PickRow> readRows(const QString& filter) = 0;
    // The chosen row (its place among the rows read) into the grid's current line.
    virtual void acceptIntoGrid(int row) = 0;
    // A box's text has changed: the fields it fills follow the row it names.
    virtual void fillBox(const PickBox&) {}
    // Whether a code left in a box names a row; an unknown one is cleared.
    virtual bool knownCode(const QString&) const { return true; }
    // What of the text typed in the grid's cell narrows the list.
    virtual QString filterOf(const QString& typed) const { return typed; }

    // A list may serve several grids of one window: the one the focus was in
    // last, or whose cell opened it, is the grid it fills.
    void attachLineGrid(LineGrid* grid);
    // Where the list opens over one grid's cells, when it differs from the list's.
    void setGridShape(LineGrid* grid, const PickListShape& shape);
    LineGrid* grid() const;
    // -1 while the list serves a grid, else the index of the box it serves.
    int owner() const { return owner_; }
    // The chosen row (its index among the rows read) into the box it serves;
    // by default the row's code.
    virtual void acceptIntoBox(int box, int row);
    QLineEdit* boxAt(int index) const;
    bool holdsFocus() const { return focus_; }
    int ownerIndex() const { return owner_; }  // the box owning the list, in attaching order; -1: the grid
    int attachedBoxes() const { return int(boxes_.size()); }
    // Reads the whole source again (as at start, and whenever the list
    // opens for a box or its cell is left) and shows all of it.
    void reload();
    void setShape(const PickListShape& shape) { shape_ = shape; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusChanged(QWidget* old, QWidget* now);
    void timerTick();
    bool ownsFocus(QWidget* w) const;
    LineGrid* gridHolding(QWidget* w) const;
    PickListShape shapeFor(const LineGrid* grid) const;
    void acceptCurrent();  // copies the current row to the owner
    void boxTextChanged(int index);
    void boxLeft(const PickBox& box);
    void setCurrentRow(int row);
    void leaveToOwner();
    const PickBox* boxOf(QObject* o) const;

    QWidget* window_;
    PickListShape shape_;
    QListWidget* list_;
    QLineEdit* current_;
    QTimer* timer_;
    bool focus_ = false;
    QVector<QString> keys_;     // of the rows shown
    QVector<PickRow> source_;   // the rows read
    QVector<QString> folded_;   // their texts with the case folded, for narrowing
    QVector<int> shown_;        // the rows shown, by their place in source_
    bool sourceRead_ = false;
    QPointer<LineGrid> grid_;
    QVector<QPointer<LineGrid>> grids_;
    QVector<QPair<QPointer<LineGrid>, PickListShape>> gridShapes_;
    QVector<PickBox> boxes_;
    int owner_ = -1;  // the box owning the list, -1 for the grid
};

}  // namespace documents
