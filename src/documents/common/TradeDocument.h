#pragma once
#include "documents/common/DocumentForm.h"
#include "documents/common/TradeLines.h"
#include "documents/common/TradePosting.h"

#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

class QFrame;
class QGroupBox;
class QTableWidget;

namespace documents {

class AccountPickList;
class ItemLineGrid;
class ItemPickList;
class TradeDocument;

// One target a trade document converts into ("Convert D.C."): its button,
// the open right of the target's window, the after-save action that starts
// its timer, and the work the timer does on the saved document.
struct TradeConversion {
    QString buttonName;  // ConvertBttn2
    QString caption;     // "Convert D.C."
    QString timerName;   // ConvertTimerDC
    int right = 0;       // open right of the target window
    quint8 action = 0;   // SaveAction
    QString targetWindow;
    // Refuses the conversion of the stored document (a note already there);
    // the message, or nothing.
    std::function<std::optional<QString>(const QSqlDatabase&, qint64 tranNo)> refused;
    // Writes the target from the document as saved, in one transaction, and
    // returns the target's TranNo.
    std::function<qint64(const QSqlDatabase&, qint64 sourceTranNo)> convert;
};

// What one trade document window is: the common document parameters and
// every way the trade windows differ, as data.
struct TradeDocumentConfig {
    DocumentWindowParams window;  // type, captions, browse and post rights, find list, capacity

    // The party box and the second account box (income or purchase account).
    QString partyFrame = QStringLiteral("Customer");
    int partyClass = 120;
    qint64 walkInParty = 12001001;  // the cash party, whose name is typed and who pays at once
    bool walkInPaysAtOnce = true;   // received follows the net total for the cash party
    QString partyEditorCaption = QStringLiteral("New Cust");
    bool walkInNameTyped = true;     // the cash party's name box takes typing
    bool partyFillsEmployee = true;  // the party's employee reference fills EmpList
    QString secondCaption = QStringLiteral("Income Account");
    int secondClass = 400;
    qint64 secondDefault = 40001001;
    QString d1Caption = QStringLiteral("Purchase Order No.");
    QString d2Caption = QStringLiteral("Delivery Challan No.");  // empty: no D2 boxes
    QStringList noteTypeEntries;  // the NoteType list, its index stored in Text7; empty: none
    QString noteTypeCaption;
    QStringList typeEntries;  // the document-type list (Text12); empty: none
    QString receivedCaption = QStringLiteral("Amount Received ");
    int orderLookupType = 93;  // leaving D1 proposes D1Dt from a posted order of this type with that reference; 0: none
    int itemEditorRight = 22;
    QString settingsWindow;  // print settings, no right asked; empty: no button

    // Lines.
    QString quantityField = QStringLiteral("StockOut");
    QString priceField = QStringLiteral("SellingPrice");
    QString priceCaption = QStringLiteral("Selling Price");
    bool wholeUnitDiscount = true;
    bool shortStockWarning = true;
    bool withTax = true;  // the narration names the taxes
    bool stockPanel = true;  // the item's stock panel beside the item list

    // The stock panel's history and the balance box.
    QVector<int> historyTypes;
    QString historyDocCaption = QStringLiteral(" Inv. No.");
    QString historyPartyCaption = QStringLiteral("Customer");
    bool creditLimitQuestion = true;

    // What is stored.
    std::function<quint8()> stockFlag;  // InvLedger
    std::function<quint8(int noteType)> noteStockFlag;  // InvLedger from the NoteType index, when set
    TradePostingRule posting;
    // The ledger lines in the document's own order; empty: tradeLedgerLines(posting).
    std::function<QVector<LedgerLine>(const TradeFigures&)> ledgerLines;
    AgingTable openItemTable = AgingTable::AgingDr;
    bool openItemByVendorInvoice = false;  // AgingCr rows keyed by the vendor's invoice number (D1)
    // A document that sets itself against another one's open item (a return)
    // writes this row in place of its own; the own-key checks then do not apply.
    std::function<OpenItem(const TradeDocument&, const TradeFigures&)> openItem;
    QVector<TradeConversion> conversions;

    // Work a document adds to the common new-document clearing.
    std::function<void(TradeDocument&)> cleared;

    // Refusals, in the order the checks run.
    std::function<std::optional<QString>(TradeDocument&)> firstCheck;  // before every other own check
    QString requiredD1Text;  // empty: D1 may stay empty
    QString noSecondText = QStringLiteral("Select a correct income account.");
    QString noPartyText = QStringLiteral(
        "Select a correct customer. You may select Account Code '12001001' for a Walk-in (Cash) Customer.");
    QString walkInBalanceText = QStringLiteral(
        "Select a correct customer to give debit for balance amount. Debit cannot be given to a Walk-in (Cash) "
        "Customer.");
    QString receivedAboveText = QStringLiteral("Amount received cannot be greater then the total receivable.");
    QString partyClassText = QStringLiteral("The account in the customer box is not a customer. Select a customer "
                                            "from the list.");
    QString secondClassText = QStringLiteral("The account in the income account box is not an income account. "
                                             "Select an income account from the list.");
    QString documentWord = QStringLiteral("invoice");  // in the sound-behaviour refusals
    std::function<std::optional<QString>(TradeDocument&)> lastCheck;  // after every other own check
    QString cancelledConversionText =
        QStringLiteral("This sale invoice is cancelled. A cancelled sale invoice cannot be converted.");
    QString unpostedConversionText =
        QStringLiteral("This sale invoice has not been posted. An un-posted invoice cannot be converted.");
};

// The trade document window: header with a party and a second account, the
// item line grid with its pick list and stock panel, the totals and amount
// boxes, the save with its checks, the ledger lines and the open item in
// one transaction, the print and voucher buttons and the conversions. Each
// trade document is one configuration of it.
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
    QLabel* ConvLbl2;

    // Lines, pick lists and the stock panel.
    ItemLineGrid* Grid;
    ItemPickList* ItemCodes;     // ItemCodeList, InvCodeTxt, IListTimer
    AccountPickList* PartyList;  // the party box's list
    AccountPickList* IncomeList; // the second account box's list
    QFrame* StockBox;
    QLabel* CategoryLbl;
    QLabel* DescriptionLbl;
    QLabel* PriceCaption;
    QLabel* PriceLbl;
    QLabel* StockBalance;
    QLabel* HisParty;
    QTableWidget* DetailGrid;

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
    qint16 HeaderEmpID = 0;
    quint8 HeaderCancel = 0;
    qint64 VoucherTranNo = 0;

    const TradeTotals& totals() const { return totals_; }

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
    void completeWrite(DocumentWrite& write) override;
    void afterSave(quint8 action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // "Print" after the save: the document's layout. Ends with a new document.
    virtual void DocumentPrint();

    LineRules lineRules() const;

private:
    void buildTradeControls();
    void partyChanged();
    void onItemEditor();
    void onSettings();
    void setExtrasEnabled(bool on);
    void quantityTyped(int row, const db::Decimal& quantity);
    void currentLineMoved();
    bool amountKeyAccepted(QLineEdit* box, QChar ch) const;
    void amountBoxLeft(QLineEdit* box);
    void orderDateLookup();
    std::optional<InvoiceKey> openItemKey() const;

    TradeDocumentConfig config_;
    TradeTotals totals_;
    bool inTotals_ = false;
    bool built_ = false;  // the application-wide filter sees events while the controls are made
    QString lastLineItem_;
    // The stored document as loaded, for the checks.
    db::Decimal storedBalance_;
    bool storedPosted_ = false;
    bool storedCounts_ = false;       // posted and not cancelled
    bool storedMovesStock_ = false;   // and its lines count in stock
    std::optional<InvoiceKey> storedKey_;
    QVector<qint64> pendingConversion_;  // per conversion: the saved TranNo awaiting its tick, 0 none
};

}  // namespace documents
