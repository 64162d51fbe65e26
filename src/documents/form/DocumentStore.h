#pragma once
#include "db/DbError.h"
#include "db/Decimal.h"
#include "db/Recordset.h"
#include "documents/form/DocumentNumbering.h"
#include "documents/form/LineBatch.h"

#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <optional>

namespace documents {

// The 49 header columns of Transactions in the order every writer names them.
const QStringList& headerColumns();

// The values of one header, by column (names compare without regard to case).
class HeaderValues {
public:
    // Every column empty: texts "", numbers and flags 0, dates and times Null.
    static HeaderValues blank();
    // Throws DbError for a name that is not a header column.
    void set(const QString& column, const QVariant& value);
    QVariant value(const QString& column) const;

private:
    QHash<QString, QVariant> values_;  // case-folded name
};

// What every document window puts in the header besides its own columns.
struct CommonHeader {
    qint64 serial = 0;
    QDate date;
    QString description;
    int tranType = 0;
    qint64 empId = 0;
    qint64 jobId = 0;
    bool posted = false;
    bool cancelled = false;
    int fyid = 0;
    int companyId = 0;
    int userId = 0;
    QDateTime now;
};
// Sets DocNo, DocNo2, TranDate, EmpID, JobIDFrom, JobIDTo (the same job),
// Desc, TranType, FYID, CompanyID, UserAdded/UserEdited, TimeAdded/TimeEdited,
// Posted and Cancel.
void setCommonColumns(HeaderValues& header, const CommonHeader& common);

// One computed ledger line (trade and stock documents).
struct LedgerLine {
    qint64 accCode = 0;
    QString accName;
    QString desc;
    std::optional<db::Decimal> debit;
    std::optional<db::Decimal> credit;
};

// Everything one save writes. A window fills it with its own columns and
// rules and hands it to SaveDocument.
// A serial held by another document of the same scope, found inside the
// save's own transaction (another program saved it first); what() is the refusal.
class DuplicateSerial : public db::DbError {
public:
    using db::DbError::DbError;
};

// The serial a save must hold alone within its scope of year and company.
struct UniqueSerial {
    DocumentScope scope;
    int fyid = 0;
    int companyId = 0;
    qint64 serial = 0;
    QString refusal;  // the window's duplicate message
};

struct DocumentWrite {
    qint64 tranNo = 0;  // 0 adds a new document
    // The count of saves the window read with the stored header (headerVersion).
    // An edit names it and is refused (db::StaleRow, nothing written) when
    // another window or program saved or deleted the document since.
    std::optional<qint64> readVersion;
    // Set by the save: the count the header holds after it, which the window
    // keeps as its read count for its next save.
    qint64 savedVersion = 0;
    HeaderValues header = HeaderValues::blank();
    // Columns an edit leaves as stored, besides UserAdded and TimeAdded
    // (the converted-to notes a window keeps).
    QStringList keptOnEdit;

    // The line batch the window edits (SubTransactions in the journal,
    // StockFlow in the item documents), and what each row in use gets
    // before it is written; the row's TranNo is set before stampLine runs.
    LineBatch* lines = nullptr;
    std::function<void(LineBatch&, int row, qint64 tranNo)> stampLine;

    // Further line sets of the same table written right after `lines`, each
    // with its own stamp (a production's product line beside its components).
    struct LineSet {
        LineBatch* lines = nullptr;
        std::function<void(LineBatch&, int row, qint64 tranNo)> stampLine;
    };
    QVector<LineSet> moreLines;

    // A window's own writes (a transfer's in-lines, a voucher's settlement
    // rows), in the same transaction, right after the line batch and before
    // the computed ledger lines and open items.
    std::function<void(const QSqlDatabase&, qint64 tranNo)> afterLines;

    // Ledger lines computed from the document, rewritten at every save
    // (left alone when unset: the journal edits its ledger lines directly).
    std::optional<QVector<LedgerLine>> ledgerLines;

    // Open-item rows (AgingDr or AgingCr), rewritten at every save; each map
    // names its columns, and TranNo, FYID and CompanyID are filled in.
    QString openItemTable;
    std::optional<QVector<QVariantMap>> openItems;

    // The document's ledger lines must balance exactly before it is stored.
    bool mustBalance = true;

    // Checked again once the write transaction holds the database, so of two
    // programs saving one serial the second is refused (DuplicateSerial).
    std::optional<UniqueSerial> uniqueSerial;
};

// Writes the header, the line batch, the computed ledger lines and the open
// items in one transaction (joining an outer one) and returns the TranNo.
// An edit first takes the header's next save (db::claimRow with the write's
// readVersion), so a document another window or program saved or deleted
// since its window read it is refused with db::StaleRow, and one naming an
// employee no longer stored with db::ChosenRowGone. Any failure leaves
// the database as it was, puts the batch's rows back to pending and throws
// DbError.
qint64 SaveDocument(const QSqlDatabase& db, DocumentWrite& write);

// Deletes the header, which must still hold the count of saves its window
// read (db::StaleRow otherwise); the relations take its lines, ledger lines
// and open items with it.
void deleteDocument(const QSqlDatabase& db, qint64 tranNo, qint64 readVersion);

// The count of saves a stored header read whole (findHeader) holds.
qint64 headerVersion(const db::Recordset& header);

// A stored document read whole: its header row and its padded line batch.
struct LoadedDocument {
    db::Recordset header;  // one row
    LineBatch lines;
};

// Reads the document of the scope with that TranNo; nothing when it is not
// there. Throws DbError when reading fails, so a window changes nothing then.
std::optional<LoadedDocument> loadDocument(const QSqlDatabase& db, const DocumentScope& scope,
                                           int fyid, int companyId, qint64 tranNo,
                                           const LineTable& lines, int capacity);

// The stored header of the scope with that TranNo, if any.
std::optional<db::Recordset> findHeader(const QSqlDatabase& db, const DocumentScope& scope,
                                        int fyid, int companyId, qint64 tranNo);

// Exact sums of a document's ledger lines.
struct LedgerSums {
    db::Decimal debit;
    db::Decimal credit;
};
LedgerSums ledgerSums(const QSqlDatabase& db, qint64 tranNo);

// "YYYY-MM-DD HH:MM:SS", as date-times are stored.
QString storedDateTime(const QDateTime& t);

}  // namespace documents
