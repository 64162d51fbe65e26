#pragma once
#include "documents/form/DocumentForm.h"
#include "documents/trade/TradeLines.h"
#include "documents/trade/TradePosting.h"
#include "documents/trade/TradeRules.h"
#include "platform/LeavingRefusal.h"

#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

class QFrame;
class QPlainTextEdit;
class QGroupBox;
class QTableWidget;

class QDateEdit;

namespace documents {

class AccountPickList;
class ItemLineGrid;
class ItemPickList;
class TradeDocument;

// The trade document window: header with a party and a second account, the
// item line grid with its pick list and stock panel, the totals and amount
// boxes, the save with its checks, the ledger lines and the open item in
// one transaction, the print and voucher buttons and the conversions. Each
// trade document is one configuration of it. Its members are written by
// concern: the header, the buttons and the key filter in TradeDocument.cpp,
// the rest in TradeDocumentGrid, -Totals, -Party, -Load, -Checks, -Save and
// -Conversions.cpp, each concern's controls made in its own file.
class TradeDocument : public DocumentForm {
    Q_OBJECT
public:
    ~TradeDocument() override;

    const TradeDocumentConfig& config() const { return config_; }

    // Header controls.
    QComboBox* InvTypeList = nullptr;
    QComboBox* NoteType = nullptr;
    QLineEdit* D1;
    QLineEdit* D1Dt;
    QLineEdit* D2;
    QLineEdit* D2Dt;
    // Where the configuration asks for one, the date picker the user sees in
    // place of D1Dt or D2Dt (it takes that box's name; the text box stays, hidden).
    QDateEdit* D1DtPicker = nullptr;
    QDateEdit* D2DtPicker = nullptr;
    QLineEdit* IncomeCode;
    QLineEdit* IncomeAcc;
    QLineEdit* PartyCodeTxt;
    QLineEdit* PartyNameTxt;
    QLineEdit* PartyAddress;
    QLineEdit* PartyTel;
    QLineEdit* PartyGST;
    QLineEdit* PartyNTN;
    QLineEdit* PartyBal;
    QLineEdit* Terms;
    QComboBox* LocationList;
    QLabel* ConvLbl;
    QLabel* ConvLbl2;             // the first note label (the invoice's one)
    QVector<QLabel*> NoteLabels;  // one per configured note, ConvLbl2 among them
    QLineEdit* PartyContact = nullptr;      // with a contact box
    QPlainTextEdit* Conditions = nullptr;   // with a conditions box
    QPushButton* TermsDef = nullptr;        // "Set as Default Terms && Conditions"
    QVector<QLineEdit*> TextBoxes;          // the configured free-text boxes, in their order

    // Lines, pick lists and the stock panel.
    ItemLineGrid* Grid;
    ItemPickList* ItemCodes;     // ItemCodeList, InvCodeTxt, IListTimer
    AccountPickList* PartyList;  // the list of the party box and the second account box
    QFrame* StockBox;
    QLabel* CatLbl;
    QLabel* DescriptionLbl;
    QLabel* PriceLbl;
    QLabel* PriceValue;
    QLabel* StockBalance;
    QLabel* HisParty;
    QLabel* ItemUnit;            // hidden: the unit of the list's current item
    QTableWidget* DetailGrid;
    QLineEdit* InvCodeTran;      // hidden: the item code of the grid's current line

    // Totals and amount boxes.
    QLineEdit* TExc;
    QLineEdit* GST;
    QLineEdit* TInc;
    QLineEdit* GrTot;
    QLineEdit* Disc;
    QLineEdit* SED;
    QLineEdit* Carriage;
    QLineEdit* NetTotal;
    QLineEdit* Received;
    QLineEdit* Balance;
    QLineEdit* AddTax;
    QLineEdit* Discount;
    QLineEdit* GTotal;
    QLabel* AmtWords;

    // Buttons beyond the common toolbar.
    QPushButton* CI;          // item editor
    QPushButton* SetBttn;     // print settings; nullptr without
    QPushButton* VoucherBttn; // PrintBill_1
    QVector<QPushButton*> convertButtons;
    QVector<QTimer*> convertTimers;

    // Window state the checks read.
    db::Decimal PartyCreditLimit;
    db::Decimal PartyBalanceValue;
    db::Decimal AvailableQty;
    qint64 HeaderJobID = 0;
    qint64 HeaderEmpID = 0;
    quint8 HeaderCancel = 0;
    qint64 VoucherTranNo = 0;

    const TradeTotals& totals() const { return totals_; }

    // The document on screen as a plain value: what its boxes, lines and
    // totals hold, and what it was when loaded. The checks and the write run
    // on it (TradeRules.h).
    TradeValue currentValue();

    // The routines the window's events run; public so other windows and
    // tests call them as the window's own events do.
    void RecalcTotals();
    void AccountBalance();
    void ShowItemStock();
    void LoadItemBalance();
    // A conversion's button and its timer's tick.
    void convertPressed(int index);
    void convertTick(int index);

protected:
    TradeDocument(TradeDocumentConfig config, QWidget* parent);

    void bindLines(LineBatch* batch) override;
    void commitLineEdits() override;
    void clearOwnFields() override;
    void readOwnData(const db::Recordset& header) override;
    void fillOwnFields(const db::Recordset& header) override;
    void recomputeTotals() override { RecalcTotals(); }
    std::optional<Refusal> ownChecks() override;
    bool confirmSave() override;
    bool deleteAllowed() override;
    std::optional<QString> deleteRefusal() override;
    void completeWrite(DocumentWrite& write) override;
    void afterSave(quint8 action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool documentHeld() const override;
    // A conversion still waiting for its timer is made before the window goes.
    void closeEvent(QCloseEvent* event) override;

    // "Print" after the save: the document's layout. Ends with a new document.
    virtual void DocumentPrint();

    LineRules lineRules() const;

private:
    // The controls, in the order buildTradeControls makes them; the header
    // ones take the header grid and advance its row.
    void buildTradeControls();
    void buildHeaderAboveParty(QGridLayout* h, int& row);
    void buildPartyFrame(QGridLayout* h, int& row);        // TradeDocumentParty.cpp
    void buildHeaderBelowParty(QGridLayout* h, int& row);
    void buildLineGrid();                                  // TradeDocumentGrid.cpp
    void buildStockPanel();                                // TradeDocumentGrid.cpp
    void buildTotalsPanel();                               // TradeDocumentTotals.cpp
    void buildPartyList();                                 // TradeDocumentParty.cpp
    void buildButtons();
    void partyChanged();
    void onItemEditor();
    void onSettings();
    void setExtrasEnabled(bool on);
    void quantityTyped(int row, const db::Decimal& quantity);
    // Whether the line, holding the quantity, asks more of its item than is available to it.
    bool lineShort(int row, const db::Decimal& quantity);
    void currentLineMoved();
    // The next move to a line works out its quantity available again.
    void forgetLineItem();
    bool amountKeyAccepted(QLineEdit* box, QChar ch) const;
    void amountBoxLeft(QLineEdit* box);
    // Whether the totals put 0.00 back into an amount box: one nobody types in, holding no
    // amount or one being begun.
    bool refilled(const QLineEdit* box) const;
    void orderDateLookup();
    // Shows the texts a rule completed (a return's dates, a quotation's
    // default terms) in their boxes.
    void showReferences(const TradeHeader& header);
    void onTermsDefault();
    // Makes the conversions still waiting for their timers now; tells of a failure when asked.
    void convertPendingNow(bool tell);

    TradeDocumentConfig config_;
    TradeTotals totals_;
    bool inTotals_ = false;
    bool built_ = false;  // the application-wide filter sees events while the controls are made
    // The stored document as loaded, for the checks.
    db::Decimal storedBalance_;
    bool storedPosted_ = false;
    bool storedCounts_ = false;       // posted and not cancelled
    bool storedMovesStock_ = false;   // and its lines count in stock
    std::optional<InvoiceKey> storedKey_;
    std::optional<qint64> storedParty_;  // the party the stored document was saved under
    std::optional<InvoiceKey> returned_;  // the open item a return names, as the save's checks chose it
    QVector<qint64> pendingConversion_;  // per conversion: the saved TranNo awaiting its tick, 0 none
    QVector<qint64> pendingVersion_;     // and the count of saves that save left it with
    // The warnings a line's quantity or an amount box gives as it is left (the short stock, a
    // carriage that is no figure): said at once, or once a press of the pointer is let go and
    // what it did is answered; they go only with the document they speak of (bindLines).
    platform::LeavingWarnings leftWarning_{this};
};

}  // namespace documents
