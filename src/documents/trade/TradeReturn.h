#pragma once
#include "db/Decimal.h"
#include "documents/trade/TradeDocument.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <optional>

// Sale and purchase returns: one trade document that sets itself against the
// open item of the invoice or bill it returns. What differs between the two
// is held here as data.
namespace documents {

struct ReturnRules {
    int tranType = 35;
    QVector<int> returnedTypes{31, 32};      // the documents a return may name
    AgingTable table = AgingTable::AgingDr;
    Side partySide = Side::Credit;           // the party's side for the net total
    TradeAccount carriage{60001001, QStringLiteral("Carriage & Freight Outwards")};
    bool cashFirst = false;                  // cash and party lines before the account lines
    bool returnedInD2 = false;               // the returned bill's serial in D2, the vendor's invoice in D1
    QString serialText = QStringLiteral("Sale invoice number must be a numeric figure.");
    QString returnedWord = QStringLiteral("sale invoice");
    QString partyWord = QStringLiteral("customer");
    QString noteWord = QStringLiteral("credit note");
};

// The ledger lines of a return. The party takes partySide for the net total
// while a balance is left and the other side for what was settled in cash;
// cash takes partySide; the account, taxes and a positive carriage take the
// other side, a negative carriage partySide.
QVector<LedgerLine> returnLedgerLines(const ReturnRules& rules, const TradeFigures& f);

// A document a return may name: a posted, uncancelled invoice or bill of the
// year and company, one of a year before carried into it as an open item
// (by the year's import, or typed among the opening pending invoices), or one
// of a year before of which nothing was carried (paid in full there), known by
// its own document.
struct ReturnedDocument {
    qint64 tranNo = 0;     // its own header, where its year is in the file; 0 for one known as carried alone
    int kind = 0;          // the kind its open item is keyed by (31, 32; 21, 22; or typed as an opening balance)
    qint64 serial = 0;
    qint64 party = 0;
    db::Decimal netTotal;  // what it sold: its net total, or the amount carried where its lines are not in the file
    QDate date;
    QString vendorInvNo;   // D1 of a bill: the vendor's invoice number, empty for a bill known by its serial
    QString vendorInvDate; // D1Date of a bill, as stored; empty where only the open item is known
    bool carried = false;  // an open item carried into the year
    // A bill carried into the year by the vendor's number alone, with no serial of its own in the file
    // (typed as an opening balance): it stands for whatever serial a return types.
    bool anySerial = false;
};
// The documents a return naming that serial may return, of that party when
// given: the year's own first (in TranNo order), then those carried into it,
// then those of years before carried not at all (the latest year first).
// A bill's list also holds the opening bills known by the vendor's number
// alone, whatever the serial.
QVector<ReturnedDocument> returnedDocuments(const QSqlDatabase& db, const ReturnRules& rules, qint64 serial,
                                            std::optional<qint64> party, int fyid, int companyId);

// A date box's text read back ("dd-MM-yyyy", "dd/MM/yyyy" or ISO).
QDate boxDate(const QString& text);

// InvLedger of a return: 1 when purchase bills do not move stock, else the note type.
quint8 returnStockFlag(quint8 invPB, int noteType);

// Puts the return's hooks into a configuration: the note type's stock flag,
// the reference checks, the ledger lines and the open-item row against the
// returned document.
void applyReturnRules(TradeDocumentConfig& config, const ReturnRules& rules);

// Leaving the reference box: the returned document's date (and a bill's
// vendor invoice number and date) from the first such document of the serial,
// the year's own before one carried into it. It only proposes: the save keys
// the note on what the boxes hold.
void lookUpReturned(TradeDocument& window, const ReturnRules& rules);

}  // namespace documents
