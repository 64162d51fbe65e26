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

// A posted, uncancelled document of the returned types with that serial in
// the year and company (of that party when given), in TranNo order.
struct ReturnedDocument {
    qint64 tranNo = 0;
    int tranType = 0;
    db::Decimal netTotal;
    QDate date;
    QString vendorInvNo;    // D1 of a bill
    QString vendorInvDate;  // D1Date of a bill, as stored
};
QVector<ReturnedDocument> returnedDocuments(const QSqlDatabase& db, const QVector<int>& types, qint64 serial,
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
// vendor invoice number and date) from the first such document of the serial.
void lookUpReturned(TradeDocument& window, const ReturnRules& rules);

}  // namespace documents
