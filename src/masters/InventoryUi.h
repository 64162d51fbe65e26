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
