#pragma once
#include "db/DbError.h"
#include "db/Decimal.h"
#include "masters/EditorSupport.h"
#include "platform/MessageBox.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// Control makers and guards the inventory editors share.
namespace masters::inv {

inline const QString kCannotSave = QStringLiteral("Cannot Save");
inline const QString kCannotDelete = QStringLiteral("Cannot Delete");
inline const QString kDeleteConfirmation = QStringLiteral("Delete Confirmation");
inline const QString kClickAdd = QStringLiteral("Click on Add Button before adding record.");

inline QPushButton* button(const QString& caption, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

inline QLineEdit* box(const QString& name, QWidget* parent, int maxLength, bool locked = false) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    e->setReadOnly(locked);
    selectAllOnFocus(e);
    return e;
}

inline QListWidget* list(const QString& name, QWidget* parent) {
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    return l;
}

// Fills the list with each row's name keyed by its code; gives the row to show: the one whose code is
// `keep` (in any case), else the first, else -1 when there are none.
template <typename Rows, typename Name, typename Code>
int fillKeyedList(QListWidget* list, const Rows& rows, const QString& keep, Name name, Code code) {
    QVector<QPair<QString, QVariant>> entries;
    int at = rows.isEmpty() ? -1 : 0;
    for (int i = 0; i < rows.size(); ++i) {
        entries.push_back({name(rows[i]), code(rows[i])});
        if (!keep.isEmpty() && code(rows[i]).compare(keep, Qt::CaseInsensitive) == 0) at = i;
    }
    fillList(list, entries);
    return at;
}

inline QString shown(const db::Decimal& d) { return d.toString(2); }

// The box reads as a number (an empty box does not).
inline bool numeric(const QLineEdit* box, db::Decimal* out) {
    bool ok = false;
    const db::Decimal d = db::Decimal::fromString(box->text(), &ok);
    if (ok && out) *out = d;
    return ok && !box->text().trimmed().isEmpty();
}

inline bool confirmDelete(QWidget* parent, const QString& text) {
    return platform::askYesNo(parent, text, kDeleteConfirmation, platform::Icon::None, platform::Button::Yes);
}

// A database failure is said in a box titled as given; the window stays usable.
template <typename F>
void guarded(QWidget* parent, const QString& title, F&& f) {
    try {
        f();
    } catch (const db::DbError& e) {
        platform::inform(parent, e.message(), title);
    }
}

}  // namespace masters::inv
