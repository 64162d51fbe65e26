/*
 * Stores, reads and deletes whole documents: a Transactions header with its lines, ledger lines
 * and open items. A window fills a DocumentWrite and SaveDocument carries it out in one
 * transaction, calling the helpers here in a fixed order and undoing the line batches' state if a
 * step fails. The count of saves in the header ties reading and writing together: loading brings
 * it in, and an edit or delete must hand it back to claimRow before anything changes. Column lists
 * come from the schema, so inserts, updates and blank headers agree on the same names.
 */
#include "documents/form/DocumentStore.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/RowVersion.h"
#include "db/RowWriter.h"
#include "db/Schema.h"

#include <QSqlQuery>

namespace documents {

namespace {

const db::schema::Table& transactionsTable() {
    static const db::schema::Table* t = db::schema::table(QStringLiteral("Transactions"));
    return *t;
}

QString fold(const QString& s) { return s.toCaseFolded(); }

const QString kHeaderTable = QStringLiteral("Transactions");
const QString kHeaderKey = QStringLiteral("TranNo");

}  // namespace

// The key is left out because the insert obtains it from the database, and the version column
// because claimRow looks after it; the UPDATE in writeHeader therefore never overwrites the count
// of saves.
const QStringList& headerColumns() {
    static const QStringList columns = [] {
        QStringList out;
        for (const db::schema::Column& c : transactionsTable().columns)
            if (!c.key && c.kind != db::schema::Kind::Version) out << c.name;
        return out;
    }();
    return columns;
}

// Every header column gets an entry here, under the same filter as headerColumns, because set()
// accepts only names already in the map.
HeaderValues HeaderValues::blank() {
    HeaderValues h;
    for (const db::schema::Column& c : transactionsTable().columns) {
        if (c.key || c.kind == db::schema::Kind::Version) continue;
        QVariant v;
        switch (c.kind) {
        case db::schema::Kind::Text: v = QStringLiteral(""); break;
        case db::schema::Kind::Date:
        case db::schema::Kind::DateTime: break;
        default: v = 0; break;
        }
        h.values_.insert(fold(c.name), v);
    }
    return h;
}

// An unknown name throws instead of adding an entry, since writeHeader walks headerColumns and
// would silently drop it.
void HeaderValues::set(const QString& column, const QVariant& value) {
    auto it = values_.find(fold(column));
    if (it == values_.end())
        throw db::DbError(QStringLiteral("\"%1\" is not a column of a document header.").arg(column));
    *it = value;
}

// Unlike set(), an unknown name does not throw here; it yields an invalid QVariant.
QVariant HeaderValues::value(const QString& column) const { return values_.value(fold(column)); }

QString storedDateTime(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

void setCommonColumns(HeaderValues& h, const CommonHeader& c) {
    // One time serves both TimeAdded and TimeEdited, so they are equal on a new document. An edit
    // sets the added pair too, but writeHeader leaves those columns out of its UPDATE.
    const QString now = storedDateTime(c.now.isValid() ? c.now : QDateTime::currentDateTime());
    h.set(QStringLiteral("DocNo"), c.serial);
    h.set(QStringLiteral("DocNo2"), c.serial);
    h.set(QStringLiteral("TranDate"), c.date.toString(Qt::ISODate));
    h.set(QStringLiteral("EmpID"), c.empId);
    h.set(QStringLiteral("JobIDFrom"), c.jobId);
    h.set(QStringLiteral("JobIDTo"), c.jobId);
    h.set(QStringLiteral("Desc"), c.description);
    h.set(QStringLiteral("TranType"), c.tranType);
    h.set(QStringLiteral("FYID"), c.fyid);
    h.set(QStringLiteral("CompanyID"), c.companyId);
    h.set(QStringLiteral("UserAdded"), c.userId);
    h.set(QStringLiteral("TimeAdded"), now);
    h.set(QStringLiteral("UserEdited"), c.userId);
    h.set(QStringLiteral("TimeEdited"), now);
    h.set(QStringLiteral("Posted"), c.posted ? 1 : 0);
    h.set(QStringLiteral("Cancel"), c.cancelled ? 1 : 0);
}

// Reads the stored rows, so within a save it also counts the lines that the same transaction has
// written but not yet committed.
LedgerSums ledgerSums(const QSqlDatabase& db, qint64 tranNo) {
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT %1, %2 FROM SubTransactions WHERE TranNo = ?")
                               .arg(db::Decimal::exactSumSql(QStringLiteral("Debit")),
                                    db::Decimal::exactSumSql(QStringLiteral("Credit"))),
                           {tranNo});
    LedgerSums s;
    if (q.next()) {
        s.debit = db::Decimal::fromSqlSum(q.value(0));
        s.credit = db::Decimal::fromSqlSum(q.value(1));
    }
    return s;
}

namespace {

qint64 writeHeader(const QSqlDatabase& db, const DocumentWrite& w) {
    if (w.tranNo == 0) {
        QVariantList binds;
        for (const QString& c : headerColumns()) binds << w.header.value(c);
        const QSqlQuery q =
            db::exec(db, db::schema::insertStatement(QStringLiteral("Transactions"), headerColumns()),
                     binds);
        return q.lastInsertId().toLongLong();
    }
    QStringList kept = w.keptOnEdit;
    kept << QStringLiteral("UserAdded") << QStringLiteral("TimeAdded");
    QStringList sets;
    QVariantList binds;
    for (const QString& c : headerColumns()) {
        // Skipped before both lists grow, so placeholders and binds stay in step; the TranNo for
        // the WHERE goes in last.
        if (kept.contains(c, Qt::CaseInsensitive)) continue;
        sets << db::schema::quoted(c) + QStringLiteral(" = ?");
        binds << w.header.value(c);
    }
    binds << w.tranNo;
    const QSqlQuery q = db::exec(
        db, QStringLiteral("UPDATE Transactions SET %1 WHERE TranNo = ?").arg(sets.join(QStringLiteral(", "))),
        binds);
    if (q.numRowsAffected() != 1)
        throw db::DbError(QStringLiteral("This document is no longer stored; it may have been "
                                         "deleted in another window."));
    return w.tranNo;
}

void writeLedgerLines(const QSqlDatabase& db, qint64 tranNo, const QVector<LedgerLine>& lines) {
    // Old rows go first, so a document that now has fewer lines keeps no leftovers, and an empty
    // list leaves none at all.
    db::exec(db, QStringLiteral("DELETE FROM SubTransactions WHERE TranNo = ?"), {tranNo});
    const QString insert = db::schema::insertStatement(
        QStringLiteral("SubTransactions"),
        {QStringLiteral("TranNo"), QStringLiteral("AccCode"), QStringLiteral("AccName"),
         QStringLiteral("Desc"), QStringLiteral("Debit"), QStringLiteral("Credit")});
    for (const LedgerLine& l : lines) {
        // An unset debit or credit is stored as Null, not as 0.
        db::exec(db, insert,
                 {tranNo, l.accCode, l.accName, l.desc, l.debit ? l.debit->toVariant() : QVariant(),
                  l.credit ? l.credit->toVariant() : QVariant()});
    }
}

void writeOpenItems(const QSqlDatabase& db, qint64 tranNo, const DocumentWrite& w) {
    const QString table = w.openItemTable;
    // The table name becomes part of the SQL text, where a bound value cannot stand, so only these
    // two names are let through.
    if (table.compare(QStringLiteral("AgingDr"), Qt::CaseInsensitive) != 0 &&
        table.compare(QStringLiteral("AgingCr"), Qt::CaseInsensitive) != 0)
        throw db::DbError(QStringLiteral("Open items are kept in AgingDr or AgingCr, not \"%1\".").arg(table));
    db::exec(db, QStringLiteral("DELETE FROM %1 WHERE TranNo = ?").arg(db::schema::quoted(table)), {tranNo});
    // Each row is a copy, so the caller's maps stay as they were. The three inserts replace values
    // already present under those names, and keys() and values() of a map come in the same order,
    // which keeps columns and values paired.
    for (QVariantMap row : *w.openItems) {
        row.insert(QStringLiteral("TranNo"), tranNo);
        row.insert(QStringLiteral("FYID"), w.header.value(QStringLiteral("FYID")));
        row.insert(QStringLiteral("CompanyID"), w.header.value(QStringLiteral("CompanyID")));
        db::addRow(db, table, row.keys(), row.values());
    }
}

}  // namespace

// The order matters: the claim, serial and employee checks come before the header is written, the
// header before the lines because they need its TranNo, and the balance check after everything
// that can add ledger lines. The result is the TranNo, while the new count of saves goes back
// through w.savedVersion.
qint64 SaveDocument(const QSqlDatabase& db, DocumentWrite& w) {
    bool linesWritten = false;
    int moreWritten = 0;
    try {
        // Declared inside the try block, so on a failure it is gone before the handler below puts
        // the batches back.
        db::WriteGuard guard(db);
        // The header is taken first: a document saved or deleted elsewhere since
        // its window read it is refused before anything of it is written.
        if (w.tranNo != 0) {
            if (!w.readVersion)
                throw db::DbError(QStringLiteral(
                    "An edit of a stored document must name the count of saves its window read, so it was not saved."));
            w.savedVersion = db::claimRow(db, kHeaderTable, kHeaderKey, w.tranNo, *w.readVersion);
        }
        if (w.uniqueSerial) {
            const UniqueSerial& u = *w.uniqueSerial;
            ScopeCondition c = scopeCondition(u.scope, u.fyid, u.companyId);
            // An edit must not collide with itself: document 40 saved again under its own serial
            // 12 is left out by TranNo <> 40. A new document binds 0.
            c.binds << u.serial << w.tranNo;
            const bool taken =
                db::scalar(db,
                           QStringLiteral("SELECT EXISTS (SELECT 1 FROM Transactions WHERE %1 AND DocNo = ? AND TranNo <> ?)")
                               .arg(c.sql),
                           c.binds)
                    .toInt() != 0;
            if (taken) throw DuplicateSerial(u.refusal);
        }
        // The employee chosen from the window's list must still be stored (locations and jobs
        // are never deleted).
        if (const qint64 emp = w.header.value(QStringLiteral("EmpID")).toLongLong(); emp != 0)
            db::requireStored(db, {{QStringLiteral("Employees"), QStringLiteral("EmpID"), emp}});
        const qint64 tranNo = writeHeader(db, w);
        // A new header has no number to claim until it is inserted, so its claim follows the
        // insert and starts from count 0.
        if (w.tranNo == 0) w.savedVersion = db::claimRow(db, kHeaderTable, kHeaderKey, tranNo, 0);
        if (w.lines) {
            w.lines->write([&](LineBatch& batch, int row) {
                // Rows already carrying the number stay untouched, so an edit
                // rewrites only the lines that changed.
                if (batch.value(row, QStringLiteral("TranNo")).toLongLong() != tranNo)
                    batch.setValue(row, QStringLiteral("TranNo"), tranNo);
                if (w.stampLine) w.stampLine(batch, row, tranNo);
            });
            // Set only after write() has returned, so the handler below reverts only a batch that
            // was written to its end.
            linesWritten = true;
        }
        for (DocumentWrite::LineSet& set : w.moreLines) {
            set.lines->write([&](LineBatch& batch, int row) {
                if (batch.value(row, QStringLiteral("TranNo")).toLongLong() != tranNo)
                    batch.setValue(row, QStringLiteral("TranNo"), tranNo);
                if (set.stampLine) set.stampLine(batch, row, tranNo);
            });
            ++moreWritten;
        }
        if (w.afterLines) w.afterLines(db, tranNo);
        if (w.ledgerLines) writeLedgerLines(db, tranNo, *w.ledgerLines);
        if (w.openItems) writeOpenItems(db, tranNo, w);
        if (w.mustBalance) {
            // Summed from the table, so lines from the batch, afterLines and ledgerLines all
            // count. Debits of 100.00 against credits of 99.99 throw here, before the commit.
            const LedgerSums sums = ledgerSums(db, tranNo);
            if (sums.debit != sums.credit)
                throw db::DbError(QStringLiteral(
                    "The debits and credits of this document do not balance, so it was not saved."));
        }
        guard.commit();
        return tranNo;
    } catch (...) {
        // The batches already count their rows as written, though the database no longer holds
        // them. If the second of three further sets throws, moreWritten is 1 and only the first of
        // them is reverted.
        if (linesWritten) w.lines->revertLastWrite();
        for (int i = 0; i < moreWritten; ++i) w.moreLines[i].lines->revertLastWrite();
        throw;
    }
}

void deleteDocument(const QSqlDatabase& db, qint64 tranNo, qint64 readVersion) {
    db::WriteGuard guard(db);
    // Claiming comes first, so a document saved elsewhere since it was read is refused before the
    // DELETE runs.
    db::claimRow(db, kHeaderTable, kHeaderKey, tranNo, readVersion);
    db::exec(db, QStringLiteral("DELETE FROM Transactions WHERE TranNo = ?"), {tranNo});
    guard.commit();
}

qint64 headerVersion(const db::Recordset& header) {
    return header.integer(db::schema::versionColumn());
}

std::optional<db::Recordset> findHeader(const QSqlDatabase& db, const DocumentScope& scope,
                                        int fyid, int companyId, qint64 tranNo) {
    ScopeCondition c = scopeCondition(scope, fyid, companyId);
    // TranNo goes in front because its placeholder stands before the scope's in the statement.
    c.binds.prepend(tranNo);
    db::Recordset header = db::Recordset::open(
        db, QStringLiteral("SELECT * FROM Transactions WHERE TranNo = ? AND ") + c.sql, c.binds);
    if (header.isEmpty()) return std::nullopt;
    return header;
}

std::optional<LoadedDocument> loadDocument(const QSqlDatabase& db, const DocumentScope& scope,
                                           int fyid, int companyId, qint64 tranNo,
                                           const LineTable& lines, int capacity) {
    // The scope is tested on the header alone; the lines are then read by TranNo, and not at all
    // when no header is found.
    std::optional<db::Recordset> header = findHeader(db, scope, fyid, companyId, tranNo);
    if (!header) return std::nullopt;
    LoadedDocument doc{std::move(*header), LineBatch::open(db, lines, tranNo, capacity)};
    return doc;
}

}  // namespace documents
