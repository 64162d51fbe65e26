#pragma once
#include "db/Decimal.h"
#include "documents/form/DocumentChecks.h"
#include "documents/form/DocumentStore.h"
#include "documents/settlement/SettlementLedger.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The settlement voucher: money received from a customer against sale
// invoices, or paid to a vendor against purchase bills, by cash or by bank;
// or a petty voucher of free lines. One set of rules serves the four
// windows; a configuration says which of them it is.
namespace documents {

enum class SettlementDirection { Receipt, Payment };
enum class MoneyKind { Cash, Bank };

// Everything by which the four settlement windows differ.
struct SettlementVoucherConfig {
    // --- what the voucher is
    int tranType = 0;  // 38, 39 receipts; 28, 29 payments
    SettlementDirection direction = SettlementDirection::Receipt;
    MoneyKind money = MoneyKind::Cash;
    AgingTable openItems = AgingTable::AgingDr;
    int partyClass = 120;  // the class the party box offers and accepts
    int moneyClass = 100;  // the class the cash or bank box offers and accepts

    // --- the window
    QString windowName;    // "BankReceipts"
    QString caption;       // "Bank Receipts"
    QString documentNoun;  // "bank receipt", in its messages
    QString heading;       // "BANK RECEIPTS"
    int browseRight = 0;   // << >> and the find list
    int postRight = 0;
    QString findWindow;    // "FindBankReceipts"
    QString partyOption;   // "Receipt From Customer"
    QString pettyOption;   // "Petty Receipt"
    QString partyNature;   // "Customer Receipt", stored in Nature
    QString pettyNature;   // "Petty Receipt"
    QString partyLabel;    // "Received From "
    QString moneyLabel;    // "Bank Account"
    QString gridHeading;   // "Detail of Sale Invoices Against Which Amount has been Received"

    // --- the settlement grid
    QString paymentCaption;   // " Cheque Receipt for Amt."
    QString discountCaption;  // "     Discount                Given"
    QString totalCaption;     // "  Total Credited to Party"
    QString paymentRefusal;   // the message of the computed amount column
    QString totalRefusal;     // "Select invoice no. before entering amount credited to party."
    QString noPartyForList;   // "Select correct customer to view pending invoices."
    QString noPartyTitle;     // "Select Customer"

    // --- the pending list (F4)
    QString pendingWindow;    // "PendingInvoices"
    QString pendingCaption;   // "Pending Sale Invoices"
    QString pendingHeading;   // "PENDING SALE INVOICES"
    QStringList pendingColumns;  // the list's twelve captions; empty: the receipt list's
    QString pendingCount = QStringLiteral(" Invoices");  // after the number of lines

    // --- the save checks
    QString noPartyText;      // "Select a correct account from where payment has been received."
    QString noMoneyText;      // "Select correct bank account."
    QString invoiceWord;      // "Sale Invoice No. "
    QString partyClassText;   // refusal of a party box holding another class
    QString moneyClassText;   // refusal of a cash or bank box holding another class

    // --- the writer
    QString text3;            // "Cheque" or "Cash"
    QString summaryStart;     // "Chq Rec Rs."
    QString partyLineStart;   // "Cheque Rcvd - Invoices "
    qint64 whTaxAccount = 0;
    QString whTaxName;
    qint64 floodTaxAccount = 0;
    QString floodTaxName;
    qint64 salesTaxAccount = 0;
    QString salesTaxName;
    qint64 discountAccount = 0;
    QString discountName;

    // Bank receipts name the bank a cheque is drawn on; bank payments do not.
    bool drawnOnBank = true;

    bool isReceipt() const { return direction == SettlementDirection::Receipt; }
    bool hasCheque() const { return money == MoneyKind::Bank; }
    // The ledger column a petty line's amount stands in ("Credit" for receipts)
    // and the column of the cash or bank counter-lines.
    QString pettyAmountColumn() const;
    QString counterColumn() const;
};

// A voucher of that direction with its cash or bank side set as both
// directions have it (the money kind, its class, label, refusals and Text3
// word) and the flood and sales tax accounts both post to; the rest is the
// direction's own.
SettlementVoucherConfig settlementConfig(SettlementDirection direction, bool bank);

// --- One settlement row, as the grid holds it

enum class SettlementColumn {
    Number = 0,  // the invoice serial (AgingDr) or the vendor's bill number (AgingCr; the bill's serial without one)
    Date,
    Payment,
    WHTaxRt,
    WHTax,
    FloodTaxRt,
    FloodTax,
    STRt,
    STax,
    AdvAdj,
    Discount,
    TotPayment,
    PartyCode,
    TrAmountExTax,
    DocNo,
};
constexpr int kSettlementColumns = 15;
constexpr int kSettlementRows = 50;
constexpr int kPettyRows = 200;

using Amount = std::optional<db::Decimal>;

struct SettlementRow {
    qint64 serial = 0;  // the stored row's key; 0 for a row not stored yet
    QString number;     // as typed and known by (keyNumber; settlementRowText as shown); empty: a blank row
    qint64 docNo = 0;
    QString vendorInvNo;  // a bill's vendor number as stored; empty for a bill known by its serial
    int invType = 0;      // the kind of the invoice or bill
    QDate tranDate;
    Amount payment, whTaxRt, whTax, floodTaxRt, floodTax, stRt, sTax, advAdj, discount, totPayment;
    qint64 partyCode = 0;
    Amount trAmountExTax;

    bool isBlank() const { return number.isEmpty(); }
    // The open item the row settles (its party apart).
    bool settlesSameAs(const SettlementRow& other) const;
    Amount& amount(SettlementColumn c);
    const Amount& amount(SettlementColumn c) const;
};

// The number a pending line is typed and known by (keyNumber).
QString invoiceNumber(AgingTable table, const OpenInvoice& invoice);

// The pending lines a typed number names (compared as a plain value, a bill's
// without regard to case), in the list's order: the earliest first. The
// number as the lists show it (openItemNumberText, "Bill No. 4", "7 (Non
// Tax)") names its line too.
QVector<int> pendingNumbered(AgingTable table, const QVector<OpenInvoice>& pending, const QString& typed,
                             const OpenItemNumbers& numbers);

// The row's invoice or bill as the grid and the narration show it; empty for a blank row.
QString settlementRowText(const SettlementRow& row, const OpenItemNumbers& numbers);

// Fills the row with a pending invoice: its number, date, party and tax base,
// its open balance as both the amount and the total, the deductions 0; the
// rates stay as they were.
void fillWithInvoice(SettlementRow& row, AgingTable table, const OpenInvoice& invoice);

// tax(base, rate): base x rate / 100 exactly, to a whole unit, halves to even.
db::Decimal settlementTax(const db::Decimal& base, const db::Decimal& rate);

// The amount of the row: the total less the taxes, the advance adjusted and the discount.
void recalcRowPayment(SettlementRow& row);

// Gate before a cell is edited: allowed, or refused with a message (empty
// text: silently).
struct CellGate {
    bool allowed = true;
    QString text;
    QString title;
};
CellGate settlementCellGate(const SettlementVoucherConfig& config, const SettlementRow& row,
                            SettlementColumn column);

// A typed rate or amount: accepted (and the dependent taxes and the amount
// recomputed) or refused, leaving the row as it was. Rates are numbers from 0
// to 100 with four decimals at most and may be emptied; amounts are numbers from
// 0 to 99,999,999 with two decimals at most ("24256.755" is refused, never
// rounded) and may not. Not for the number column.
bool acceptSettlementValue(SettlementRow& row, SettlementColumn column, const QString& text);

// The totals strip.
struct SettlementTotals {
    db::Decimal advance;
    db::Decimal payment, whTax, floodTax, sTax, advAdj, discount, totPayment;
    db::Decimal amt() const { return advance + payment; }          // Amt
    db::Decimal toParty() const { return advance + totPayment; }   // Amt2Party
};
SettlementTotals settlementTotals(const QVector<SettlementRow>& rows, const db::Decimal& advance);

// The key filter of the advance box: digits, Backspace and one decimal point
// while the value is below 9,999,999; then Backspace only.
bool advanceKeyAccepted(const QString& text, bool wholeTextSelected, QChar ch, bool backspace);

// "0.00; (0.00)" and "0.00" as the totals show.
QString settlementTotalText(const db::Decimal& value);

// --- Petty lines

// The petty total of the batch's amount column.
db::Decimal pettyTotal(const LineBatch& batch, const QString& amountColumn);

// --- Saving

// What the window hands to the checks and the writer.
struct SettlementVoucherInput {
    bool adding = true;
    bool petty = false;
    qint64 partyCode = 0;
    QString partyText;   // the code box as typed
    QString partyName;   // the name box
    qint64 moneyCode = 0;
    QString moneyName;
    QString remarks;
    QString chequeNo, chequeDate, chequeBank;
    db::Decimal advance;
    QString advanceText;  // the advance box as it shows; empty: the advance is checked as an amount
    QVector<SettlementRow> rows;  // the grid's rows, blank ones included
    const LineBatch* pettyLines = nullptr;
    bool jobListed = true;  // the job list's text is empty or one of its entries
    bool empListed = true;
};

// The voucher's own checks after the common ones, in their order; the first
// refusal, if any. Reads the chart for the account classes.
std::optional<Refusal> settlementChecks(const QSqlDatabase& db, const SettlementVoucherConfig& config,
                                        const SettlementVoucherInput& in, int* rowToShow = nullptr);

// The invoice list: every stored row's number, as shown, followed by ", ".
QString invoiceList(const QVector<SettlementRow>& rows, const OpenItemNumbers& numbers);
// The summary ending every narration.
QString settlementSummary(const SettlementVoucherConfig& config, const SettlementTotals& totals);
// The ledger lines of a party voucher, in their order.
QVector<LedgerLine> settlementLedgerLines(const SettlementVoucherConfig& config,
                                          const SettlementVoucherInput& in, const SettlementTotals& t,
                                          const OpenItemNumbers& numbers);
// The cash or bank counter-lines of a petty voucher: cash one per line, bank one for the total.
QVector<LedgerLine> pettyCounterLines(const SettlementVoucherConfig& config, const SettlementVoucherInput& in);

// Fills the write: the voucher's header columns, its ledger lines, its
// settlement rows (kept in place) or petty lines, and the checks that stop a
// settlement beyond an invoice's open balance. The common columns are set.
void completeSettlementWrite(const QSqlDatabase& db, const SettlementVoucherConfig& config,
                             const SettlementVoucherInput& in, DocumentWrite& write, LineBatch* pettyBatch,
                             int fyid, int companyId);

// The stored settlement rows of a voucher as grid rows, padded to 50.
QVector<SettlementRow> loadSettlementRows(const QSqlDatabase& db, AgingTable table, qint64 tranNo);

// The party's invoices still open, one line per invoice.
QVector<OpenInvoice> pendingInvoices(const QSqlDatabase& db, AgingTable table, qint64 party, int fyid,
                                     int companyId);

}  // namespace documents
