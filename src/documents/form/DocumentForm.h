#pragma once
#include "documents/prints/AccountingVoucherPrint.h"
#include "documents/form/DocumentChecks.h"
#include "documents/form/DocumentStore.h"
#include "documents/form/HeaderList.h"
#include "documents/form/LineBatch.h"

#include <QPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimer;
class QVBoxLayout;

namespace documents {

// What a document window is made of, besides its own fields and grid.
struct DocumentWindowParams {
    QString windowName;  // its registry name and objectName
    DocumentScope scope;
    LineTable lineTable;
    int lineCapacity = 0;
    int browseRight = 0;          // "<<" and ">>"
    int postRight = 0;            // enables "Post"; 0 for a type that does not post
    int accountEditorRight = 12;  // "Accounts"
    QString accountEditorWindow = QStringLiteral("ModifyAccounts");  // what "Accounts" opens
    QString duplicateSerialText;  // the duplicate-serial refusal where a window words it otherwise
    QString caption;              // window title
    // The window's document in its messages ("This sales tax invoice was changed ...").
    QString documentNoun = QStringLiteral("document");
    QString heading;
    QString printCaption = QStringLiteral("Voucher");
    quint8 printAction = 1;       // the SaveAction of the print button
    QString findWindow;           // registry name of the find list
    VoucherLayout voucherLayout = VoucherLayout::Voucher1;
    bool postsToDashboard = true;  // closing switches the dashboard refresh on
    QString descriptionCaption = QStringLiteral("Description");  // beside Desc
    QString jobCaption = QStringLiteral("Job No & Description");  // beside JobList
    int serialMaxDigits = kSerialMaxDigits;  // what the serial box takes from the keyboard
    bool serialAsText = false;  // a stored document's serial box against its serial as text
    QString employeeCaption = QStringLiteral("Employee Reference");  // beside EmpList
    QString accountEditorCaption = QStringLiteral("Accounts");       // the "Accounts" button
    bool datesWithinYear = true;  // a date outside the financial year is refused
    // The delete question, "%1" the serial; empty: the question of a document with ledger lines.
    QString deleteQuestion;
    // False for a type that neither prints nor posts nor cancels: no print
    // button, no posted or cancel flags.
    bool printsAndPosts = true;
    // The description as a box of several lines under the header, storing
    // its plain text (formatted text may be pasted in); else one line.
    bool memoDescription = false;
    QString memoHint;  // shown beside a memo description's caption
    bool datedDocument = true;  // false: no date box and no date check (bills of material)
    bool jobAndEmployee = true;  // false: no job or employee list
    QString serialCaption = QStringLiteral("Serial No");
    // The window's own Tab order by its controls' names (platform::setTabOrder); empty: as it reads.
    QStringList tabOrder;
    // False: the serial box takes no Tab stop, only the focus a click or the window gives it.
    bool serialTabStop = true;
};

// The window that edits the stored documents of one type, one at a time:
// a new document being entered (RecordMode -1) or a stored one (0). Every
// document window is a DocumentForm with its own parameters, fields, line
// grid and checks; numbering, the common checks, the one-transaction save,
// posting and cancel flags, browsing, find, delete and the voucher print are
// done here once. Its members are written by concern: the controls, flags and
// keys in DocumentForm.cpp, the rest in DocumentFormLoad, -Navigation,
// -Delete, -Checks, -Save and -Print.cpp.
class DocumentForm : public QWidget {
    Q_OBJECT
public:
    ~DocumentForm() override;

    const DocumentWindowParams& params() const { return params_; }

    // Window state.
    qint16 RecordMode = -1;
    qint64 LastTranNo = 0;
    quint8 SaveAction = 0;

    // Header controls every document has.
    QLineEdit* DocNo;
    QDateEdit* TrDate;
    QLineEdit* Desc;        // one-line description; nullptr with a memo description
    QTextEdit* DescMemo;    // the memo description (objectName "Desc"), else nullptr
    QComboBox* JobList;
    QComboBox* EmpList;
    QCheckBox* PostOpt;
    QLabel* PostPic;
    QCheckBox* CancelOption;
    QLineEdit* TranNo;  // hidden: the TranNo of the stored document on screen

    // The toolbar.
    QPushButton* AddBttn;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;
    QPushButton* DelBttn;
    QPushButton* RetBttn;
    QPushButton* PrevBttn;
    QPushButton* NextBttn;
    QPushButton* EditBttn;
    QPushButton* PostBttn;
    QPushButton* PrintBill;
    QPushButton* CA;

    QTimer* PrintTimer;

    // Opens the document of the login state's LedgerRef (found among the
    // window's documents), or says it is not there and changes nothing.
    void EditingRecord();
    // Brings the window up.
    void SetFocus();
    // Clears the window for a new document.
    void NewDocument();
    // The checks, the save and the after-save step.
    void ValidateAndSave();
    // The print timer's work: prints the saved document's voucher, then starts
    // a new document. Does nothing unless a print is pending.
    void AccountingVoucherPrint();

    // What a user typed or chose since the window was cleared or the document
    // on screen was loaded (a conversion asks before it replaces it).
    bool hasUnsavedChanges() const;

    // The document on screen (0 while a new one is being entered).
    qint64 tranNoOnScreen() const { return shownTranNo_; }
    qint64 savedTranNo() const { return savedTranNo_; }
    // The count of saves the saved document holds after this window's last save.
    qint64 savedVersion() const { return savedVersion_; }
    LineBatch& lines() { return lines_; }
    bool mayPostHere() const { return postAllowed_; }

protected:
    // At the first showing: Tab follows the screen and every grid column shows.
    void showEvent(QShowEvent* event) override;
    DocumentForm(DocumentWindowParams params, QWidget* parent);

    // The load steps; a window calls it once its own controls exist.
    void loadWindow();

    // Where a window puts its own controls: rows of the header grid (the
    // common ones take rows 0 to 3, columns 0 to 3) and the body under it.
    QGridLayout* headerArea() const { return headerArea_; }
    QVBoxLayout* bodyArea() const { return bodyArea_; }

    // --- What each document window supplies. A window detaches its line
    // grid in its own destructor (the base cannot reach it any more).
    virtual int lineCapacity() const { return params_.lineCapacity; }
    // Attaches the line grid to the batch; nullptr detaches it.
    virtual void bindLines(LineBatch* batch) = 0;
    // Commits a cell being typed, before a save or print.
    virtual void commitLineEdits() {}
    // New document: the window's defaults beyond the common ones.
    virtual void clearOwnFields() {}
    // Loading a stored document: read what the window shows beyond the header
    // and lines (may throw; nothing on screen has changed yet), then fill.
    virtual void readOwnData(const db::Recordset& header) { Q_UNUSED(header); }
    virtual void fillOwnFields(const db::Recordset& header) { Q_UNUSED(header); }
    virtual void recomputeTotals() {}
    // The window's checks, after the common ones.
    virtual std::optional<Refusal> ownChecks() { return std::nullopt; }
    // A last question after every check has passed; false stops the save silently.
    virtual bool confirmSave() { return true; }
    // Asked before the delete question; false stops the delete (the hook says why).
    virtual bool deleteAllowed();
    // Asked again inside the delete's transaction, after the question: what
    // another program changed meanwhile may refuse it still.
    virtual std::optional<QString> deleteRefusal() { return std::nullopt; }
    // The window's header columns, line stamping, computed ledger lines and
    // open items; the common columns and the line batch are already set.
    virtual void completeWrite(DocumentWrite& write) { Q_UNUSED(write); }
    // After a successful save: 0 starts a new document, the print action
    // switches the print timer on; windows with more buttons add theirs.
    virtual void afterSave(quint8 action);
    // What the print timer prints: the accounting voucher of the saved document.
    virtual void printSaved();
    // The button Ctrl+P presses.
    virtual QPushButton* printKeyButton() const { return PrintBill; }
    // The toolbar was enabled or disabled; a window's own buttons follow it.
    virtual void toolbarEnabledChanged(bool on) { Q_UNUSED(on); }
    // The saved document on screen waits for work of its window (a pending
    // conversion): "<<" and ">>" leave it where it is.
    virtual bool documentHeld() const { return false; }

    // The saving and printing buttons run these.
    void saveWith(quint8 action);
    // Asked first by everything that writes the document on screen (save, print, conversion),
    // whatever started it: false, after the message, while a new document is on screen and the
    // right to add it is withheld (addingAllowed), while a date box of the window holds a text
    // that is no date, or while a cell's open edit holds a text the cell does not take; else the
    // cells being typed in are committed.
    bool readyToWrite();
    // True while a stored document is on screen, or when the user holds the right the window's
    // menu entry asks (the right to add its documents); else the refusal of that right is shown.
    // New and every first save ask it, for the window may have been reached past its entry.
    bool addingAllowed();

    // A combo box's typed text is empty or one of its entries.
    static bool listHoldsText(const QComboBox* list);
    // The id bound to the entry the text names, 0 when the text is empty.
    static qint64 listId(const QComboBox* list);

    // The description as stored (plain text) and as shown.
    QString descriptionText() const;
    void setDescriptionText(const QString& text);

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void onNew();
    void onCancel();
    void onDelete();
    void onLast();
    void onPrevious();
    void onNext();
    void onFind();
    void onPost();
    void onAccounts();
    bool repostQuestion();
    void refuse(const Refusal& r);
    void setToolbarEnabled(bool on);
    void showPosted(bool posted);
    void showCancelled(bool cancelled);
    void openRef(qint64 tranNo);
    void unload(bool detachLines);
    void fillList(QComboBox* list, const QString& sql);
    // The employee list as stored now, none chosen (one deleted elsewhere goes).
    void readEmployeesAgain();
    void selectListEntry(QComboBox* list, qint64 id, const QString& extraText);
    QString entryText(const QString& sql, qint64 id) const;
    void dropExtraEntries(QComboBox* list);
    bool runSaveDocument();
    // What the window's boxes, lists, flags and lines hold, as one text;
    // markClean() takes it as the state that holds nothing unsaved.
    QString screenState() const;
    void markClean();

    DocumentWindowParams params_;
    HeaderList headers_;
    LineBatch lines_;
    QString cleanState_;  // screenState() when cleared or loaded
    QVector<QPointer<QWidget>> stateWidgets_;  // the controls it reads
    qint64 shownTranNo_ = 0;
    qint64 shownDocNo_ = 0;
    // The count of saves of the document on screen as read, or as this window's last save left it.
    qint64 shownVersion_ = 0;
    qint64 savedTranNo_ = 0;
    qint64 savedVersion_ = 0;
    bool postAllowed_ = false;
    bool printPending_ = false;
    bool unloaded_ = false;
    QGridLayout* headerArea_;
    bool laidOut_ = false;
    QVBoxLayout* bodyArea_;
    QLabel* heading_;
};

// Brings a document window up: restored and active in its MDI area, or
// raised as a window of its own.
void bringToFront(QWidget* window);

// The text of the message when a stored document is not found.
namespace text {
inline const QString kRecordNotFound = QStringLiteral(
    "Last saved record not found. You may have deleted it or you may not have saved any record yet.");
}

}  // namespace documents
