#pragma once
#include "db/DbError.h"
#include "db/Recordset.h"
#include "db/RowWriter.h"
#include "masters/Chart.h"
#include "platform/MessageBox.h"
#include "platform/StaleRowRefusal.h"

#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class QListWidget;
class QComboBox;
class QHBoxLayout;

// Small pieces the master editors share.
namespace masters {

// Keys a window sees before its controls do: each binding runs its action
// and swallows the key while its condition holds; otherwise the key goes on
// to the control as usual.
class KeyPreview : public QObject {
public:
    explicit KeyPreview(QWidget* window);
    void bind(int key, Qt::KeyboardModifiers modifiers, std::function<bool()> when,
              std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::function<bool()> when;
        std::function<void()> action;
    };
    QWidget* window_;
    QVector<Binding> bindings_;
};

// The editors are modal dialogs that Esc does not close: the key belongs to
// the panels' Cancel. Ctrl+W closes them, as it closes every child window.
class EditorDialog : public QDialog {
public:
    explicit EditorDialog(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A label that acts on a click.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A several-line box that holds at most maxLength characters.
class MemoBox : public QPlainTextEdit {
public:
    explicit MemoBox(int maxLength, QWidget* parent = nullptr);
    QString text() const { return toPlainText(); }
    void setText(const QString& t) { setPlainText(t); }
    int maxLength() const { return max_; }

private:
    int max_;
    bool trimming_ = false;
};

// The box selects its whole text whenever it gets the focus.
void selectAllOnFocus(QWidget* box);

// A list entry per (text, key); selection follows the key.
void fillList(QListWidget* list, const QVector<QPair<QString, QVariant>>& entries);
bool selectByKey(QListWidget* list, const QVariant& key);
QVariant keyOfCurrent(const QListWidget* list);

// Drop-down entries per (text, key), keeping the entry with the given key
// shown (none when no entry has it). A list read again with the same entries
// is left as it stands, so an entry being chosen in its open list stays the one
// chosen.
void fillPicker(QComboBox* combo, const QVector<QPair<QString, QVariant>>& entries, const QVariant& keep);
bool selectPickerKey(QComboBox* combo, const QVariant& key);
// The entries of a picker the user may also type into, keeping the text it
// shows (typed or chosen) and, with the same entries, the list as it stands.
void fillTextPicker(QComboBox* combo, const QStringList& entries);

// The picker reads its list again (refresh) each time it takes the focus, so
// that entries added meanwhile, behind a ".." button or at another
// workstation, can be chosen at once. The focus coming back to it as its own
// open list closes (or any other popup over the window) is no arrival: its
// list is not read then, so the entry chosen in the list, by keys or by the
// pointer, is the entry the picker shows.
void refreshOnFocus(QComboBox* picker, std::function<void()> refresh);

// Shows a refusal and moves the focus to the given control (none: unchanged).
void refuse(QWidget* parent, const QString& text, const QString& title, QWidget* focus = nullptr);

// Runs f; a database failure is shown under the title. False when f failed.
template <typename F>
bool reportDbErrors(QWidget* parent, const QString& title, F&& f) {
    try {
        f();
        return true;
    } catch (const db::DbError& e) {
        platform::inform(parent, e.message(), title);
        return false;
    }
}

using platform::cancelReadsAgain;

// A list of an editor that names a row of another table (a customer's sub region, an item's
// brand): what the window says when the row chosen there was deleted elsewhere after the list was
// read, the control the focus then goes to, and how the window reads that list again.
struct ChosenList {
    QString table;        // of the row chosen
    QString chosen;       // "The sub region chosen"
    QString chooseAgain;  // "Select correct sub region name."
    QWidget* focus = nullptr;
    std::function<void()> readAgain;
};

// The refusal of a save whose chosen row is gone (db::ChosenRowGone), in the words of the list it
// was chosen from, the list then read again and the focus on it.
void refuseChosenGone(QWidget* window, const db::ChosenRowGone& gone, const platform::StaleRowWords& words,
                      const QVector<ChosenList>& lists);

// Runs an editor's write of a row: a row saved or deleted meanwhile elsewhere is refused in the
// words given, a row chosen from one of `lists` and deleted meanwhile in that list's words, any
// other failure said under their title, the focus then going to `focus`. False when nothing was
// written.
template <typename F>
bool writeRefusing(QWidget* window, const platform::StaleRowWords& words, QWidget* focus, F&& write,
                   const QVector<ChosenList>& lists = {}) {
    try {
        write();
        return true;
    } catch (const db::StaleRow& e) {
        platform::refuseStaleRow(window, e, words);
    } catch (const db::ChosenRowGone& e) {
        refuseChosenGone(window, e, words, lists);
    } catch (const db::DbError& e) {
        refuse(window, e.message(), words.title, focus);
    }
    return false;
}

// A panel button; Enter in a box never presses it.
QPushButton* panelButton(const QString& caption, const QString& name, QWidget* parent);

// A panel's "New", "Save", "Cancel" and "Delete" buttons, named AddBttn,
// SaveBttn, CancelBttn and DelBttn followed by `suffix`, and a row holding
// them in that order.
QHBoxLayout* panelButtons(QWidget* parent, QPushButton*& add, QPushButton*& save, QPushButton*& cancel,
                          QPushButton*& del, const QString& suffix = {});

// The bold, centred title over an editor's panels.
QLabel* headingLabel(const QString& text, QWidget* parent);

// The code a box shows (none when it holds no number).
std::optional<qlonglong> codeIn(const QLineEdit* box);

bool hasCurrentRow(const db::Recordset& rs);
// The current row as it was read (empty while there is none).
db::RowRead shownRead(const db::Recordset& rs);

// A panel's list from its rows: one entry per row, the row with the kept
// code current (else the first), and the list on that row.
void showRecords(db::Recordset& rs, QListWidget* list, const QString& textColumn, const QString& keyColumn,
                 std::optional<qlonglong> keep);

// The codes of every row, wherever the recordset stands.
QVector<qlonglong> codesIn(const db::Recordset& rs, const QString& column);

// A panel's Cancel: a pending new row goes, typed edits give way to the
// stored row. False when the panel has nothing to cancel.
template <typename Reload>
bool cancelPanelEdits(QWidget* window, bool& adding, bool hasRows, std::optional<qlonglong> current,
                      Reload&& reload) {
    if (!hasRows && !adding) return false;
    const std::optional<qlonglong> keep = adding ? std::nullopt : current;
    adding = false;
    reportDbErrors(window, window->windowTitle(), [&] { reload(keep); });
    return true;
}

// The last steps of a panel's Delete once its row is known: the refusal
// while one stands, else the question; remove() deletes and reloads on Yes.
// A row saved or deleted elsewhere since it was read is refused in the words
// of `stale`, any other database failure shown under their title.
void deleteOnConfirm(QWidget* window, const std::function<std::optional<Refusal>()>& refusal,
                     const QString& question, const std::function<void()>& remove,
                     const platform::StaleRowWords& stale);

// The sub type panel's Save and Delete, the same in the account and the
// party editors but for their wording. Save writes the typed name under the
// shown code (a new row when adding) and is true once written; the caller
// then leaves adding and reloads on the code.
struct SubTypeSaveTexts {
    QString clickAdd;  // Save with no rows and nothing being added
    QString full;      // no code is left for a new sub type
};
// read is the shown row as read.
bool saveSubTypeRow(QWidget* window, const QSqlDatabase& db, bool adding, bool hasRows,
                    std::optional<qlonglong> code, const db::RowRead& read, QLineEdit* nameBox, qlonglong mainType,
                    const SubTypeSaveTexts& texts);
// Delete refuses while no sub type is shown (false); otherwise it runs the
// blocked/confirm/delete steps, remove-and-reload included, and is true.
// hasAccountsText, when given, is the refusal for a type with accounts.
bool deleteSubTypeRow(QWidget* window, const QSqlDatabase& db, bool hasRows, std::optional<qlonglong> code,
                      const db::RowRead& read, const std::function<void()>& reload,
                      const QString& hasAccountsText = {});

// The account panel's Save and Delete, likewise shared but for the wording
// and the row's other fields. The checks before the row is built are false,
// the refusal shown, when the save cannot go on.
struct AccountSaveTexts {
    QString clickAdd;  // Save with no rows and nothing being added
    QString full;      // no code is left for a new account
    QString noName;    // the name box is empty
};
bool accountSaveAllowed(QWidget* window, bool adding, bool hasRows, std::optional<qlonglong> code,
                        QLineEdit* nameBox, bool isDefault, const AccountSaveTexts& texts);
// The texts of detail boxes 0..11 into the row, from textOf(index).
void takeAccountTexts(AccountRow& row, const std::function<QString(int)>& textOf);
// Writes the row, a new one when adding, as a non-default account, a stored one on the read
// it carries (its `written` columns, every one when none are named; refused in the words of
// `word`, "customer", when stale); false, the failure shown, when it did not go.
// `lists` words the refusal of a row chosen there (row.chosen) and deleted meanwhile.
bool writeAccountRow(QWidget* window, const QSqlDatabase& db, bool adding, AccountRow row, QLineEdit* nameBox,
                     const QString& word, const QVector<ChosenList>& lists = {}, const QStringList& written = {});
// Delete of the current row, worded for `word` ("account", "customer", ...)
// and its title form; false, the refusal shown, while no row is current.
bool deleteAccountRow(QWidget* window, const QSqlDatabase& db, const db::Recordset& rs, const QString& word,
                      const QString& titleWord, const std::function<void()>& reload);

// The account panel's keys, live only while that panel is enabled: Ctrl+N
// adds (while its button allows), Ctrl+S saves, Esc cancels.
void bindAccountPanelKeys(QWidget* window, QWidget* panel, QPushButton* addButton, std::function<void()> add,
                          std::function<void()> save, std::function<void()> cancel);

}  // namespace masters
