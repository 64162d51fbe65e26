#pragma once
#include "db/Decimal.h"
#include "documents/settlement/SettlementLedger.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// An invoice or bill that receipts, payments or returns settle keeps what
// they point at: it is not deleted, cancelled or un-posted while they stand,
// and an edit does not bring its net total below what they settle. Windows
// ask before the question and again inside the write's transaction, so a
// settlement saved elsewhere in between is never left settling nothing. They
// look in the document's year and every later one (a year's open items are
// settled and returned in the next), and the refusal names each document that
// points at it.
namespace documents {

struct SettledDocument {
    AgingTable table = AgingTable::AgingDr;
    InvoiceKey storedKey;   // the key the stored document owns
    qint64 tranNo = 0;      // the stored document
    int fyid = 0;           // the document's year, the one logged in
    int companyId = 0;
    QString word;           // "invoice", "bill"
};

// What the save would make of the stored document.
struct SettledDocumentSave {
    bool storedCounts = false;  // stored posted and not cancelled
    bool posted = false;
    bool cancelled = false;
    db::Decimal netTotal;
    db::Decimal received;  // paid on the document itself
};

// The refusal of deleting the document, if any.
std::optional<QString> settledDeleteRefusal(const QSqlDatabase& db, const SettledDocument& d);
// The refusal of a save that moves the document's own key (its serial, or
// vendor's number, date or party), if any.
std::optional<QString> settledKeyRefusal(const QSqlDatabase& db, const SettledDocument& d);
// The refusal of the save, if any.
std::optional<QString> settledSaveRefusal(const QSqlDatabase& db, const SettledDocument& d,
                                          const SettledDocumentSave& save);

}  // namespace documents
