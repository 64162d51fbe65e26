/*
 * Gives the master editors their shared behaviour: keys caught ahead of the controls, lists and
 * pickers filled without stray signals, and the checked steps of saving and deleting a row. Lists
 * and pickers tie each entry to a key, and selection goes by that key rather than by position. The
 * save and delete helpers first refuse what cannot go on, then run the database call inside
 * writeRefusing, which turns its database errors into messages. Message boxes run an event loop,
 * so code that touches a widget after one holds it through a QPointer.
 */
#include "masters/EditorSupport.h"

#include "platform/DateBox.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace masters {

// The filter sits on the application, so it sees a key before the focused control does, but also
// the keys of other windows, which eventFilter has to sort out. As a child of the window it is
// destroyed, and so unhooked, with it.
KeyPreview::KeyPreview(QWidget* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
}

void KeyPreview::bind(int key, Qt::KeyboardModifiers modifiers, std::function<bool()> when,
                      std::function<void()> action) {
    bindings_.append({key, modifiers, std::move(when), std::move(action)});
}

// Qt sends ShortcutOverride before a key press that might be a shortcut, so one stroke can pass
// here twice. The condition is asked both times, but the action runs on the press only.
bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // Keys typed in another window, a dialog opened over this one included, are left alone.
    if (!w || w->window() != window_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Other modifier bits, such as the keypad one, are dropped, or a bound key pressed on the
    // keypad would not match.
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    for (const Binding& b : bindings_) {
        if (key->key() != b.key || mods != b.modifiers) continue;
        // The first binding for a key decides: when its condition fails, later bindings of the
        // same key are not tried and the control gets the key.
        if (!b.when()) return false;
        if (event->type() == QEvent::ShortcutOverride) {
            // Claim the key so no shortcut takes it; the press that follows runs the action.
            event->accept();
            return true;
        }
        b.action();
        return true;
    }
    return false;
}

EditorDialog::EditorDialog(QWidget* parent) : QDialog(parent) {
    // The close keys of a child window's menu, wherever the focus is in the editor.
    auto* closing = new QShortcut(QKeySequence::Close, this);
    // The shortcut works while the focus is on any control of this window, but not in other
    // windows.
    closing->setContext(Qt::WindowShortcut);
    connect(closing, &QShortcut::activated, this, &QWidget::close);
    platform::readsNoDates(closing);
}

void EditorDialog::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject the dialog on a plain Esc. Accepting the event also stops it from
    // travelling on to a parent. Esc with a modifier still takes the base path.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (isEnabled()) emit clicked();
}

// QPlainTextEdit has no length limit of its own, so the text is cut back after each change. With a
// maximum of 10, pasting up to 12 characters keeps the first 10, and a cursor at 12 lands on 10.
MemoBox::MemoBox(int maxLength, QWidget* parent) : QPlainTextEdit(parent), max_(maxLength) {
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // Setting the text below emits textChanged again; the flag makes that inner call return at
        // once.
        if (trimming_ || toPlainText().size() <= max_) return;
        trimming_ = true;
        QTextCursor c = textCursor();
        const int at = c.position();
        setPlainText(toPlainText().left(max_));
        // Replacing the text moved the cursor to the start, so the remembered position is put
        // back, held within the shortened text.
        c = textCursor();
        c.setPosition(qMin(at, max_));
        setTextCursor(c);
        trimming_ = false;
    });
}

namespace {
// One filter serves line edits, memo boxes and editable combo boxes; for any other widget nothing
// is selected.
class SelectAllFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            // The selection happens a turn of the event loop later, by which time the box may have
            // been deleted; the pointer is then null and all three casts fail.
            QPointer<QObject> target(watched);
            // After the focus has settled, or a mouse press would undo the selection.
            QTimer::singleShot(0, this, [target] {
                if (auto* e = qobject_cast<QLineEdit*>(target.data())) e->selectAll();
                else if (auto* m = qobject_cast<QPlainTextEdit*>(target.data())) m->selectAll();
                else if (auto* c = qobject_cast<QComboBox*>(target.data()))
                    if (c->lineEdit()) c->lineEdit()->selectAll();
            });
        }
        // The focus event itself is never swallowed, so the box handles it as usual.
        return false;
    }
};
}  // namespace

void selectAllOnFocus(QWidget* box) { box->installEventFilter(new SelectAllFilter(box)); }

void fillList(QListWidget* list, const QVector<QPair<QString, QVariant>>& entries) {
    // Handlers of the list's selection do not run while it is emptied and refilled; the caller
    // picks the current row afterwards.
    const QSignalBlocker block(list);
    list->clear();
    for (const auto& [text, key] : entries) {
        auto* item = new QListWidgetItem(text, list);
        item->setData(Qt::UserRole, key);
    }
}

// The first entry with an equal key wins, and with no match the list is left without a current
// row. Signals are blocked, so the caller must show the matching record itself.
bool selectByKey(QListWidget* list, const QVariant& key) {
    const QSignalBlocker block(list);
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole) == key) {
            list->setCurrentRow(i);
            return true;
        }
    list->setCurrentRow(-1);
    return false;
}

// An invalid QVariant means that no entry is current, which fillPicker and selectPickerKey in turn
// read as no selection.
QVariant keyOfCurrent(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    return item ? item->data(Qt::UserRole) : QVariant();
}

namespace {

// The order counts as well as the texts and keys: the same entries in another order make the
// picker refill.
bool pickerHolds(const QComboBox* combo, const QVector<QPair<QString, QVariant>>& entries) {
    if (combo->count() != entries.size()) return false;
    for (int i = 0; i < entries.size(); ++i)
        if (combo->itemText(i) != entries[i].first || combo->itemData(i) != entries[i].second) return false;
    return true;
}

class RefreshOnFocus : public QObject {
public:
    RefreshOnFocus(QComboBox* picker, std::function<void()> refresh)
        : QObject(picker), refresh_(std::move(refresh)) {
        picker->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Popup focus is left out because a refill at that moment could disturb the entry just
        // chosen in the open list.
        if (event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            refresh_();
        return false;
    }

private:
    std::function<void()> refresh_;
};

}  // namespace

void fillPicker(QComboBox* combo, const QVector<QPair<QString, QVariant>>& entries, const QVariant& keep) {
    const QSignalBlocker block(combo);
    if (!pickerHolds(combo, entries)) {
        combo->clear();
        for (const auto& [text, key] : entries) combo->addItem(text, key);
    }
    // An invalid key is handled apart from the search, since it could match an entry that carries
    // no data. findData itself gives -1 for a key that is not there.
    combo->setCurrentIndex(keep.isValid() ? combo->findData(keep) : -1);
}

void fillTextPicker(QComboBox* combo, const QStringList& entries) {
    QVector<QPair<QString, QVariant>> keyless;
    // Entries added by addItems carry no data, so they are compared against invalid keys.
    for (const QString& e : entries) keyless.append({e, QVariant()});
    if (pickerHolds(combo, keyless)) return;
    // Taken before clear(), which empties the edit field too. The text goes back last, after the
    // index is set to -1, and may be one that is not among the entries.
    const QString shown = combo->currentText();
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(entries);
    combo->setCurrentIndex(-1);
    combo->setEditText(shown);
}

void refreshOnFocus(QComboBox* picker, std::function<void()> refresh) {
    // The filter makes itself a child of the picker, which then owns and deletes it.
    new RefreshOnFocus(picker, std::move(refresh));
}

// Unlike fillPicker this leaves signals on, so handlers of the picker's index run when the index
// changes.
bool selectPickerKey(QComboBox* combo, const QVariant& key) {
    const int i = key.isValid() ? combo->findData(key) : -1;
    combo->setCurrentIndex(i);
    return i >= 0;
}

// The first list whose table matches the lost row words the refusal. The order is message, reading
// the list again, then focus, so that the user returns to a picker without the deleted entry.
void refuseChosenGone(QWidget* window, const db::ChosenRowGone& gone, const platform::StaleRowWords& words,
                      const QVector<ChosenList>& lists) {
    for (const ChosenList& list : lists) {
        if (list.table.compare(gone.row().table, Qt::CaseInsensitive) != 0) continue;
        // Window and focus control are watched separately, as either may be gone once the message
        // box closes or the list has been read again.
        const QPointer<QWidget> alive(window), target(list.focus);
        platform::refuseChosenGone(window, list.chosen, words, list.chooseAgain);
        if (!alive) return;
        if (list.readAgain) reportDbErrors(window, window->windowTitle(), list.readAgain);
        if (target && target->isEnabled()) target->setFocus();
        return;
    }
    // A list the window does not word: the row is still refused, said plainly.
    refuse(window, gone.message(), words.title);
}

void refuse(QWidget* parent, const QString& text, const QString& title, QWidget* focus) {
    const QPointer<QWidget> target(focus);  // gone when the window closed while the box was open
    platform::inform(parent, text, title);
    if (target && target->isEnabled()) target->setFocus();
}

QPushButton* panelButton(const QString& caption, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QHBoxLayout* panelButtons(QWidget* parent, QPushButton*& add, QPushButton*& save, QPushButton*& cancel,
                          QPushButton*& del, const QString& suffix) {
    add = panelButton(QStringLiteral("New"), QStringLiteral("AddBttn") + suffix, parent);
    save = panelButton(QStringLiteral("Save"), QStringLiteral("SaveBttn") + suffix, parent);
    cancel = panelButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn") + suffix, parent);
    del = panelButton(QStringLiteral("Delete"), QStringLiteral("DelBttn") + suffix, parent);
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {add, save, cancel, del}) row->addWidget(b);
    return row;
}

QLabel* headingLabel(const QString& text, QWidget* parent) {
    auto* h = new QLabel(text, parent);
    h->setObjectName(QStringLiteral("Heading"));
    QFont f = h->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    h->setFont(f);
    h->setAlignment(Qt::AlignHCenter);
    return h;
}

// The flag tells a typed 0 from no number at all: "0" gives 0, while an empty box or "12a" gives
// none.
std::optional<qlonglong> codeIn(const QLineEdit* box) {
    bool ok = false;
    const qlonglong v = box->text().toLongLong(&ok);
    return ok ? std::optional<qlonglong>(v) : std::nullopt;
}

bool hasCurrentRow(const db::Recordset& rs) { return !rs.bof() && !rs.eof(); }

db::RowRead shownRead(const db::Recordset& rs) {
    return hasCurrentRow(rs) ? db::RowRead::of(rs, rs.columnNames()) : db::RowRead();
}

// Leaves the recordset and the list on the same row. With codes 3, 5 and 7, keeping 7 lands on 7;
// keeping 9, or nothing, lands on 3. With no rows the list is just emptied.
void showRecords(db::Recordset& rs, QListWidget* list, const QString& textColumn, const QString& keyColumn,
                 std::optional<qlonglong> keep) {
    QVector<QPair<QString, QVariant>> entries;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) entries.append({rs.text(textColumn), rs.integer(keyColumn)});
    fillList(list, entries);
    bool kept = false;
    if (keep && !rs.isEmpty()) {
        // The loop above left the recordset past its last row, so the search starts again from the
        // first.
        rs.moveFirst();
        kept = rs.find(keyColumn, *keep);
    }
    if (!kept && !rs.isEmpty()) rs.moveFirst();
    if (hasCurrentRow(rs)) selectByKey(list, rs.integer(keyColumn));
}

QVector<qlonglong> codesIn(const db::Recordset& rs, const QString& column) {
    QVector<qlonglong> codes;
    // The walk uses a clone so that the caller's current row does not move.
    db::Recordset all = rs.clone();
    for (all.moveFirst(); !all.eof(); all.moveNext()) codes.append(all.integer(column));
    return codes;
}

// The refusal check, the question and the removal all run inside writeRefusing, so a database
// error in the check or in the reload after the delete is shown like one in the delete itself.
void deleteOnConfirm(QWidget* window, const std::function<std::optional<Refusal>()>& refusal,
                     const QString& question, const std::function<void()>& remove,
                     const platform::StaleRowWords& stale) {
    writeRefusing(window, stale, nullptr, [&] {
        if (const std::optional<Refusal> r = refusal()) return refuse(window, r->text, r->title);
        if (!platform::askYesNo(window, question, QStringLiteral("Delete Confirmation"), platform::Icon::None))
            return;
        remove();
    });
}

// The checks run from the most basic on, and the first to fail is the one shown. A missing code is
// reported as no code being left, before the name is looked at.
bool saveSubTypeRow(QWidget* window, const QSqlDatabase& db, bool adding, bool hasRows,
                    std::optional<qlonglong> code, const db::RowRead& read, QLineEdit* nameBox, qlonglong mainType,
                    const SubTypeSaveTexts& texts) {
    const QString cannotSave = QStringLiteral("Cannot Save");
    if (!hasRows && !adding) {
        refuse(window, texts.clickAdd, cannotSave, nameBox);
        return false;
    }
    if (!code) {
        refuse(window, texts.full, cannotSave, nameBox);
        return false;
    }
    const QString name = nameBox->text();
    if (name.isEmpty()) {
        refuse(window, QStringLiteral("Enter sub account type to save."), cannotSave, nameBox);
        return false;
    }
    const platform::StaleRowWords words =
        cancelReadsAgain(QStringLiteral("This sub account type"), QStringLiteral("sub account types"));
    // A new row needs its main type as well; a rename passes the row as read, against which a
    // change made elsewhere can be noticed.
    return writeRefusing(window, words, nameBox, [&] {
        if (adding) addSubType(db, {*code, name, mainType});
        else renameSubType(db, *code, name, read);
    });
}

bool deleteSubTypeRow(QWidget* window, const QSqlDatabase& db, bool hasRows, std::optional<qlonglong> code,
                      const db::RowRead& read, const std::function<void()>& reload,
                      const QString& hasAccountsText) {
    if (!hasRows || !code) {
        refuse(window, QStringLiteral("There is no sub account type to be deleted."),
               QStringLiteral("No Sub Account Type"));
        return false;
    }
    deleteOnConfirm(
        window,
        [&]() -> std::optional<Refusal> {
            const DeleteBlock block = subTypeDeleteBlock(db, *code);
            // Without a special text this case falls through to the wording shared with the
            // account editor.
            if (block == DeleteBlock::HasAccounts && !hasAccountsText.isEmpty())
                return Refusal{hasAccountsText, QStringLiteral("Cannot Delete")};
            if (block == DeleteBlock::None) return std::nullopt;
            return accountEditorDeleteRefusal(block);
        },
        QStringLiteral("Are you sure, you want to delete this selected sub account type?"),
        [&] {
            // The reload is reached only when the delete did not throw, so a failed delete leaves
            // the panel as it was.
            deleteSubType(db, *code, read);
            reload();
        },
        cancelReadsAgain(QStringLiteral("This sub account type"), QStringLiteral("sub account types"), true));
    // True says that there was a row to act on, not that it was deleted: a refusal or a No ends
    // here too.
    return true;
}

// At most one refusal is shown, for the first condition that fails. A default account is refused
// last, once there is a code and a name.
bool accountSaveAllowed(QWidget* window, bool adding, bool hasRows, std::optional<qlonglong> code,
                        QLineEdit* nameBox, bool isDefault, const AccountSaveTexts& texts) {
    const QString cannotSave = QStringLiteral("Cannot Save");
    if (!hasRows && !adding) refuse(window, texts.clickAdd, cannotSave);
    else if (!code) refuse(window, texts.full, cannotSave, nameBox);
    else if (nameBox->text().isEmpty()) refuse(window, texts.noName, cannotSave, nameBox);
    else if (isDefault)
        refuse(window, QStringLiteral("This is a default account. You cannot edit it."), cannotSave, nameBox);
    else return true;
    return false;
}

void takeAccountTexts(AccountRow& row, const std::function<QString(int)>& textOf) {
    // The order here is the meaning of the index: 0 is the contact, 4 the account number, 11 the
    // ntn. Moving an entry would put one box's text into another's field.
    QString* texts[] = {&row.contact, &row.address, &row.branch, &row.accountTitle, &row.accountNo,
                        &row.phone,   &row.mobile,  &row.fax,    &row.email,        &row.website,
                        &row.salesTaxRegnNo, &row.ntn};
    for (int i = 0; i < 12; ++i) *texts[i] = textOf(i);
}

bool writeAccountRow(QWidget* window, const QSqlDatabase& db, bool adding, AccountRow row, QLineEdit* nameBox,
                     const QString& word, const QVector<ChosenList>& lists, const QStringList& written) {
    // The row is a copy, so this does not reach the caller's own.
    row.isDefault = false;
    const platform::StaleRowWords words = cancelReadsAgain(QStringLiteral("This ") + word, word + QStringLiteral("s"));
    return writeRefusing(
        window, words, nameBox,
        [&] {
            if (adding) addAccount(db, row);
            else updateAccount(db, row, written);
        },
        lists);
}

bool deleteAccountRow(QWidget* window, const QSqlDatabase& db, const db::Recordset& rs, const QString& word,
                      const QString& titleWord, const std::function<void()>& reload) {
    if (rs.isEmpty() || !hasCurrentRow(rs)) {
        refuse(window, QStringLiteral("There is no ") + word + QStringLiteral(" to be deleted."),
               QStringLiteral("No ") + titleWord + QStringLiteral(" Found"));
        return false;
    }
    // Code, name and read are taken before the question, so the delete concerns the row the user
    // was asked about even if the recordset moves meanwhile.
    const qlonglong code = rs.integer(QStringLiteral("AccCode"));
    const QString name = rs.text(QStringLiteral("AccName"));
    const db::RowRead read = shownRead(rs);
    deleteOnConfirm(
        window,
        [&]() -> std::optional<Refusal> {
            // The block is looked up when Delete is pressed, ahead of the question, so the user is
            // not asked about an account that cannot go.
            const DeleteBlock block = accountDeleteBlock(db, code);
            if (block == DeleteBlock::None) return std::nullopt;
            return accountEditorDeleteRefusal(block, name);
        },
        QStringLiteral("Are you sure, you want to delete this selected ") + word + QStringLiteral(", ") + name +
            QStringLiteral("?"),
        [&] {
            deleteAccount(db, code, read);
            reload();
        },
        cancelReadsAgain(QStringLiteral("This ") + word, word + QStringLiteral("s"), true));
    return true;
}

// The conditions are asked at each key press, not fixed here. Several panels of a window can
// therefore bind the same keys: a disabled panel's preview lets the key pass to the next one. With
// no panel enabled, Esc ends in EditorDialog, which ignores it.
void bindAccountPanelKeys(QWidget* window, QWidget* panel, QPushButton* addButton, std::function<void()> add,
                          std::function<void()> save, std::function<void()> cancel) {
    auto* keys = new KeyPreview(window);
    auto panelOn = [panel] { return panel->isEnabled(); };
    keys->bind(Qt::Key_N, Qt::ControlModifier, [=] { return panelOn() && addButton->isEnabled(); }, std::move(add));
    keys->bind(Qt::Key_S, Qt::ControlModifier, panelOn, std::move(save));
    keys->bind(Qt::Key_Escape, Qt::NoModifier, panelOn, std::move(cancel));
}

}  // namespace masters
