#pragma once
#include "db/RowWriter.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// The companies' details and the flag that takes a company off the login list.
namespace admin {

// The nine detail columns of a Companies row, in the order of the boxes.
constexpr int kCompanyDetailCount = 9;
struct CompanyDetails {
    QString values[kCompanyDetailCount];
    const QString& name() const { return values[0]; }
};

// Column names, box captions and box limits, in box order.
const QStringList& companyDetailColumns();
const QStringList& companyDetailCaptions();
int companyDetailLimit(int box);

struct CompanyRow {
    int companyId = 0;
    CompanyDetails details;
    bool inactive = false;
    db::RowRead read;  // the details and the flag as read
};

// One company's row; throws db::DbError when there is none.
CompanyRow readCompany(const QSqlDatabase& db, int companyId);
// Every company, in the table's own order.
QVector<CompanyRow> listCompanies(const QSqlDatabase& db);

// Writes the nine details in one update (and the inactive flag when given)
// while they (and the flag) still hold what the window read, and gives the
// read as stored after it. Throws db::StaleRow, nothing written, when another
// window or workstation changed one of them or deleted the row since (the
// row's other columns, a document's default terms or a setting, refuse
// nothing); db::DbError when the write fails. Every window that saves a
// company's row goes through the one writer of edited rows so, each on what it
// read.
db::RowRead saveCompany(const QSqlDatabase& db, int companyId, const db::RowRead& read,
                        const CompanyDetails& details, std::optional<bool> inactive = std::nullopt);

// A company's row, for the one writer of edited rows.
db::RowKey companyRow(int companyId);

// Sets the login state's printed company lines from the details.
void refreshCompanyDetails(const CompanyDetails& details);

}  // namespace admin
