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
// settlement saved elsewhere in between is never left settling nothing.
namespace documents {

struct SettledDocument {
    AgingTable table = AgingTable::AgingDr;
    InvoiceKey storedKey;   // the key the stored document owns
    qint64 tranNo = 0;      // the stored document
    int fyid = 0;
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
// The refusal of the save, if any.
std::optional<QString> settledSaveRefusal(const QSqlDatabase& db, const SettledDocument& d,
                                          const SettledDocumentSave& save);

}  // namespace documents
