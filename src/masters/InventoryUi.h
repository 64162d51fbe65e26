#pragma once
#include "db/DbError.h"
#include "db/Decimal.h"
#include "db/Format.h"
#include "masters/EditorSupport.h"
#include "platform/MessageBox.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>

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

// A price, a cost or a re-order level as its box shows it: the decimals it holds, two at
// least, up to four ("151.3333", "5.00"), as every quantity and rate of the program shows.
inline QString shown(const db::Decimal& d) { return db::formatPlainQuantity(d); }
// A tax rate as its box shows it: as a rate, the decimals it holds, two at least, up to four
// ("16.125", "18.00").
inline QString shownTaxRate(const db::Decimal& d) { return db::formatPlainQuantity(d); }

// The most decimals a number box of the inventory editors takes, as many as a value holds.
constexpr int kBoxPlaces = db::Decimal::kPlaces;

// The box reads as a number (an empty box does not).
inline bool numeric(const QLineEdit* box, db::Decimal* out) {
    bool ok = false;
    const db::Decimal d = db::Decimal::fromString(box->text(), &ok);
    if (ok && out) *out = d;
    return ok && !box->text().trimmed().isEmpty();
}

// As numeric(), but a box that still shows the stored value as it was put there gives that
// value itself, so a save leaves alone what the user did not change.
inline bool numericOrKept(const QLineEdit* box, const QString& shownStored, const db::Decimal& stored,
                          db::Decimal* out) {
    if (box->text() == shownStored) {
        if (out) *out = stored;
        return true;
    }
    return numeric(box, out);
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

// A panel's Add, Save, Cancel and Delete buttons, named AddBttn<suffix> and so on.
struct PanelButtons {
    QPushButton *add, *save, *cancel, *del;
};
inline PanelButtons panelButtons(QWidget* parent, const QString& suffix) {
    return {button(QStringLiteral("Add"), QStringLiteral("AddBttn") + suffix, parent),
            button(QStringLiteral("Save"), QStringLiteral("SaveBttn") + suffix, parent),
            button(QStringLiteral("Cancel"), QStringLiteral("CancelBttn") + suffix, parent),
            button(QStringLiteral("Delete"), QStringLiteral("DelBttn") + suffix, parent)};
}

// A panel: its list on the left, its boxes on the right over its row of buttons.
inline void layOutPanel(QGroupBox* frame, QListWidget* list, QFormLayout* form, const QList<QPushButton*>& buttons) {
    auto* grid = new QGridLayout(frame);
    auto* row = new QHBoxLayout;
    for (QPushButton* b : buttons) row->addWidget(b);
    grid->addWidget(list, 0, 0, 2, 1);
    grid->addLayout(form, 0, 1);
    grid->addLayout(row, 1, 1);
}

// A pair of options side by side in their own frame, named <prefix>_0 and <prefix>_1.
inline QWidget* optionPair(QWidget* parent, const QString& prefix, const QString& first, const QString& second,
                           QVector<QRadioButton*>& out) {
    auto* frame = new QWidget(parent);
    auto* l = new QHBoxLayout(frame);
    for (const QString& caption : {first, second}) {
        auto* r = new QRadioButton(caption, frame);
        r->setObjectName(prefix + QStringLiteral("_%1").arg(out.size()));
        out << r;
        l->addWidget(r);
    }
    return frame;
}

// The unit after a tax rate: "%" for a percentage, "/ <unit>" for an amount per unit.
inline QString rateUnitText(bool perUnit, const QString& unit) {
    return perUnit ? QStringLiteral("/ ") + unit : QStringLiteral("%");
}

// The line under the panels naming their keys.
inline QLabel* keysHint(QWidget* parent) {
    auto* l = new QLabel(
        QStringLiteral("Press:  Ctrl+N to add new account, Ctrl+S to save changes and ESC to cancel changes"), parent);
    l->setObjectName(QStringLiteral("SCFrame"));
    return l;
}

// The item panel's Delete, worded for "item" or "service": refused while the row
// has stock lines, else asked; remove() deletes and reloads on Yes (refused in the
// word's terms when the row was saved or deleted elsewhere since it was read).
void deleteItemOnConfirm(QWidget* window, const QSqlDatabase& db, const QString& code, const QString& name,
                         const QString& word, const std::function<void()>& remove);

}  // namespace masters::inv
