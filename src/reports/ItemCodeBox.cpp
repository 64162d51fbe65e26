/*
 * Ties a code box and a read-only name box into one item picker. Typing offers matches from a list
 * read once at construction, and each change of the code makes lookUp refill the name from the
 * login state's InvListRst. The name box doubles as the result: chosen() looks only at whether it
 * holds text. The event filter sits on both the code box and the completer's popup, because the
 * keys go to the popup while it is shown.
 */
#include "reports/ItemCodeBox.h"

#include "db/Recordset.h"
#include "platform/WindowLayout.h"
#include "reports/StockReports.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>

namespace reports {

// The model and the completer are children of this object; the two line edits are only borrowed
// and must live as long as it is in use.
ItemCodeBox::ItemCodeBox(QLineEdit* code, QLineEdit* name, const QSqlDatabase& db, QObject* parent, bool services,
                         const QString& listName)
    : QObject(parent), code_(code), name_(name) {
    name_->setReadOnly(true);
    code_->setMaxLength(25);
    auto* model = new QStandardItemModel(this);
    try {
        const platform::ReportRows items = stockItemList(db, services);
        for (int i = 0; i < items.rowCount(); ++i) {
            // With A100 and Bolt in the first two columns the entry reads "A100  (Bolt)". The code
            // alone goes into UserRole, which is what ends up in the box.
            auto* row = new QStandardItem(items.value(i, 0).toString() + QStringLiteral("  (") +
                                          items.value(i, 1).toString() + QLatin1Char(')'));
            row->setData(items.value(i, 0), Qt::UserRole);
            model->appendRow(row);
        }
    } catch (...) {
        // Without a list the code can still be typed.
    }
    auto* completer = new QCompleter(model, this);
    completer->setObjectName(listName);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    // Matches anywhere in the shown text, so a part of the bracketed text finds an entry as well
    // as the start of the code.
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionRole(Qt::DisplayRole);
    code_->setCompleter(completer);
    connect(completer, qOverload<const QModelIndex&>(&QCompleter::activated), this, [this](const QModelIndex& at) {
        const QString picked = at.data(Qt::UserRole).toString();
        // The completer writes the shown text first; the box keeps the code.
        QMetaObject::invokeMethod(code_, [this, picked] { code_->setText(picked); }, Qt::QueuedConnection);
        // Set at once too, so that textChanged runs lookUp and the name is filled without waiting
        // for the queued call.
        code_->setText(picked);
    });
    code_->installEventFilter(this);
    // While the list is down the keys go to it; this filter sees them before the list does.
    completer->popup()->installEventFilter(this);
    connect(code_, &QLineEdit::textChanged, this, &ItemCodeBox::lookUp);
    // Leaving the box clears a code that is not in the list. With the list absent or empty nothing
    // can be checked, and the typed code stays.
    connect(code_, &QLineEdit::editingFinished, this, [this] {
        if (!code_->text().isEmpty() && !session::findItem(code_->text().trimmed()) &&
            session::loginState().InvListRst && !session::loginState().InvListRst->isEmpty())
            code_->clear();
    });
}

bool ItemCodeBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    QAbstractItemView* popup = code_->completer() ? code_->completer()->popup() : nullptr;
    const bool listShown = popup && popup->isVisible();
    if (popup && watched == popup && enter) {
        // One Enter takes the entry the arrows chose (none: the code as typed), closes the list and moves on.
        const QModelIndex at = popup->currentIndex();
        // A current index may exist without being highlighted, so the entry must also be selected
        // to count as chosen.
        const bool chosen = at.isValid() && popup->selectionModel()->isSelected(at);
        popup->hide();
        if (chosen) code_->setText(at.data(Qt::UserRole).toString());
        platform::focusOnwardFrom(name_);
        return true;
    }
    if (watched == code_) {
        // While the list is shown Escape passes through and closes it; only an Escape without the
        // list empties the code.
        if (key == Qt::Key_Escape && !listShown) {
            code_->clear();
            return true;
        }
        if (enter) {
            if (listShown) popup->hide();
            platform::focusOnwardFrom(name_);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Without a loaded InvListRst lookUp leaves the name alone, so a typed code by itself does not
// count as chosen.
bool ItemCodeBox::chosen() const { return !name_->text().isEmpty(); }

void ItemCodeBox::lookUp() {
    const session::LoginState& s = session::loginState();
    if (!s.InvListRst || s.InvListRst->isEmpty()) return;
    const QString code = code_->text().trimmed();
    // findItem has to come first: the name is then read from the record at which InvListRst
    // stands.
    if (!code.isEmpty() && session::findItem(code))
        name_->setText(s.InvListRst->value(QStringLiteral("ItemName")).toString());
    else
        name_->clear();
}

}  // namespace reports
