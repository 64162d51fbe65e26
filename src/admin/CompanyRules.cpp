/*
 * Reads and writes the detail columns of Companies rows and the flag stored with them. The column,
 * caption and limit functions share one index order, which CompanyDetails::values follows as well.
 * Each row read carries a db::RowRead of those columns, and saveCompany needs it back to tell
 * whether the row has changed since.
 */
#include "admin/CompanyRules.h"

#include <QSqlRecord>

#include "session/LoginState.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/RowWriter.h"

namespace admin {

namespace {

// Null and empty text look the same to the windows; the difference survives only in the row's
// RowRead.
QString textOf(const QSqlQuery& q, const QString& column) {
    const QVariant v = q.value(column);
    return v.isNull() ? QStringLiteral("") : v.toString();
}

// The query must already stand on a row.
CompanyRow rowOf(const QSqlQuery& q) {
    CompanyRow r;
    r.companyId = q.value(QStringLiteral("CompanyID")).toInt();
    for (int i = 0; i < kCompanyDetailCount; ++i)
        r.details.values[i] = textOf(q, companyDetailColumns().at(i));
    // The column's sense is the reverse of its name: Active = 1 gives inactive = true, and 0 or
    // Null gives false.
    r.inactive = q.value(QStringLiteral("Active")).toInt() != 0;
    r.read = db::RowRead::of(q, companyDetailColumns() + QStringList{QStringLiteral("Active")});
    return r;
}

QString selectColumns() {
    return QStringLiteral("SELECT CompanyID, %1, Active FROM Companies")
        .arg(companyDetailColumns().join(QStringLiteral(", ")));
}

}  // namespace

// The position is the meaning: values[5] is read from and written to EMail. A change of order here
// must be made in the captions, the limits, detailTabOrder and refreshCompanyDetails too.
const QStringList& companyDetailColumns() {
    static const QStringList columns = {"Name",  "Address", "telephones",  "Fax",        "Website",
                                        "EMail", "NTN",     "SalesTaxReg", "Description"};
    return columns;
}

const QStringList& companyDetailCaptions() {
    static const QStringList captions = {"Business Name", "Address",          "Phone(s)",
                                         "Fax",           "Website",          "E-Mail",
                                         "N.T.N.",        "G.S.T. Regn. No.", "Deals In"};
    return captions;
}

int companyDetailLimit(int box) {
    switch (box) {
        case 1:
            return 150;
        case 8:
            return 200;
        default:
            return 100;
    }
}

CompanyRow readCompany(const QSqlDatabase& db, int companyId) {
    QSqlQuery q =
        db::exec(db, selectColumns() + QStringLiteral(" WHERE CompanyID = ?"), {companyId});
    if (!q.next())
        throw db::DbError(QStringLiteral("The company %1 does not exist.").arg(companyId));
    return rowOf(q);
}

QVector<CompanyRow> listCompanies(const QSqlDatabase& db) {
    QSqlQuery q = db::exec(db, selectColumns() + QStringLiteral(" ORDER BY rowid"));
    QVector<CompanyRow> rows;
    while (q.next()) rows.append(rowOf(q));
    return rows;
}

db::RowRead saveCompany(const QSqlDatabase& db, int companyId, const db::RowRead& read,
                        const CompanyDetails& details, std::optional<bool> inactive) {
    QStringList columns = companyDetailColumns();
    QVariantList values;
    // An empty box stores empty text, not Null.
    for (int i = 0; i < kCompanyDetailCount; ++i)
        values << (details.values[i].isNull() ? QStringLiteral("") : details.values[i]);
    if (inactive) {
        columns << QStringLiteral("Active");
        values << (*inactive ? 1 : 0);
    }
    // Only the columns being written are compared, so without the flag a change of Active
    // elsewhere does not refuse the save. The new values are then merged into the full read, which
    // keeps its Active entry for a later save.
    return read.with(db::updateRow(db, companyRow(companyId), read.only(columns), columns, values));
}

db::RowKey companyRow(int companyId) {
    return {QStringLiteral("Companies"), QStringLiteral("CompanyID"), companyId};
}

void refreshCompanyDetails(const CompanyDetails& d) {
    // Box order: name, address, phones, fax, website, e-mail, NTN, registration, deals in.
    session::setCompanyDetails(session::loginState(), d.values[0], d.values[1], d.values[2], d.values[3],
                           d.values[5], d.values[7], d.values[6]);
}

}  // namespace admin
