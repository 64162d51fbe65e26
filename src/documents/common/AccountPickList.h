#pragma once
#include "documents/common/AccountSource.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QVector>

#include <functional>

class QLineEdit;
class QListWidget;
class QModelIndex;
class QTimer;
class QWidget;

namespace documents {

class JournalGrid;

// The names one instance gives its parts, as its window knows them.
struct PickListNames {
    QString list = QStringLiteral("AccCodeList");
    QString current = QStringLiteral("AccCodeTxt");
    QString timer = QStringLiteral("IListTimer");
};

struct PickListParams {
    int level1Id = 0;        // the class the list shows; 0: every account
    int hideDelayMs = 200;   // 500 in the journal, opening balances, receipts and payments
    int rowThreshold = 6;    // grid form: rows from the top under which the list opens below
};

// A code box owning the list: where the list opens, the window's fields the
// found account fills (by AccLevel3 column), the control after it, and the
// window's follow-up once the box's text has been looked up.
struct PickBox {
    QLineEdit* box = nullptr;
    QRect place;  // in the window's coordinates; empty: right under the box
    QVector<QPair<QString, std::function<void(const QString&)>>> fills;
    QWidget* next = nullptr;
    std::function<void()> afterChange;
};

// The type-ahead choice of an account, in the "Account Code" cell of a
// journal grid or in a code box of a header or a filter: the typed text
// filters the list, the arrows enter it, Enter, Tab or a double-click take
// the account, Esc leaves; the list hides once neither its owner nor itself
// has the focus, at the next tick of the hide timer.
class AccountPickList : public QObject {
    Q_OBJECT
public:
    AccountPickList(QWidget* window, PickListParams params, PickListNames names = {});
    ~AccountPickList() override;

    QListWidget* list() const { return list_; }
    QLineEdit* currentCode() const { return current_; }
    QTimer* hideTimer() const { return timer_; }
    qint16 focusFlag() const { return focusFlag_; }
    bool isShown() const;
    const QVector<AccountChoice>& rows() const { return rows_; }

    // Re-reads the source: the class's accounts whose text holds the filter.
    void setFilter(const QString& text);

    void attachGrid(JournalGrid* grid);
    void attachBox(const PickBox& box);

    // Grid form, as the grid calls them.
    void showForCell(const QModelIndex& index);
    void cellKeyReleased(const QString& text);
    bool enterList();
    void cellLeft();
    void hide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusChanged(QWidget* old, QWidget* now);
    void timerTick();
    bool ownsFocus(QWidget* w) const;
    void acceptCurrent();  // copies the current row to the owner
    void boxTextChanged(const PickBox& box);
    void boxLeft(const PickBox& box);
    void setCurrentRow(int row);
    const PickBox* boxOf(QObject* o) const;

    QWidget* window_;
    PickListParams params_;
    QListWidget* list_;
    QLineEdit* current_;
    QTimer* timer_;
    qint16 focusFlag_ = 0;
    QVector<AccountChoice> rows_;
    QString filter_;
    QPointer<JournalGrid> grid_;
    QVector<PickBox> boxes_;
    int owner_ = -1;  // the box owning the list, -1 for the grid
};

}  // namespace documents
