#pragma once
#include "db/Decimal.h"
#include "documents/trade/TradeRules.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

// The conversion: a saved document of the sales or purchase chain turned
// into the next one (quotation -> sale order -> challan -> invoice -> gate
// pass -> invoice; purchase order -> inwards gate pass -> bill), with a note on the
// source naming what it became.
//
// How a conversion is added
// -------------------------
// Every pair of source and target is one row of conversionTable()
// (DocumentConversion.cpp). A row says, as data:
//   - the two types, the source's note column and, when it differs from the
//     target type's (session/DocumentTypes), the note's prefix;
//   - whether a second conversion into the same kind is refused (`once`);
//   - the target's posting form (ConversionPosting): none for orders,
//     challans and gate passes, the sales tax, non-tax or purchase form for
//     invoices and bills, which write the ledger lines and the open item;
//   - which header columns come from the source and which are fixed (the
//     employee, the job, the location, the references, the time of supply,
//     the amount stored, whether it is always posted);
//   - the button, caption, timer, right and save action of the source
//     window, and the target window that opens the new document.
// A new source window lists its buttons with tradeConversions(itsType); a new
// target needs only the row (its window opens the result through the window
// registry when it exists). The engine runs the target's data checks through
// the window-free trade rules (tradeChecks), writes the target through
// saveTradeDocument and the note, all in one transaction.
namespace session {
struct LoginState;
}

namespace documents {

// How a conversion posts its target.
enum class ConversionPosting {
    None,           // an order, a challan, a gate pass: no ledger lines, no open item
    SalesTax,       // party Dr total incl. tax; sales tax, excise duty and "Sales" Cr
    NonTax,         // party Dr and "Sales" Cr the total excl. tax; taxes of the lines cleared
    PurchaseTax,    // "Purchases", taxes Dr; vendor Cr the total incl. tax
    PurchaseNonTax, // "Purchases" Dr, vendor Cr the total excl. tax; taxes cleared
};

// What the target's TrAmount (and WordsAmt) holds.
enum class ConversionAmount {
    Posting,        // as the posting gives it (an invoice's or bill's net total)
    ExclTax,        // the source lines' value excluding tax
    SourceAmount,   // the source's own TrAmount
};

struct ConversionRow {
    int sourceType = 0;
    int targetType = 0;
    QString noteColumn;          // the source's column that names the target
    QString notePrefix;          // empty: the target type's prefix
    bool noteIsSerial = false;   // the note is the bare serial, today's date in noteColumn + "Date"
    bool once = false;           // a second conversion into this kind is refused
    QString onceText;            // its refusal, %1 the note
    ConversionPosting posting = ConversionPosting::None;
    ConversionAmount amount = ConversionAmount::Posting;

    // The target's header.
    bool employeeKept = true;    // the source's EmpID, else 0
    bool jobKept = false;        // the source's job, else 0
    bool locationKept = false;   // the source's location, else the login's SLocation
    bool referencesKept = false; // D1 and D1Date
    bool reference2Kept = false; // D2 and D2Date
    bool sourceAsReference2 = false;  // D2 and D2Date: the source's serial and date
    bool textsKept = false;      // Text6 to Text8 (time of supply, vehicle, driver)
    bool sourceDateAsD1Date = false;  // with referencesKept: D1Date is the source's date, not its D1Date
    bool timeOfSupply = false;   // Text6: the time of the conversion
    bool alwaysPosted = true;    // else posted by the company's AutoPost
    int fixedStockFlag = -1;     // InvLedger; -1: the target type's stock flag
    qint64 secondAccount = 0;    // the income or purchase account of an invoice or bill
    QString secondName;

    // The source window's button.
    QString buttonName;          // "ConvertBttn3"
    QString caption;             // "Convert Invoice (Tax)"
    QString timerName;           // "ConvertTimerInvoice"
    quint8 action = 0;           // its SaveAction
    QString sourceWord;          // "quotation", in the refusals
};

// Every source x target, and the rows of one pair or one source.
const QVector<ConversionRow>& conversionTable();
const ConversionRow* conversionRow(int sourceType, int targetType);
QVector<ConversionRow> conversionsFrom(int sourceType);

// Who converts and when.
struct ConversionContext {
    int fyid = 0;
    int companyId = 0;
    int userId = 0;
    QDate fyStart;
    QDate fyEnd;
    int location = 0;     // SLocation
    bool autoPost = true;
    session::LoginState const* state = nullptr;  // for the stock flags; nullptr: none
    QDateTime now = QDateTime::currentDateTime();
    // The count of saves the converting window's save left the source with:
    // the target is made from the source only while it still holds it.
    std::optional<qint64> sourceVersion;
};
ConversionContext conversionContext(const session::LoginState& state);

// Why the stored source cannot be converted by this row now (cancelled,
// already converted into this kind where that is refused), or nothing.
std::optional<QString> conversionRefused(const QSqlDatabase& db, const ConversionRow& row, qint64 sourceTranNo);
// The same before the source window saves what it shows: its Cancel box, not
// the stored flag, says whether it is cancelled.
std::optional<QString> conversionRefusedBeforeSave(const QSqlDatabase& db, const ConversionRow& row,
                                                   qint64 sourceTranNo);

// Writes the target from the source as stored, with its lines, its ledger
// lines and open item when it posts, and the note on the source, in one
// transaction (joining an outer one); returns the new TranNo. A refusal
// (today outside the year, a check of the target, the source gone or
// cancelled) throws DbError with its message and writes nothing; a source
// saved or deleted elsewhere since the context's sourceVersion throws
// db::StaleRow. The note is kept on the source's edits and leaves its count
// of saves as it is.
qint64 convertDocument(const QSqlDatabase& db, const ConversionRow& row, qint64 sourceTranNo,
                       const ConversionContext& context);

// The conversion buttons of a source window, from the table.
QVector<TradeConversion> tradeConversions(int sourceType);

}  // namespace documents
