#pragma once
#include "db/Decimal.h"
#include "platform/ReportLayout.h"
#include "reports/ReportForm.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>

#include <memory>

namespace db {
class Cursor;
}

// The journal report: every ledger line of the company's documents dated in
// a period, posted or not and cancelled or not, with their marks.
namespace reports {

namespace journal_rows {
// Tens of thousands of documents and a million lines: a document keeps
// numbers and indexes into shared texts, a line likewise, and both move as
// plain bytes when their arrays grow (no second copy of a year at once).
struct Document {
    qint64 tranNo = 0, docNo = 0;
    qint32 date = 0, type = 0;  // into the dates and the types
    qint32 fyid = 0, companyId = 0;
    bool posted = false, cancel = false, noDocNo = false;
    bool ownRefs = false;  // references not made from the type and serial
};
struct Type {
    qint32 tranType = 0;
    QString name, shortName;
};
struct Line {
    qint64 debit = 0, credit = 0;             // exact units
    qint64 serial = 0;                        // which orders lines that tie
    qint32 document = 0, name = 0, desc = 0;  // into the documents, the accounts' names and narrations
    quint8 absent = 0;
};
}  // namespace journal_rows

// The lines of a journal kept compact, as a year of them must be: each
// document's date, references and marks once, each account name once, the
// amounts as exact units; a cell becomes a value only when it is read.
// Columns: TranNo, TranDate, TranType, TranRefLong, TranRefShort, AccCode,
// AccName, Desc, Debit, Credit, FYID, CompanyID, Posted, Cancel.
class JournalLines : public GridRows {
public:
    // The journal of a period: both days included, a from day after the to
    // day gives no rows. In the order of journalSql(), which the lines are
    // put in here, as the engine would, without its sort of a year of rows.
    static std::shared_ptr<JournalLines> load(const QSqlDatabase& db, int fyid, int companyId, const QDate& from,
                                              const QDate& to);

    int rowCount() const override { return int(lines_.size()); }
    int columnIndex(const QString& name) const override;
    QVariant value(int row, int column) const override;
    using GridRows::value;

    db::Decimal totalDebit() const { return totalDebit_; }
    db::Decimal totalCredit() const { return totalCredit_; }
    // The lines as a plain set of rows, for the printed report.
    platform::ReportRows toRows() const;

private:
    using Document = journal_rows::Document;
    using Type = journal_rows::Type;
    using Line = journal_rows::Line;
    enum Absent : quint8 { NoDebit = 1, NoCredit = 2, NoDesc = 4 };
    QVector<Document> documents_;
    QVector<Line> lines_;
    QVector<QString> names_, descs_, dates_;
    QVector<qint64> accCodes_;  // of each name
    QVector<Type> types_;
    QHash<int, QPair<QString, QString>> ownRefs_;  // by document
    db::Decimal totalDebit_, totalCredit_;

    QString reference(const Document& d, bool longForm) const;
    // Reads every row of the executed read query; when `order` is set, it
    // puts them in the journal's order afterwards, or gives nothing as soon
    // as a row holds an amount that is no number (the engine orders those).
    static std::shared_ptr<JournalLines> read(db::Cursor& query, bool order);
};

}  // namespace reports

Q_DECLARE_TYPEINFO(reports::journal_rows::Document, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(reports::journal_rows::Line, Q_RELOCATABLE_TYPE);

namespace reports {

struct JournalResult {
    std::shared_ptr<JournalLines> lines;
    db::Decimal totalDebit;
    db::Decimal totalCredit;
};

// The rows and columns of the report (those of JournalLines, in its order)
// as the database orders them, with its binds in order: from day, the day
// after the to day, year, company.
QString journalSql();
// What the report reads: those columns and what its compact lines are made
// of, as the engine finds them (JournalLines orders them), with the same binds.
QString journalReadSql();

// Both days included. A from day after the to day gives no rows.
JournalResult loadJournal(const QSqlDatabase& db, int fyid, int companyId, const QDate& from,
                          const QDate& to);

// "For The Period From  March 01, 2013  To  March 31, 2013".
QString periodLine(const QDate& from, const QDate& to);

struct JournalCaptions {
    QString bizName;
    QString currencySymbol;
    QString userName;
    QDate from;
    QDate to;
};

// The printed journal GJ, landscape, over the rows of loadJournal().
platform::ReportLayout GJ(const JournalCaptions& captions);

}  // namespace reports
