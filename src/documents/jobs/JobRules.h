#pragma once
#include "db/RowWriter.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <optional>

// Job cards: pieces of work for a customer that documents are charged to.
// A job belongs to no company and no year; every job of the file is listed.
namespace documents {

struct JobRow {
    qint64 jobId = 0;  // 0: not stored yet
    qint64 jobNo = 0;
    QDate jobDate;
    QString jobDesc;
    QString orderRefDate;
    QString expDeliveryDate;
    std::optional<qint64> customerCode;  // none: no code was given
    QString customerName;
    QString address;
    QString telephone;
    QString contact;
    QString estimatedCost;  // the cost, value and date texts are kept as typed
    QString valueOfWork;
    qint64 inchargeId = 0;  // 0: no one in charge
    QString completionDate;
    bool completed = false;  // Status
    QString deliveryRefDate;
    QString remarks;
    db::RowRead read;  // the row as read
};

// Every job by job number (jobs of one number in the order they were made).
QVector<JobRow> loadJobs(const QSqlDatabase& db);
std::optional<JobRow> readJob(const QSqlDatabase& db, qint64 jobId);
// Adds the job (jobId 0) or rewrites its row while it holds what was read
// (db::StaleRow, nothing written, when another window or workstation changed
// or deleted it since), in one transaction; returns its id. An incharge no
// longer stored is refused (db::ChosenRowGone), nothing written.
qint64 saveJob(const QSqlDatabase& db, const JobRow& row);

// The employees who may be put in charge: those who have not left, by name.
struct JobEmployee {
    qint64 empId = 0;
    QString name;
};
QVector<JobEmployee> activeEmployees(const QSqlDatabase& db);

// A customer box's code, where one was given, names a customer (class 120):
// false for the code of another class. No code passes (the name alone is kept).
bool customerCodeAccepted(const QSqlDatabase& db, const std::optional<qint64>& code);

// What the job number box must hold: a whole number.
std::optional<qint64> jobNumber(const QString& typed);

// How the job list shows a stored text as an amount ("#,##0.00;(#,##0.00)")
// or as a date ("dd-MM-yyyy"); a text that is neither shows as it stands.
QString jobAmountText(const QString& stored);
QString jobDateText(const QString& stored);

namespace text {
inline const QString kJobNoNotNumeric = QStringLiteral("Job No. must be a numeric figure.");
inline const QString kJobCustomer = QStringLiteral("Select a correct customer.");
inline const QString kJobEmployee = QStringLiteral(
    "Select a correct employee or leave it blank if you do not want to save an employee reference.");
inline const QString kJobNotShown = QStringLiteral("Click on New button to add a job.");
}  // namespace text

}  // namespace documents
