#pragma once
#include "documents/accounts/OpeningInvoices.h"
#include "documents/grids/CloneTotals.h"
#include "documents/form/LineBatch.h"
#include "documents/form/StaleDocument.h"
#include "platform/ReportData.h"

#include <QWidget>

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace documents {

class AccountPickList;
class JournalGrid;

// The accounts opening balances of the company's year: the ledger lines of
// its opening-balance document, typed, searched, saved, deleted, printed,
// imported from another year and backed by the opening pending invoices of
// customers and bills of vendors. The pending rows a party's window hands over
// are held here with the party's line and written with the lines.
class OpeningBalancesAcc : public QWidget {
    Q_OBJECT
public:
    explicit OpeningBalancesAcc(QWidget* parent = nullptr);
    ~OpeningBalancesAcc() override;

    QLineEdit* TranNo;  // hidden: the opening-balance document
    LineBatch SubTran;
    JournalGrid* Grid;
    AccountPickList* AccCodes;
    QGroupBox* TFrame;
    QLineEdit* DTot;
    QLineEdit* CTot;
    QLabel* DiffLbl;
    QLineEdit* SearchBox;
    QPushButton* FindBttn;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;
    QPushButton* PrintBill;
    QPushButton* DelBttn;
    QPushButton* CA;
    QPushButton* ImportBal;
    QPushButton* PInvoices;
    QPushButton* PBills;
    QTimer* DelTimer;
    QTimer* PrintTimer;
    // The print data of AccOB, held while its preview is open.
    std::shared_ptr<platform::ReportData> AOB;

    qint64 documentTranNo() const { return tranNo_; }
    int capacity() const { return accounts_ + 500; }

    void SetFocus();
    void TotalValue();
    bool SaveBalances();
    // Writes the lines and the pending rows held for their parties in one unit
    // together with what alsoWrite writes (run after them, inside the same
    // transaction); on any failure nothing is written, the message goes to
    // messageParent and the lines and held rows stay as typed.
    bool saveBalancesWith(const std::function<void()>& alsoWrite, QWidget* messageParent);

    // The current line's account, as the pending-invoice windows read it.
    int currentRow() const;
    QString currentCode() const;
    QString currentName() const;
    // Puts a pending-invoice total into the current line's debit or credit.
    void setCurrentAmount(const QString& column, const QVariant& value);
    // The pending invoices or bills of a party, handed over by their window: held until
    // the lines are saved (written with the party's line) or their changes dropped.
    void holdPendingItems(const OpeningInvoiceSet& items);
    // What is held for the party; none when nothing was handed over since the last save.
    const OpeningInvoiceSet* heldPendingItems(AgingTable table, qint64 party) const;

    // While an import runs the writing buttons are off and the grid detached.
    void setImporting(bool on);

    void cancelEdits();
    void deleteBalances();
    void findNext();
    void print();

protected:
    void closeEvent(class QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads the stored lines again; the grid stands on row, column afterwards when that row is there.
    void reloadLines(bool pad, int row = -1, int column = 0);
    struct GridCell {
        int row = -1;  // none
        int column = 0;
    };
    // Where the current cell will be once the lines are written and read again.
    GridCell cellAfterWrite() const;
    void setButtonsEnabled(bool on);
    void searchFrom(int firstRow);
    void searchTyped();
    void pendingInvoices(bool customer);
    // The lines read again once a Delete has run; false when they could not be read (said).
    bool afterDelete();
    // A Delete whose lines are still to be read again is finished at once, so that nothing reads
    // or writes the lines it took; false when they could not be read.
    bool finishDelete();
    void runPrint();

    qint64 tranNo_ = 0;
    // What the window writes of the year's opening document (its ledger lines and pending
    // invoices and bills) as it last read them.
    DocumentPart part_;
    int accounts_ = 0;
    QVector<OpeningInvoiceSet> held_;
    bool unloaded_ = false;
};

}  // namespace documents
