/*
 * Reads and writes the Jobs table and holds the rules for what the job window accepts and
 * displays. One column list drives the select, the insert and the update, and its order is
 * binding: rowOf reads by position and saveJob lists its values in the same order without the id.
 * A row that is read carries a record of its stored columns, which saveJob hands back on update so
 * that a change made meanwhile is noticed.
 */
#include "documents/jobs/JobRules.h"

#include "db/Connection.h"
#include "db/Decimal.h"
#include "db/RowWriter.h"
#include "db/Format.h"
#include "documents/trade/TradePosting.h"
#include "masters/Chart.h"
#include "platform/DateBox.h"

#include <QSqlQuery>

namespace documents {

namespace {

// Keep the separator exactly ", ", since jobFields splits on it. A new column also needs its index
// in rowOf and its value in saveJob.
const QString kColumns = QStringLiteral(
    "JobID, JobNo, JobDate, JobDesc, OrderRefDate, ExpDeliveryDate, CustomerCode, CustomerName, Address, "
    "Telephone, Contact, EstimatedCost, ValueofWork, InchargeID, CompletionDate, Status, DeliveryRefDate, "
    "Remarks");
// The columns the job window shows and writes: all but the id.
QStringList jobFields() { return kColumns.split(QStringLiteral(", ")).mid(1); }

// Null and empty text both come out as an empty string, so a JobRow does not tell them apart.
QString textOf(const QSqlQuery& q, int i) { return q.isNull(i) ? QString() : q.value(i).toString(); }

// The indexes follow kColumns, from 0 for JobID to 17 for Remarks; inserting a column in the
// middle shifts those after it.
JobRow rowOf(const QSqlQuery& q) {
    JobRow r;
    r.jobId = q.value(0).toLongLong();
    r.jobNo = q.value(1).toLongLong();
    r.jobDate = QDate::fromString(textOf(q, 2).left(10), Qt::ISODate);
    r.jobDesc = textOf(q, 3);
    r.orderRefDate = textOf(q, 4);
    r.expDeliveryDate = textOf(q, 5);
    // A null code stays absent instead of turning into 0, which would be checked as a real code.
    if (!q.isNull(6)) r.customerCode = q.value(6).toLongLong();
    r.customerName = textOf(q, 7);
    r.address = textOf(q, 8);
    r.telephone = textOf(q, 9);
    r.contact = textOf(q, 10);
    r.estimatedCost = textOf(q, 11);
    r.valueOfWork = textOf(q, 12);
    r.inchargeId = q.value(13).toLongLong();
    r.completionDate = textOf(q, 14);
    r.completed = q.value(15).toInt() != 0;
    r.deliveryRefDate = textOf(q, 16);
    r.remarks = textOf(q, 17);
    // Taken over the same fields that saveJob passes to updateRow, so the two can be compared
    // column by column.
    r.read = db::RowRead::of(q, jobFields());
    return r;
}

}  // namespace

QVector<JobRow> loadJobs(const QSqlDatabase& db) {
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT %1 FROM Jobs ORDER BY JobNo, JobID").arg(kColumns));
    QVector<JobRow> out;
    while (q.next()) out.append(rowOf(q));
    return out;
}

std::optional<JobRow> readJob(const QSqlDatabase& db, qint64 jobId) {
    // A job deleted since the list was loaded yields no row, and the caller gets nullopt.
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT %1 FROM Jobs WHERE JobID = ?").arg(kColumns), {jobId});
    if (!q.next()) return std::nullopt;
    return rowOf(q);
}

qint64 saveJob(const QSqlDatabase& db, const JobRow& r) {
    // Same order as jobFields, JobNo first and Remarks last. An invalid date or a missing customer
    // code is stored as null, while no in-charge is stored as 0.
    const QVariantList values{r.jobNo,
                              r.jobDate.isValid() ? QVariant(r.jobDate.toString(Qt::ISODate)) : QVariant(),
                              r.jobDesc,
                              r.orderRefDate,
                              r.expDeliveryDate,
                              r.customerCode ? QVariant(*r.customerCode) : QVariant(),
                              r.customerName,
                              r.address,
                              r.telephone,
                              r.contact,
                              r.estimatedCost,
                              r.valueOfWork,
                              r.inchargeId,
                              r.completionDate,
                              r.completed ? 1 : 0,
                              r.deliveryRefDate,
                              r.remarks};
    const QStringList fields = jobFields();
    // Opened before the in-charge check so that check and write share one transaction; an
    // exception leaves before the commit at the end.
    db::WriteGuard guard(db);
    // The incharge chosen from the list must still be stored.
    if (r.inchargeId != 0)
        db::requireStored(db, {{QStringLiteral("Employees"), QStringLiteral("EmpID"), r.inchargeId}});
    qint64 id = r.jobId;
    if (id == 0) {
        QStringList marks;
        for (int i = 0; i < fields.size(); ++i) marks << QStringLiteral("?");
        id = db::exec(db,
                      QStringLiteral("INSERT INTO Jobs (%1) VALUES (%2)")
                          .arg(fields.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                      values)
                 .lastInsertId()
                 .toLongLong();
    } else {
        // Needs the read record from loadJobs or readJob, so a row with an id must not be built
        // from scratch.
        db::updateRow(db, {QStringLiteral("Jobs"), QStringLiteral("JobID"), id}, r.read, fields, values);
    }
    guard.commit();
    return id;
}

QVector<JobEmployee> activeEmployees(const QSqlDatabase& db) {
    QSqlQuery q = db::exec(
        db, QStringLiteral("SELECT EmpID, COALESCE(EmpName, '') FROM Employees WHERE Status = 0 ORDER BY EmpName"));
    QVector<JobEmployee> out;
    while (q.next()) out.append({q.value(0).toLongLong(), q.value(1).toString()});
    return out;
}

// An absent code is settled without asking the database.
bool customerCodeAccepted(const QSqlDatabase& db, const std::optional<qint64>& code) {
    return !code || accountOfClass(db, *code, masters::AccountClass::Customers);
}

// The limit of 18 characters, sign included, keeps the value within 64 bits. "007" gives 7 and
// "-12" gives -12, while "-", "+5" and "12.5" are refused. The test below 128 is needed because
// isDigit also accepts digits of other scripts.
std::optional<qint64> jobNumber(const QString& typed) {
    const QString t = typed.trimmed();
    if (t.isEmpty() || t.size() > 18) return std::nullopt;
    for (int i = 0; i < t.size(); ++i)
        if (!(t[i].isDigit() && t[i].unicode() < 128) && !(i == 0 && t[i] == u'-' && t.size() > 1))
            return std::nullopt;
    return t.toLongLong();
}

// "1234.5" shows as 1,234.50 and "-50" as (50.00). Text that is no number comes back untrimmed,
// and empty text stays empty instead of showing as zero.
QString jobAmountText(const QString& stored) {
    bool ok = false;
    const db::Decimal d = db::Decimal::fromString(stored.trimmed(), &ok);
    if (!ok || stored.trimmed().isEmpty()) return stored;
    return db::formatNumber(d, QStringLiteral("#,##0.00;(#,##0.00)"));
}

// Tries ISO on the first ten characters, then the date box's own reading of typed dates.
// "2024-03-05" shows as 05-03-2024; the stored text is not altered.
QString jobDateText(const QString& stored) {
    QDate d = QDate::fromString(stored.trimmed().left(10), Qt::ISODate);
    if (!d.isValid()) {
        if (const std::optional<QDate> typed = platform::parseTypedDate(stored.trimmed())) d = *typed;
    }
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : stored;
}

}  // namespace documents
