#pragma once
#include "db/Decimal.h"
#include "documents/form/DocumentChecks.h"
#include "documents/form/DocumentForm.h"
#include "documents/form/DocumentStore.h"
#include "documents/settlement/SettledDocument.h"
#include "documents/settlement/SettlementLedger.h"
#include "documents/trade/TradeLines.h"
#include "documents/trade/TradePosting.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

// The rules of the trade documents (invoices, bills, returns, quotations,
// orders) without their window: the document being edited as a plain value,
// its checks and its write as plain functions. The window fills a value from
// its boxes and runs them; a conversion builds a value from its source and
// runs the same checks and the same write.
namespace documents {

// The header of a trade document as its boxes hold it.
struct TradeHeader {
    qint64 tranNo = 0;  // the stored document being edited; 0 for a new one
    QString serialText; // DocNo as typed
    QDate date;
    QString description;
    bool posted = false;
    bool cancelled = false;
    // 0 for none; nothing when the typed text names no listed job or employee.
    std::optional<qint64> jobId = 0;
    std::optional<qint64> empId = 0;
    QString typeText;   // Text12
    int noteType = -1;  // the NoteType index (Text7); -1 without one
    QString d1, d1Date, d2, d2Date;
    QString terms;      // Nature
    std::optional<qint64> partyCode;  // nothing when the box holds no account code
    QString partyName, partyAddress, partyTel, partyGST, partyNTN;
    QString contact;     // Text6, where the document keeps a contact person
    QString conditions;  // Text8, where it keeps terms and conditions
    QHash<QString, QString> texts;  // the configured free-text boxes, by column
    std::optional<qint64> secondCode;
    QString secondName;
    std::optional<int> location;  // nothing when the box names no listed location
    // The amount boxes under the grid.
    db::Decimal additionalTax, discount, carriage, received;
    // Their texts as the boxes show them, by box name, for the checks; a value
    // made without a window has none and is checked by its amounts.
    QHash<QString, QString> amountTexts;

    qint64 serial() const { return serialText.toLongLong(); }
};

// What the stored document was when it was loaded (the checks compare).
struct TradeStored {
    std::optional<InvoiceKey> key;  // its open-item key; nothing for a new document or a return
    db::Decimal balance;
    bool counts = false;      // posted and not cancelled
    bool movesStock = false;  // and its lines count in stock
    std::optional<qint64> party;  // the party it was stored under
    std::optional<qint64> version;  // the count of saves read with its header (an edit names it)
};

// One trade document: its header, its lines and its totals.
struct TradeValue {
    TradeHeader header;
    LineBatch* lines = nullptr;  // the batch being edited (the window's, or a conversion's own)
    TradeTotals totals;
    TradeStored stored;
    // The open item of the invoice or bill a return sets itself against, as
    // its check found it from what the boxes hold (nothing until then).
    std::optional<InvoiceKey> returned;
};

class TradeDocument;

// A header list whose typed text must name one of its entries.
enum class ListCheck { Location, Job, Employee };

// One target a trade document window converts into ("Convert D.C."): its
// button, the open right of the target's window, the after-save action that
// starts its timer, and the work the timer does on the saved document.
struct TradeConversion {
    QString buttonName;  // ConvertBttn2
    QString caption;     // "Convert D.C."
    QString timerName;   // ConvertTimerDC
    int right = 0;       // open right of the target window
    quint8 action = 0;   // SaveAction
    QString targetWindow;
    // Refuses the conversion of the stored document before the window saves it
    // (a note already there; the Cancel box on screen, not the stored flag, is
    // judged by the window); the message, or nothing.
    std::function<std::optional<QString>(const QSqlDatabase&, qint64 tranNo)> refused;
    // Writes the target from the document as saved, in one transaction, and
    // returns the target's TranNo; refused (db::StaleRow) when the source no
    // longer holds the count of saves the window's save left it with.
    std::function<qint64(const QSqlDatabase&, qint64 sourceTranNo, qint64 sourceVersion)> convert;
};

// What one trade document type is: the common document parameters and every
// way the trade documents differ, as data. The window reads its layout from
// it; the rules below read the checks, the posting and the open item.
// A free-text header box stored in a column of its own ("Vehicle Description " in Text7).
struct TradeTextBox {
    QString name;       // objectName
    QString caption;
    QString column;
    int maxLength = 250;
    bool currentTime = false;  // a new document proposes the time of day
};

struct TradeDocumentConfig {
    DocumentWindowParams window;  // type, captions, browse and post rights, find list, capacity

    // The party box and the second account box (income or purchase account).
    // A document of the business alone (a requisition) has neither: no party
    // frame, no party check, no party editor.
    bool partyBox = true;
    QString partyFrame = QStringLiteral("Customer");
    int partyClass = 120;
    bool partyClassChecked = true;  // the party must be of that class (a requisition names none)
    qint64 walkInParty = 12001001;  // the cash party, whose name is typed and who pays at once
    bool walkInPaysAtOnce = true;   // received follows the net total for the cash party
    bool keepsLoneMinus = true;     // a lone "-" in Carriage waits for its digits (else "0.00" at once)
    // The date box (1: D1Dt, 2: D2Dt) shown as a date picker over its text; 0: none.
    int datePickerBox = 0;
    QString partyEditorCaption = QStringLiteral("New Cust");
    bool walkInNameTyped = true;     // the cash party's name box takes typing
    // Every party's name box takes typing: the account fills it and the user may type over it
    // (a branch's name); the document stores and prints what the box holds.
    bool partyNameTyped = false;
    bool partyFillsEmployee = true;  // the party's employee reference fills EmpList
    // The second account box (income or purchase account); without it the
    // party stands in both PartyCode and PartyCode2.
    bool secondAccount = true;
    QString secondCaption = QStringLiteral("Income Account");
    int secondClass = 400;
    qint64 secondDefault = 40001001;
    QString d1Caption = QStringLiteral("Purchase Order No.");
    QString d1Name = QStringLiteral("D1");  // the D1 box's objectName
    int d1MaxLength = 100;
    QString d1DateCaption = QStringLiteral("Dated ");
    bool d1Shown = true;       // without: D1 stays empty and D1Dt stands alone under its caption
    int d1DateMaxLength = 100;
    QString d2Caption = QStringLiteral("Delivery Challan No.");  // empty: no D2 boxes
    QStringList noteTypeEntries;  // the NoteType list, its index stored in Text7; empty: none
    QString noteTypeCaption;
    QStringList typeEntries;  // the document-type list (Text12); empty: none
    QString receivedCaption = QStringLiteral("Amount Received ");
    int orderLookupType = 93;  // leaving D1 proposes D1Dt from a posted order of this type with that reference; 0: none
    // Of several orders with that reference, the party's own first (by date, then serial), else the others'.
    bool orderLookupPartyFirst = false;
    int itemEditorRight = 22;
    bool locationBox = true;    // without: the login's default location
    bool jobBox = true;         // without: no job
    bool amountBoxes = true;    // carriage, net total, received and balance
    bool taxNumbersShown = true;  // the party's tax numbers (kept either way)
    bool contactBox = false;    // PartyContact, stored in Text6
    bool conditionsBox = false; // Conditions with "Set as Default Terms && Conditions", stored in Text8
    QString defaultTermsColumn = QStringLiteral("termsquote");  // the company's default of Conditions
    bool voucherButton = true;  // "Voucher"
    bool wordsOfValueExclTax = false;  // the amount in words is of TExc, not of the net total
    bool exclusiveTotalIsGross = false;  // TExc shows the lines' gross, before their discounts
    // The converted-to notes shown under "Converted To:": label and column.
    // The document's own save leaves these columns as stored.
    QVector<std::pair<QString, QString>> noteLabels{{QStringLiteral("ConvLbl2"), QStringLiteral("Text10")}};
    QString settingsWindow;  // print settings, no right asked; empty: no button
    QVector<TradeTextBox> texts;  // free-text boxes under the party frame
    bool termsShown = true;       // "Terms of Payment" (kept hidden either way)
    bool totalsShown = true;      // the totals row and the amount in words
    bool taxTotalsShown = true;   // GST and TInc beside TExc (kept hidden either way)

    // Lines.
    QString quantityField = QStringLiteral("StockOut");
    QString priceField = QStringLiteral("SellingPrice");
    QString priceCaption = QStringLiteral("Selling Price");
    TypedCodeMatch itemCodeMatch = TypedCodeMatch::Whole;  // how a typed item code names its item
    bool wholeUnitDiscount = true;
    bool shortStockWarning = true;
    bool withTax = true;  // the narration names the taxes
    // Without tax columns the grid shows the gross amount, the discount rate,
    // the discount and the net amount; the lines take no tax rates; the totals
    // show the gross amount and the discounts with the additional discount and
    // the gross total after it.
    bool taxColumns = true;
    bool stockPanel = true;  // the item's stock panel beside the item list
    QVector<int> shownLineColumns;  // the grid's visible columns; empty: the priced trade grid
    QHash<int, QString> lineCaptions;  // grid captions where the window's differ, by column
    bool lineSerials = true;  // the Description cell's product-serials button
    // Clearing the item code of a stored line empties the line, and the save removes it.
    bool storedLineClearable = false;
    // Lines at cost without tax: amount = quantity x rate to two places, the
    // value from it, no taxes and no tax rates taken from the item.
    bool linesWithoutTax = false;
    // A typed code takes its item's rate as it stands when the line is filled
    // (a window whose opening runs the cost pass), not as the shared item list
    // read it.
    bool rateReadNow = false;
    // A line below zero, and a net total below zero, are refused. A document
    // that reaches neither the books nor the stock (a requisition, a
    // quotation, a sale order) takes them.
    bool negativeLinesRefused = true;
    // A net total below zero is refused by the amount received check, as
    // received above the net total, when anything less than it was received.
    bool negativeNetTotalAsReceivedAbove = false;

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
    // A document that posts nothing (a quotation, an order): no ledger lines
    // and no open item are written.
    bool posts = true;
    AgingTable openItemTable = AgingTable::AgingDr;
    bool openItemByVendorInvoice = false;  // AgingCr rows keyed by the vendor's invoice number (D1)
    // A document that sets itself against another one's open item (a return)
    // writes this row in place of its own; the own-key checks then do not apply.
    std::function<OpenItem(const TradeValue&, const TradeFigures&)> openItem;
    // Asked again inside the write's transaction, with the value the checks
    // completed: another program may have changed what the checks read (a
    // return: the document it names is still stored as it names it).
    std::function<std::optional<QString>(const QSqlDatabase&, const TradeValue&)> writeCheck;
    QVector<TradeConversion> conversions;
    // The document's own stored columns, set after the trade columns.
    std::function<void(const TradeValue&, DocumentWrite&)> columns;

    // What a new document holds beyond the common clearing.
    std::function<void(TradeHeader&)> cleared;

    // Refusals, in the order the checks run. A check may complete the value
    // (a return fills the date of the document it names).
    std::function<std::optional<QString>(TradeValue&)> firstCheck;  // before every other own check
    QString requiredD1Text;  // empty: D1 may stay empty
    // The location, job and employee lists, in the order the window checks them
    // (after the party); a list left out is not checked.
    QVector<ListCheck> listChecks{ListCheck::Location, ListCheck::Job, ListCheck::Employee};
    QString noSecondText = QStringLiteral("Select a correct income account.");
    QString noPartyText = QStringLiteral(
        "Select a correct customer. You may select Account Code '12001001' for a Walk-in (Cash) Customer.");
    QString walkInBalanceText = QStringLiteral(
        "Select a correct customer to give debit for balance amount. Debit cannot be given to a Walk-in (Cash) "
        "Customer.");
    QString receivedAboveText = QStringLiteral("Amount received cannot be greater then the total receivable.");
    QString partyClassText = text::kNotACustomer;
    QString secondClassText = QStringLiteral("The account in the income account box is not an income account. "
                                             "Select an income account from the list.");
    QString documentWord = QStringLiteral("invoice");  // in the sound-behaviour refusals
    std::function<std::optional<QString>(TradeValue&)> lastCheck;  // after every other own check
    QString cancelledConversionText =
        QStringLiteral("This sale invoice is cancelled. A cancelled sale invoice cannot be converted.");
    QString unpostedConversionText =
        QStringLiteral("This sale invoice has not been posted. An un-posted invoice cannot be converted.");
};

// The stored document as the settled-document rules see it, and what its save would make of it.
SettledDocument settledDocument(const TradeDocumentConfig& config, const TradeValue& value, int fyid, int companyId);
SettledDocumentSave settledSave(const TradeValue& value);

// An amount as its box shows it: rounded to the two decimals of "0.00; (0.00)".
db::Decimal shownAmount(const db::Decimal& amount);

// Of the amount boxes under the grid (by name), only the carriage takes an amount below zero.
platform::AmountSign amountBoxSign(const QString& boxName);

// The received amount follows the net total: the walk-in party pays at once.
bool receivedFollowsNetTotal(const TradeDocumentConfig& config, const TradeHeader& header);

// Works the totals out from the lines and the amount boxes; the received
// amount of a party that pays at once is the net total as shown.
void computeTradeTotals(const TradeDocumentConfig& config, TradeValue& value);

// The document's own checks, after the common ones (serial, dates), in their
// order; the first refusal, or nothing. Reads the party and account classes
// and the open items of the year and company. Throws nothing: a failed read
// is a refusal with its message.
std::optional<Refusal> tradeChecks(const QSqlDatabase& db, const TradeDocumentConfig& config, TradeValue& value,
                                   int fyid, int companyId);

// What stays on credit with this document goes beyond the party's credit
// limit (the save then asks first). partyBalance is the party's balance as
// it stands, with the stored document in it when it counts.
bool creditLimitPassed(const TradeDocumentConfig& config, const TradeValue& value, const db::Decimal& creditLimit,
                       const db::Decimal& partyBalance);

// The figures the ledger lines are made of.
TradeFigures tradeFigures(const TradeDocumentConfig& config, const TradeValue& value);

// Fills the write with the document's own columns (the common ones are set by
// the caller), its line stamping, its ledger lines and its open item. Lines
// whose item was cleared go with the write.
void completeTradeWrite(const TradeDocumentConfig& config, TradeValue& value, DocumentWrite& write);

// Who saves outside a window, and when.
struct TradeSaveContext {
    int fyid = 0;
    int companyId = 0;
    int userId = 0;
    QDate fyStart;
    QDate fyEnd;
    QDateTime now = QDateTime::currentDateTime();
    // Columns the caller writes as its own (a conversion's notes), after the
    // document's own and before the write.
    std::function<void(DocumentWrite&)> amend;
};

// The save of a trade document without its window: the common checks and
// the document's own, then the write, in one transaction (joining an outer
// one). A refusal throws DbError with its message and writes nothing; the
// new or kept TranNo is returned, and the count of saves the header holds
// after it is left in value.stored.version. Asks nothing (the credit limit
// question is the window's).
qint64 saveTradeDocument(const QSqlDatabase& db, const TradeDocumentConfig& config, TradeValue& value,
                         const TradeSaveContext& context);

// The company's default terms and conditions of a kind of document, kept in
// its Companies column ("termsquote", "termspo"), and their change, in one write.
QString defaultTerms(const QSqlDatabase& db, int companyId, const QString& column);
void setDefaultTerms(const QSqlDatabase& db, int companyId, const QString& column, const QString& text);
// The company's default terms and conditions of a new quotation.
QString defaultQuotationTerms(const QSqlDatabase& db, int companyId);
// Stores them for the company alone, in one write.
void setDefaultQuotationTerms(const QSqlDatabase& db, int companyId, const QString& text);

}  // namespace documents
