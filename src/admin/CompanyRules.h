#pragma once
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
};

// One company's row; throws db::DbError when there is none.
CompanyRow readCompany(const QSqlDatabase& db, int companyId);
// Every company, in the table's own order.
QVector<CompanyRow> listCompanies(const QSqlDatabase& db);

// Writes the nine details in one update (and the inactive flag when given).
// Throws db::DbError when the row is missing or the write fails.
void saveCompany(const QSqlDatabase& db, int companyId, const CompanyDetails& details,
                 std::optional<bool> inactive = std::nullopt);

// Sets the login state's printed company lines from the details.
void refreshCompanyDetails(const CompanyDetails& details);

}  // namespace admin
